#include "CashFlowMath.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

#include "FloatChecks.h"
#include "GrowthPowers.h"
#include "numtext.h"

namespace ventaro {

namespace {

constexpr double kNoRate = std::numeric_limits<double>::quiet_NaN();

// Held as a double, so the factor is the double nearest 1.6, slightly above it.
constexpr double kWiden = 1.6;

// Below ln of the largest long double (11356.52...).
constexpr long double kFiniteLogPower = 11356.0L;

// Years per block of the early stop's look-ahead: the stop is considered at the end of each block.
constexpr int32_t kBlock = 16;

// Strict sign tests through the product: two doubles multiplied in extended precision neither
// overflow nor vanish, and a zero at either end counts as no sign at all.
bool OppositeSigns(double a, double b) { return static_cast<long double>(a) * b < 0.0L; }
bool SameSigns(double a, double b) { return static_cast<long double>(a) * b > 0.0L; }

// Moves `end` away from `other` by 1.6 times their distance.
double Widened(double end, double other)
{
    return StoreDouble(end + kWiden * (static_cast<long double>(end) - other));
}

// value / power, where power is exp's result for a year.
double DiscountByPower(double value, long double power)
{
    // An underflowed power of 0 faults here, as a division by zero.
    return StoreDouble(CheckedDivide(value, CheckRange(power)));
}

double DiscountByLogGrowth(double value, long double logGrowth, int32_t year)
{
    return DiscountByPower(value, std::exp(year * logGrowth));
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

bool AllZero(const DArray& years, int32_t count)
{
    for (int32_t year = 1; year <= count; ++year)
        if (years[year] != 0.0L) return false;
    return true;
}

// The net present value of one flow at many rates, as the rate of return asks for it.
//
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
class DiscountedSums {
public:
    DiscountedSums(const DArray& years, int32_t count) : years_(years), count_(count)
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

    double At(double rate) const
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

private:
    // Years from..to added to `sum`, power[year] holding each year's power. kPowersFinite: no power
    // of these years is beyond the 80-bit range.
    template <bool kPowersFinite>
    double AddBlock(double sum, const long double* power, long double logGrowth, int32_t from, int32_t to) const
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

    const DArray& years_;
    int32_t count_;
    bool valuesFinite_ = true;
    std::vector<double> values_;  // the years as stored, element 0 unused
    // Block b's entry: the largest magnitude of the years from b * kBlock + 1 to the end.
    std::vector<double> tailMax_;
};

void BracketBy(const DiscountedSums& sums, double& lowRate, double& highRate, bool& found, double& fLow,
               double& fHigh)
{
    fLow = sums.At(lowRate);
    fHigh = sums.At(highRate);
    found = true;
    for (int pass = 0; pass < 50; ++pass) {
        if (OppositeSigns(fLow, fHigh)) return;
        // The end nearer a zero NPV moves; equal magnitudes move the high end.
        if (std::fabs(fLow) < std::fabs(fHigh)) {
            lowRate = Widened(lowRate, highRate);
            fLow = sums.At(lowRate);
        } else {
            highRate = Widened(highRate, lowRate);
            fHigh = sums.At(highRate);
        }
    }
    found = false;
}

// The bisection proper, given the NPV at both ends.
double BisectBy(const DiscountedSums& sums, double lowRate, double highRate, double fLow, double fHigh,
                double tolerance)
{
    if (SameSigns(fLow, fHigh)) return kNoRate;

    // Start where the NPV is negative and only ever move to midpoints that keep it so.
    double estimate = highRate;
    double step = StoreDouble(static_cast<long double>(lowRate) - highRate);
    if (fLow < 0.0) {
        estimate = lowRate;
        step = StoreDouble(static_cast<long double>(highRate) - lowRate);
    }
    for (int halving = 0; halving < 40; ++halving) {
        step *= 0.5;
        const double mid = StoreDouble(static_cast<long double>(estimate) + step);
        const double fMid = sums.At(mid);
        if (fMid <= 0.0) estimate = mid;
        if (std::fabs(step) < tolerance) return estimate;
        if (fMid == 0.0) return estimate;
    }
    return kNoRate;
}

}  // namespace

double DiscountValue(double value, double rate, int32_t year)
{
    return DiscountByLogGrowth(value, LogGrowth(rate), year);
}

double NetPresentValue(DArray& years, int32_t count, double rate)
{
    ResizeYearArray(years, YearLength(count));
    return DiscountedSums(years, count).At(rate);
}

void BracketRoot(DArray& years, int32_t count, double& lowRate, double& highRate, bool& found)
{
    ResizeYearArray(years, YearLength(count));
    double fLow = 0;
    double fHigh = 0;
    BracketBy(DiscountedSums(years, count), lowRate, highRate, found, fLow, fHigh);
}

double BisectRoot(DArray& years, int32_t count, double lowRate, double highRate, double tolerance)
{
    ResizeYearArray(years, YearLength(count));
    const DiscountedSums sums(years, count);
    const double fHigh = sums.At(highRate);
    const double fLow = sums.At(lowRate);
    return BisectBy(sums, lowRate, highRate, fLow, fHigh, tolerance);
}

double InternalRateOfReturn(DArray& years, int32_t count)
{
    ResizeYearArray(years, YearLength(count));
    // Every rate is a root of a flow without a nonzero year; the search would stop at an arbitrary
    // midpoint of its widened ends.
    if (AllZero(years, count)) return kNoRate;
    double lowRate = 0.01;
    double highRate = 0.35;
    const double tolerance = 0.00001;
    bool found = false;
    double fLow = 0;
    double fHigh = 0;
    const DiscountedSums sums(years, count);
    BracketBy(sums, lowRate, highRate, found, fLow, fHigh);
    // The bisection starts from the NPVs the bracketing ended with: the same rates give the same
    // sums, and any fault would already have arisen there.
    return BisectBy(sums, lowRate, highRate, fLow, fHigh, tolerance);
}

}  // namespace ventaro
