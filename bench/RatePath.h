#pragma once
// Which way the whole program's rate of return decides its midpoints' signs, for benchmarks that
// time both in the same run: RatePath.cpp links its own InternalRateOfReturn in place of the
// program's (src/core/InternalRateOfReturn.cpp) and dispatches on this. Set it before any thread
// starts.
namespace ventaro::bench {

enum class RatePath { kBounded, kExact };

void UseRatePath(RatePath path);

}  // namespace ventaro::bench
