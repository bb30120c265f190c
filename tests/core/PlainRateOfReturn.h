/*
 * Finds the discount rate at which a cash flow's net present value is zero. A flow of zeros gives
 * NaN at once; otherwise the ends 0.01 and 0.35 are widened until their values differ in sign, and
 * the interval between them is halved. Both searches evaluate the flow through NetPresentValue.
 * The routines share the caller's array, counted from year 1, and each resizes it before reading.
 */
#pragma once
// The rate of return written plainly: every year of every sum discounted with every step checked,
// and the bisection computing its ends' NPVs afresh. The reference the fast routines must equal bit
// for bit, error for error.
#include <cmath>
#include <cstdint>
#include <limits>

#include "FloatChecks.h"
#include "MatInv.h"
#include "numtext.h"

namespace ventaro::plain {

inline double NetPresentValue(DArray& years, int32_t count, double rate)
{
    ResizeYearArray(years, YearLength(count));
    double sum = 0.0;
    long double logGrowth = 0.0L;
    for (int32_t year = 1; year <= count; ++year) {
        const double value = StoreDouble(years[year]);
        // The logarithm waits for the first year, so a count of 0 returns 0 even at a rate of -1,
        // where the check would fail.
        if (year == 1) logGrowth = CheckedLog(1.0L + rate);
        const long double power = CheckedExp(year * logGrowth);
        const double discounted = StoreDouble(CheckedDivide(value, power));
        sum = StoreDouble(static_cast<long double>(sum) + discounted);
    }
    return sum;
}

inline void BracketRoot(DArray& years, int32_t count, double& lowRate, double& highRate, bool& found)
{
    const auto widened = [](double end, double other) {
        return StoreDouble(end + 1.6 * (static_cast<long double>(end) - other));
    };
    ResizeYearArray(years, YearLength(count));
    double fLow = NetPresentValue(years, count, lowRate);
    double fHigh = NetPresentValue(years, count, highRate);
    found = true;
    for (int pass = 0; pass < 50; ++pass) {
        if (static_cast<long double>(fLow) * fHigh < 0.0L) return;
        // The end whose value is nearer zero moves out by 1.6 times the width: from 0.01 and 0.35
        // the low end goes to -0.534. A tie moves the high end.
        if (std::fabs(fLow) < std::fabs(fHigh)) {
            lowRate = widened(lowRate, highRate);
            fLow = NetPresentValue(years, count, lowRate);
        } else {
            highRate = widened(highRate, lowRate);
            fHigh = NetPresentValue(years, count, highRate);
        }
    }
    found = false;
}

inline double BisectRoot(DArray& years, int32_t count, double lowRate, double highRate, double tolerance)
{
    constexpr double kNoRate = std::numeric_limits<double>::quiet_NaN();
    ResizeYearArray(years, YearLength(count));
    const double fHigh = NetPresentValue(years, count, highRate);
    const double fLow = NetPresentValue(years, count, lowRate);
    if (static_cast<long double>(fLow) * fHigh > 0.0L) return kNoRate;
    double estimate = highRate;
    double step = StoreDouble(static_cast<long double>(lowRate) - highRate);
    // The estimate starts at the end that isn't positive and step points to the other. It moves
    // only to midpoints at or below zero, so it never crosses to the positive side.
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

// A flow without a nonzero year has no rate: every rate is a root of it.
inline double InternalRateOfReturn(DArray& years, int32_t count)
{
    ResizeYearArray(years, YearLength(count));
    bool allZero = true;
    for (int32_t year = 1; year <= count; ++year) allZero = allZero && years[year] == 0.0L;
    if (allZero) return std::numeric_limits<double>::quiet_NaN();
    double lowRate = 0.01;
    double highRate = 0.35;
    bool found = false;
    BracketRoot(years, count, lowRate, highRate, found);
    // The found flag needs no test here, because BisectRoot itself returns NaN for ends of equal
    // sign.
    return BisectRoot(years, count, lowRate, highRate, 0.00001);
}

}  // namespace ventaro::plain
