/*
 * Condenses a set of drawn figures into one RateStatistics. SummariseRates drops the non-finite
 * values, sorts the rest once, and hands that sorted sample to Percentile and MakeHistogram, which
 * both rely on its ascending order. Shares are taken over all draws, percentiles and the mean over
 * the finite values only.
 */
#include "RateStatistics.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "numtext.h"

namespace ventaro {
namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

Histogram MakeHistogram(const std::vector<double>& sorted, int64_t draws)
{
    Histogram histogram;
    if (sorted.empty()) return histogram;
    const auto n = static_cast<int64_t>(sorted.size());
    // The square root of the sample size, rounded, from 1 to 40: 100 rates give 10 bins, 10,000
    // would give 100 and are held at 40. Equal rates share one bin of width 0.
    const int bins =
        sorted.front() == sorted.back()
            ? 1
            : static_cast<int>(std::clamp<int64_t>(std::llround(std::sqrt(n)), 1, kMaxHistogramBins));
    histogram.low = sorted.front();
    histogram.width =
        bins == 1 ? 0 : StoreDouble((static_cast<long double>(sorted.back()) - sorted.front()) / bins);
    histogram.counts.assign(static_cast<size_t>(bins), 0);
    for (const double rate : sorted) {
        int bin = bins - 1;
        // The highest rate divides out to the index bins, one past the end, so it is put in the
        // last bin. The width check avoids a division by zero.
        if (histogram.width > 0)
            bin = std::min(bins - 1, static_cast<int>((static_cast<long double>(rate) - histogram.low) /
                                                      histogram.width));
        ++histogram.counts[static_cast<size_t>(bin)];
    }
    int64_t below = 0;
    for (const int64_t count : histogram.counts) {
        below += count;
        histogram.cumulative.push_back(static_cast<double>(below) / static_cast<double>(draws));
    }
    return histogram;
}

}  // namespace

double Percentile(const std::vector<double>& sorted, double p)
{
    if (sorted.empty()) return kNaN;
    // The size is unsigned, so the empty case must have returned before 1 is subtracted. For 10,
    // 20, 30 and p = 0.9: h = 1.8, below = 1, and the result is 20 + 0.8 * 10 = 28.
    const long double h = static_cast<long double>(sorted.size() - 1) * p;
    const auto below = static_cast<size_t>(std::floor(h));
    if (below + 1 >= sorted.size()) return sorted.back();
    const long double fraction = h - below;
    return StoreDouble(sorted[below] +
                       fraction * (static_cast<long double>(sorted[below + 1]) - sorted[below]));
}

RateStatistics SummariseRates(const std::vector<double>& rates, double hurdle, int64_t failed)
{
    RateStatistics statistics;
    statistics.draws = static_cast<int64_t>(rates.size()) + failed;
    std::vector<double> sorted;
    sorted.reserve(rates.size());
    long double sum = 0;
    int64_t reaching = 0;
    for (const double rate : rates) {
        // A NaN let through would break the ordering std::sort needs and spoil the sum.
        if (!std::isfinite(rate)) continue;
        sorted.push_back(rate);
        sum += rate;
        if (rate >= hurdle) ++reaching;
    }
    std::sort(sorted.begin(), sorted.end());
    statistics.withRate = static_cast<int64_t>(sorted.size());
    statistics.noRate = static_cast<int64_t>(rates.size()) - statistics.withRate;
    statistics.p10 = Percentile(sorted, 0.1);
    statistics.p50 = Percentile(sorted, 0.5);
    statistics.p90 = Percentile(sorted, 0.9);
    statistics.mean = sorted.empty() ? kNaN : StoreDouble(sum / statistics.withRate);
    // Rates 0.08, 0.12 and NaN with one failed draw and a hurdle of 0.1: one of four draws reaches
    // it, giving 0.25. A NaN hurdle compares false with each rate, which would otherwise read as a
    // chance of 0.
    statistics.hurdleProbability =
        statistics.draws == 0 || std::isnan(hurdle)
            ? kNaN
            : static_cast<double>(reaching) / static_cast<double>(statistics.draws);
    statistics.histogram = MakeHistogram(sorted, statistics.draws);
    return statistics;
}

}  // namespace ventaro
