#pragma once
// The powers (1 + rate)^year, as exp(year * ln(1 + rate)), of the rates last asked for on this
// thread. The rate of return asks for the same rates again and again: the ends of its first bracket
// and the first midpoints are the same for a project's two flows and for projects alike, and the
// powers are the costly part of a discounted sum. A kept power is the very value exp gave, so a sum
// from kept powers is the same bit for bit. Unchecked: a power may be inf or 0, for the caller to
// check as it would check exp's result.
#include <cstdint>
#include <vector>

namespace ventaro {

class GrowthPowers {
public:
    // The powers of `rate`, whose ln(1 + rate) is `logGrowth`. Valid until the next call on this
    // thread.
    static GrowthPowers& Of(double rate, long double logGrowth);

    // year >= 1.
    long double At(int32_t year)
    {
        if (static_cast<std::size_t>(year) < powers_.size()) return powers_[static_cast<std::size_t>(year)];
        return Extend(year);
    }

private:
    long double Extend(int32_t year);

    uint64_t rateBits_ = 0;
    long double logGrowth_ = 0;
    uint64_t lastUse_ = 0;
    std::vector<long double> powers_;  // element y holds year y; element 0 is unused
};

}  // namespace ventaro
