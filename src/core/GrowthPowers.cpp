#include "GrowthPowers.h"

#include <array>
#include <cmath>
#include <cstring>

namespace ventaro {
namespace {

// Enough rows for the rates of a few rates of return. A row keeps the years a flow asks for, up to
// a bound that holds flows of a thousand years and more whole: what a thread keeps is at most
// 64 rows x 2,048 years x 16 bytes, 2 MiB, reached only by flows that long. Later years are
// computed each time they are asked for.
constexpr std::size_t kRows = 64;
constexpr int32_t kKeptYears = 2048;

uint64_t BitsOf(double rate)
{
    uint64_t bits = 0;
    std::memcpy(&bits, &rate, sizeof bits);
    return bits;
}

}  // namespace

GrowthPowers& GrowthPowers::Of(double rate)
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
    const long double logGrowth = ventaro::LogGrowth(rate);
    oldest->rateBits_ = bits;
    oldest->logGrowth_ = logGrowth;
    oldest->lastUse_ = ++uses;
    oldest->powers_.assign(1, 1.0L);  // keeps its capacity, at most kKeptYears
    return *oldest;
}

const long double* GrowthPowers::Years(int32_t first, int32_t last)
{
    if (last < kKeptYears) {
        for (auto next = static_cast<int32_t>(powers_.size()); next <= last; ++next)
            powers_.push_back(std::exp(next * logGrowth_));
        return powers_.data() + first;
    }
    unkept_.clear();
    for (int32_t year = first; year <= last; ++year) unkept_.push_back(std::exp(year * logGrowth_));
    return unkept_.data();
}

}  // namespace ventaro
