#include "GrowthPowers.h"

#include <array>
#include <cmath>
#include <cstring>

namespace ventaro {
namespace {

// Enough rows for the rates of a few rates of return, and a bound on what one row keeps, so a long
// flow costs a few hundred kilobytes per thread at most.
constexpr std::size_t kRows = 64;
constexpr int32_t kKeptYears = 512;

uint64_t BitsOf(double rate)
{
    uint64_t bits = 0;
    std::memcpy(&bits, &rate, sizeof bits);
    return bits;
}

}  // namespace

GrowthPowers& GrowthPowers::Of(double rate, long double logGrowth)
{
    thread_local std::array<GrowthPowers, kRows> rows;
    thread_local uint64_t uses = 0;
    const uint64_t bits = BitsOf(rate);
    GrowthPowers* oldest = &rows[0];
    for (GrowthPowers& row : rows) {
        if (row.lastUse_ != 0 && row.rateBits_ == bits) {
            row.lastUse_ = ++uses;
            return row;
        }
        if (row.lastUse_ < oldest->lastUse_) oldest = &row;
    }
    oldest->rateBits_ = bits;
    oldest->logGrowth_ = logGrowth;
    oldest->lastUse_ = ++uses;
    oldest->powers_.assign(1, 1.0L);
    return *oldest;
}

long double GrowthPowers::Extend(int32_t year)
{
    if (year >= kKeptYears) return std::exp(year * logGrowth_);
    for (auto next = static_cast<int32_t>(powers_.size()); next <= year; ++next)
        powers_.push_back(std::exp(next * logGrowth_));
    return powers_[static_cast<std::size_t>(year)];
}

}  // namespace ventaro
