#include "LatinHypercube.h"

namespace ventaro {
namespace {

constexpr int kFeistelRounds = 4;
// Jitter bits: the stratum (below 2^24) plus the jitter stays exact in a 64-bit mantissa, so a
// draw never rounds up into the next stratum.
constexpr int kJitterBits = 40;

// The half width in bits of the smallest even-width power of two that holds `count`.
int HalfBits(int64_t count)
{
    int half = 1;
    while ((int64_t{1} << (2 * half)) < count) ++half;
    return half;
}

uint64_t Feistel(uint64_t key, uint64_t value, int half)
{
    const uint64_t mask = (uint64_t{1} << half) - 1;
    uint64_t left = value >> half;
    uint64_t right = value & mask;
    for (int round = 0; round < kFeistelRounds; ++round) {
        const uint64_t mixed = SplitMix64(key + static_cast<uint64_t>(round) * 0x632BE59BD9B4E019ULL + right);
        const uint64_t next = left ^ (mixed & mask);
        left = right;
        right = next;
    }
    return (left << half) | right;
}

}  // namespace

uint64_t SplitMix64(uint64_t value)
{
    value += 0x9E3779B97F4A7C15ULL;
    value = (value ^ (value >> 30)) * 0xBF58476D1CE4E5B9ULL;
    value = (value ^ (value >> 27)) * 0x94D049BB133111EBULL;
    return value ^ (value >> 31);
}

uint64_t DrawKey(uint64_t seed, int input)
{
    return SplitMix64(SplitMix64(seed) + static_cast<uint64_t>(input));
}

int64_t Stratum(uint64_t key, int64_t index, int64_t count)
{
    if (count <= 1) return 0;
    const int half = HalfBits(count);
    // The network permutes the whole power of two; walking on from a value past the end lands on
    // one inside, and the walk is itself a permutation of 0..count-1.
    uint64_t value = static_cast<uint64_t>(index);
    do value = Feistel(key, value, half);
    while (value >= static_cast<uint64_t>(count));
    return static_cast<int64_t>(value);
}

long double UnitDraw(uint64_t key, int64_t index, int64_t count)
{
    const uint64_t bits = SplitMix64(key ^ SplitMix64(static_cast<uint64_t>(index))) >> (64 - kJitterBits);
    const long double jitter =
        static_cast<long double>(bits) / static_cast<long double>(uint64_t{1} << kJitterBits);
    return (static_cast<long double>(Stratum(key, index, count)) + jitter) / static_cast<long double>(count);
}

}  // namespace ventaro
