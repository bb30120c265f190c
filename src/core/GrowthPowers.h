#pragma once
// The powers (1 + rate)^year, as exp(year * ln(1 + rate)), of the rates last asked for on this
// thread. The rate of return asks for the same rates again and again: the ends of its first bracket
// and the first midpoints are the same for a project's two flows and for projects alike, and the
// logarithm and the powers are the costly part of a discounted sum. A kept power is the very value
// exp gave, so a sum from kept powers is the same bit for bit. Unchecked: a power may be inf or 0,
// for the caller to check as it would check exp's result.
#include <cstdint>
#include <vector>

#include "FloatChecks.h"

namespace ventaro {

// ln(1 + rate), with 1 + rate formed in extended precision; faults for a rate at or below -1.
inline long double LogGrowth(double rate) { return CheckedLog(1.0L + rate); }

class GrowthPowers {
public:
    // The powers of `rate`, kept or begun; valid until the next call on this thread. Begun, they
    // take LogGrowth(rate), which throws as it does.
    static GrowthPowers& Of(double rate);

    long double LogGrowth() const { return logGrowth_; }

    // The powers of years first..last (1 <= first <= last), element i holding year first + i; valid
    // until the next call on this row. Kept years are computed once, the others at each call.
    const long double* Years(int32_t first, int32_t last);

private:
    uint64_t rateBits_ = 0;
    long double logGrowth_ = 0;
    uint64_t lastUse_ = 0;
    std::vector<long double> powers_;  // element y holds year y; element 0 is unused
    std::vector<long double> unkept_;  // the last years asked for beyond the kept ones
};

}  // namespace ventaro
