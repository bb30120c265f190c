#include "DiscountedSums.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "FloatChecks.h"
#include "GrowthPowers.h"
#include "numtext.h"

namespace ventaro {

namespace {

// Below ln of the largest long double (11356.52...).
constexpr long double kFiniteLogPower = 11356.0L;

// Years per block of the early stop's look-ahead: the stop is considered at the end of each block.
constexpr int32_t kBlock = 16;

// value / power, where power is exp's result for a year.
double DiscountByPower(double value, long double power)
{
    // An underflowed power of 0 faults here, as a division by zero.
    return StoreDouble(CheckedDivide(value, CheckRange(power)));
}

// One year added to the running sum, every step checked.
double AddYear(double sum, long double value, long double logGrowth, int32_t year)
{
    const double discounted = DiscountByLogGrowth(StoreDouble(value), logGrowth, year);
    return StoreDouble(static_cast<long double>(sum) + discounted);
}

// The gap from |sum| down to the next smaller double: a smaller gap than above at a power of two.
long double GapBelow(double sum)
{
    const double magnitude = std::fabs(sum);
    if (magnitude == 0.0) return std::numeric_limits<double>::denorm_min();
    return magnitude - std::nextafter(magnitude, 0.0);
}

// The bounded sign's domain. Within it n * u stays far below 2^-30, so first-order error terms
// hold with the margins below, |ln(1 + rate)| has the simple bounds used there, and no power of
// the exact sum leaves the 80-bit range (n |ln(1 + rate)| below ln of its largest and smallest).
constexpr int32_t kMostBoundedYears = 1 << 20;
constexpr double kLowestBoundedRate = -0.75;
constexpr double kHighestBoundedRate = 1e9;
constexpr double kMostLogPower = 11000;

}  // namespace

double DiscountByLogGrowth(double value, long double logGrowth, int32_t year)
{
    return DiscountByPower(value, std::exp(year * logGrowth));
}

// Each year's steps are done unchecked; a sum that is not a finite double, or a power beyond the
// 80-bit range, sends the year through the checked steps, which raise the same error at the same
// year and step as checking every step would. Every unchecked step rounds exactly as its checked
// twin, so the sums are the same bit for bit.
//
// At a growing power (a rate above 0) the sum can stop early: when every later year's discounted
// value is at most an eighth of the gap below the sum, adding it in extended precision and rounding
// to double gives the sum back, so no later year can change it. No later year can fault either:
// no year's value overflows a double or is NaN (checked once for the flow), a power of at least 1
// neither vanishes nor inflates a value, and the power grows with the year, so it overflows in some
// later year only if it does in the last. The power is rounded at most a few units in its last
// place, which the margin of 16 instead of 8 covers.
DiscountedSums::DiscountedSums(const DArray& years, int32_t count) : years_(years), count_(count)
{
    if (count_ < 1) return;
    const int32_t blocks = count_ / kBlock + 1;
    tailMax_.assign(static_cast<std::size_t>(blocks) + 1, 0.0);
    values_.resize(static_cast<std::size_t>(count_) + 1);
    double runningMax = 0.0;
    for (int32_t year = count_; year >= 1; --year) {
        const double value = static_cast<double>(years_[year]);
        values_[static_cast<std::size_t>(year)] = value;
        if (!std::isfinite(value)) valuesFinite_ = false;
        runningMax = std::fmax(runningMax, std::fabs(value));
        if ((year - 1) % kBlock == 0) tailMax_[(year - 1) / kBlock] = runningMax;
    }
}

double DiscountedSums::At(double rate) const
{
    if (count_ < 1) return 0.0;
    // The logarithm is the same in every year and kept with the rate's powers; a rate new to
    // them takes it where the first year's discounting would: after the first value is stored.
    const double first = StoreDouble(years_[1]);
    GrowthPowers& powers = GrowthPowers::Of(rate);
    const long double logGrowth = powers.LogGrowth();
    double sum = StoreDouble(0.0L + DiscountByPower(first, *powers.Years(1, 1)));
    bool mayStop = valuesFinite_ && logGrowth > 0.0L;
    // Most rates' powers stay far inside the 80-bit range to the last year, which spares each
    // year that test: exp(11356) is below the largest long double, however exp rounds.
    const bool powersFinite = count_ * logGrowth < kFiniteLogPower;
    // Block by block: block b holds the years b * kBlock + 1 to (b + 1) * kBlock, the first
    // block from year 2.
    for (int32_t from = 2; from <= count_;) {
        const int32_t to = std::min(count_, (from / kBlock + 1) * kBlock);
        const long double* power = powers.Years(from, to) - from;
        sum = powersFinite ? AddBlock<true>(sum, power, logGrowth, from, to)
                           : AddBlock<false>(sum, power, logGrowth, from, to);
        if (mayStop && to % kBlock == 0 && to < count_ &&
            16 * static_cast<long double>(tailMax_[to / kBlock]) < GapBelow(sum) * power[to]) {
            if (powersFinite || std::exp(count_ * logGrowth) <= std::numeric_limits<long double>::max())
                return sum;
            mayStop = false;  // the power overflows before the end: run on to that year
        }
        from = to + 1;
    }
    return sum;
}

// Years from..to added to `sum`, power[year] holding each year's power. kPowersFinite: no power
// of these years is beyond the 80-bit range.
template <bool kPowersFinite>
double DiscountedSums::AddBlock(double sum, const long double* power, long double logGrowth, int32_t from,
                                int32_t to) const
{
    for (int32_t year = from; year <= to; ++year) {
        const double discounted = static_cast<double>(values_[static_cast<std::size_t>(year)] / power[year]);
        const double next = static_cast<double>(static_cast<long double>(sum) + discounted);
        if (std::isfinite(next) && (kPowersFinite || power[year] <= std::numeric_limits<long double>::max()))
            sum = next;
        else
            sum = AddYear(sum, years_[year], logGrowth, year);
    }
    return sum;
}

int DiscountedSums::SignAt(double rate) const
{
    if (const int sign = BoundedSign(rate)) return sign;
    const double sum = At(rate);
    return (sum > 0.0) - (sum < 0.0);
}

// The sum once more in double precision by Horner's rule in q^4, q = 1 / (1 + rate), the years
// mod 4 apart, and a bound on its distance from At(rate). With x = 1 + rate exactly,
// T = sum of v_y x^-y the true value, A = sum of |v_y| x^-y, u = 2^-53 and n the years:
// - Horner (q off by 2u, q^4 by 11u; year y's value through y / 2 + 7 additions and products, a
//   power of q^4 of (y - 4) / 4 at most and one of q of 4 at most): |C - T| <= (3.25n + 15) u A.
// - At(rate): ln(1 + rate) and exp in 80 bits, each taken as off by at most 2^-56 of its value
//   (256 units in the last place, far more than the library's error), put each power within
//   mu = n (2^-63 + |ln x| 2^-55.5) + 2^-55.9 of its true logarithm; a year's quotient rounded
//   twice adds u (1 + 2^-10); the running sum rounded twice per year adds n u (1 + 2^-9) A.
//   Together |At - T| <= (1.2 + n (1.002 + 0.18 |ln x|)) u A, and with Horner's
//   |At - C| <= ((5.1 + 0.2 |ln x|) n + 20) u A. The early stop returns the full sum's value, as
//   its comment says, so the bound holds for what At returns.
// - Subnormal results lose at most 2^-1075 each, grown by q^n at most: 3n max(1, q^n) 2^-1075 in
//   all (n + 10 products here, n quotients there), here counted as 2^-1022 each.
// - A is the Horner sum of |v_y|, within 2^-30 of its computed value; years beyond the last
//   summed weigh at most 2^-70 each (x^-last <= 2^-70), their tail at most tailMax 2^-70 / rate.
// When |C| exceeds the two bounds, At(rate) has C's sign and is not zero. Outside the domain, or
// for a flow with a year beyond double, the exact sum decides (and raises its faults).
int DiscountedSums::BoundedSign(double rate) const
{
    if (count_ < 1 || count_ > kMostBoundedYears || !valuesFinite_) return 0;
    if (!(rate >= kLowestBoundedRate && rate <= kHighestBoundedRate)) return 0;
    const double growth = 1.0 + rate;
    const double q = 1.0 / growth;
    // ln(1 + r) <= r, and below 0.7 (k + 1) for 1 + r below 2^(k + 1); -ln(1 + r) <= -r / (1 + r).
    const double logBound =
        rate >= 0 ? std::min(rate, 0.7 * (std::ilogb(growth) + 1)) : -rate / growth * (1 + 0x1p-40);
    if (!(count_ * logBound < kMostLogPower)) return 0;

    int32_t last = count_;
    double tail = 0;
    if (rate > 0) {
        // x^-y <= exp(-y r / (1 + r)) <= 2^-70 from 70 ln 2 (1 + r) / r years on; 48.6 > 70 ln 2.
        const double negligibleFrom = 48.6 * growth / rate;
        if (negligibleFrom < count_ - kBlock) {
            last = (static_cast<int32_t>(negligibleFrom) / kBlock + 1) * kBlock;
            tail = tailMax_[static_cast<std::size_t>(last / kBlock)] * 0x1p-70 / rate * (1 + 0x1p-40);
        }
    }
    // Four chains in q^4, one per year mod 4, quarter the chain of dependent steps: chain r sums
    // v_y q^(y - r) over its years (r = 1, 2, 3, 4 for the years 4k + 1, ..., 4k + 4), each chain by
    // Horner's rule from its last year down, and the chains join as q (h1 + q (h2 + q (h3 + q h4))).
    const double q2 = q * q;
    const double q4 = q2 * q2;
    double h[5] = {0, 0, 0, 0, 0};
    double m[5] = {0, 0, 0, 0, 0};
    int32_t year = last;
    for (; year % 4 != 0; --year) {  // the last years, each the highest of its chain
        h[year % 4] = values_[static_cast<std::size_t>(year)];
        m[year % 4] = std::fabs(h[year % 4]);
    }
    double power = 1;
    for (int32_t extra = last % 4; extra > 0; --extra) power *= q;
    for (; year >= 4; year -= 4) {
        const double* v = &values_[static_cast<std::size_t>(year - 3)];
        h[4] = h[4] * q4 + v[3];
        h[3] = h[3] * q4 + v[2];
        h[2] = h[2] * q4 + v[1];
        h[1] = h[1] * q4 + v[0];
        m[4] = m[4] * q4 + std::fabs(v[3]);
        m[3] = m[3] * q4 + std::fabs(v[2]);
        m[2] = m[2] * q4 + std::fabs(v[1]);
        m[1] = m[1] * q4 + std::fabs(v[0]);
        power *= q4;
    }
    const double sum = q * (h[1] + q * (h[2] + q * (h[3] + q * h[4])));
    const double magnitude = q * (m[1] + q * (m[2] + q * (m[3] + q * m[4])));
    // Also refuses an inf or NaN: no sum or quotient of At can then overflow a double either.
    if (!(magnitude < 0x1p1000 && power < 0x1p1000)) return 0;
    const double n = count_;
    const double relative = ((5.1 + 0.2 * logBound) * n + 20) * 0x1p-53;
    // Rounded up to the smallest normal double: a subnormal product would cost more than the sums.
    const double subnormal = n * std::max(1.0, power) * 0x1p-1022;
    const double bound = (relative * (magnitude + tail) + subnormal) * (1 + 0x1p-20) + tail;
    if (sum > bound) return 1;
    if (sum < -bound) return -1;
    return 0;
}

}  // namespace ventaro
