#pragma once
// What a set of drawn rates says: percentiles, mean, the chance of reaching a hurdle, and a
// histogram with its cumulative curve. Draws without a rate (NaN, or not finite) are counted on
// their own, never dropped: they take part in no percentile or mean, but they count in the
// denominator of the hurdle's chance and of the cumulative curve, as draws that do not reach it.
// So do failed draws, which the caller counts and leaves out of `rates`. The same summary serves
// any figure drawn (an NPV, a price), with its own threshold in place of the hurdle.
#include <cstdint>
#include <vector>

namespace ventaro {

// Percentile p (0..1) of ascending `sorted`, by linear interpolation between the closest ranks:
// h = (n - 1) p, value = x[floor h] + (h - floor h) (x[floor h + 1] - x[floor h]). With 1..5 this
// gives P10 = 1.4, P50 = 3, P90 = 4.6. NaN for an empty sample.
double Percentile(const std::vector<double>& sorted, double p);

struct Histogram {
    double low = 0;    // left edge of the first bin
    double width = 0;  // of every bin; 0 when all rates are equal (one bin)
    std::vector<int64_t> counts;
    // Share of all draws (those without a rate included) at or below each bin's right edge; it
    // ends at the share of draws that have a rate.
    std::vector<double> cumulative;
};

struct RateStatistics {
    int64_t draws = 0;  // all draws: with a rate, without one, failed
    int64_t withRate = 0;
    int64_t noRate = 0;
    double p10 = 0, p50 = 0, p90 = 0, mean = 0;  // NaN without any rate
    // Share of draws whose rate is at or above the hurdle; NaN for a NaN hurdle.
    double hurdleProbability = 0;
    Histogram histogram;
};

inline constexpr int kMaxHistogramBins = 40;

// `rates`: one per draw that did not fail; `failed`: the count of the others.
RateStatistics SummariseRates(const std::vector<double>& rates, double hurdle, int64_t failed = 0);

}  // namespace ventaro
