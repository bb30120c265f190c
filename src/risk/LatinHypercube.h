#pragma once
// Latin hypercube draws from a counter-based generator: a draw's unit number depends only on the
// key (the seed and the input) and the draw's index, never on which thread computes it or in
// which order. Over `count` draws of one key, draw i falls in stratum Stratum(key, i, count) of
// [0, 1) cut into `count` equal strata, and every stratum holds exactly one draw.
#include <cstdint>

namespace ventaro {

uint64_t SplitMix64(uint64_t value);

// One key per seed and input, so the inputs' strata are permuted independently.
uint64_t DrawKey(uint64_t seed, int input);

// A permutation of 0..count-1 fixed by the key (a keyed Feistel network with cycle walking), so
// no table of `count` entries is ever held.
int64_t Stratum(uint64_t key, int64_t index, int64_t count);

// A point in draw `index`'s stratum: (stratum + jitter) / count, in [0, 1).
long double UnitDraw(uint64_t key, int64_t index, int64_t count);

}  // namespace ventaro
