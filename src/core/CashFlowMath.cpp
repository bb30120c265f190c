#include "CashFlowMath.h"

#include <cmath>
#include <limits>

#include "FloatChecks.h"
#include "numtext.h"

namespace ventaro {

namespace {

// Held as a double, so the factor is the double nearest 1.6, slightly above it.
constexpr double kWiden = 1.6;

// Strict sign tests through the product: two doubles multiplied in extended precision neither
// overflow nor vanish, and a zero at either end counts as no sign at all.
bool OppositeSigns(double a, double b) { return static_cast<long double>(a) * b < 0.0L; }
bool SameSigns(double a, double b) { return static_cast<long double>(a) * b > 0.0L; }

// Moves `end` away from `other` by 1.6 times their distance.
double Widened(double end, double other)
{
    return StoreDouble(end + kWiden * (static_cast<long double>(end) - other));
}

// ln(1 + rate), with 1 + rate formed in extended precision.
long double LogGrowth(double rate) { return CheckedLog(1.0L + rate); }

double DiscountByLogGrowth(double value, long double logGrowth, int32_t year)
{
    const long double power = CheckedExp(year * logGrowth);
    // An underflowed power of 0 faults here, as a division by zero.
    return StoreDouble(CheckedDivide(value, power));
}

}  // namespace

double DiscountValue(double value, double rate, int32_t year)
{
    return DiscountByLogGrowth(value, LogGrowth(rate), year);
}

double NetPresentValue(DArray& years, int32_t count, double rate)
{
    ResizeYearArray(years, YearLength(count));
    double sum = 0.0;
    long double logGrowth = 0.0L;
    for (int32_t year = 1; year <= count; ++year) {
        const double value = StoreDouble(years[year]);
        // The logarithm is the same in every year, so it is taken once, at the point where the
        // first year's discounting would take it.
        if (year == 1) logGrowth = LogGrowth(rate);
        sum = StoreDouble(static_cast<long double>(sum) + DiscountByLogGrowth(value, logGrowth, year));
    }
    return sum;
}

void BracketRoot(DArray& years, int32_t count, double& lowRate, double& highRate, bool& found)
{
    ResizeYearArray(years, YearLength(count));
    double fLow = NetPresentValue(years, count, lowRate);
    double fHigh = NetPresentValue(years, count, highRate);
    found = true;
    for (int pass = 0; pass < 50; ++pass) {
        if (OppositeSigns(fLow, fHigh)) return;
        // The end nearer a zero NPV moves; equal magnitudes move the high end.
        if (std::fabs(fLow) < std::fabs(fHigh)) {
            lowRate = Widened(lowRate, highRate);
            fLow = NetPresentValue(years, count, lowRate);
        } else {
            highRate = Widened(highRate, lowRate);
            fHigh = NetPresentValue(years, count, highRate);
        }
    }
    found = false;
}

double BisectRoot(DArray& years, int32_t count, double lowRate, double highRate, double tolerance)
{
    constexpr double kNoRate = std::numeric_limits<double>::quiet_NaN();
    ResizeYearArray(years, YearLength(count));
    const double fHigh = NetPresentValue(years, count, highRate);
    const double fLow = NetPresentValue(years, count, lowRate);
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
        const double fMid = NetPresentValue(years, count, mid);
        if (fMid <= 0.0) estimate = mid;
        if (std::fabs(step) < tolerance) return estimate;
        if (fMid == 0.0) return estimate;
    }
    return kNoRate;
}

double InternalRateOfReturn(DArray& years, int32_t count)
{
    double lowRate = 0.01;
    double highRate = 0.35;
    const double tolerance = 0.00001;
    bool found = false;
    BracketRoot(years, count, lowRate, highRate, found);
    return BisectRoot(years, count, lowRate, highRate, tolerance);
}

}  // namespace ventaro
