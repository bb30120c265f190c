#include "CashFlowMath.h"

#include <cmath>
#include <limits>

#include "DiscountedSums.h"
#include "GrowthPowers.h"
#include "RateSearch.h"
#include "numtext.h"

namespace ventaro {

namespace {

constexpr double kNoRate = std::numeric_limits<double>::quiet_NaN();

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

bool AllZero(const DArray& years, int32_t count)
{
    for (int32_t year = 1; year <= count; ++year)
        if (years[year] != 0.0L) return false;
    return true;
}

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
double BisectBy(const DiscountedSums& sums, NpvSign sign, double lowRate, double highRate, double fLow,
                double fHigh, double tolerance)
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
        // Only the sign of the NPV at a midpoint matters, which is mostly known without the sum.
        const int signMid = sign(sums, mid);
        if (signMid <= 0) estimate = mid;
        if (std::fabs(step) < tolerance) return estimate;
        if (signMid == 0) return estimate;
    }
    return kNoRate;
}

}  // namespace

int BoundedNpvSign(const DiscountedSums& sums, double rate) { return sums.SignAt(rate); }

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
    return BisectBy(sums, &BoundedNpvSign, lowRate, highRate, fLow, fHigh, tolerance);
}

double InternalRateOfReturnBy(DArray& years, int32_t count, NpvSign sign)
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
    return BisectBy(sums, sign, lowRate, highRate, fLow, fHigh, tolerance);
}

}  // namespace ventaro
