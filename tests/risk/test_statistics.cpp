/*
 * Checks percentile interpolation and the summary of a set of simulated rates against figures
 * worked out by hand. A table of samples exercises Percentile directly; the later tests pass
 * unsorted rates through SummariseRates and read back its counts, percentiles, shares and
 * histogram. Draws without a finite rate stay out of the percentiles and the mean but still count
 * in the denominator of the shares.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <numeric>
#include <string>
#include <vector>

#include "RateStatistics.h"
#include "TestRows.h"

namespace ventaro {
namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

struct PercentileRow {
    std::string name;
    // Passed to Percentile as it stands, so each row must list its values in ascending order.
    std::vector<double> sorted;
    double p;
    double expected;  // h = (n - 1) p, then linear between x[floor h] and the next
};

class Percentiles : public ::testing::TestWithParam<PercentileRow> {};

TEST_P(Percentiles, InterpolateBetweenClosestRanks)
{
    const PercentileRow& row = GetParam();
    EXPECT_DOUBLE_EQ(Percentile(row.sorted, row.p), row.expected);
}

// For p90_of_two, h = 1 * 0.9 = 0.9, giving 0 + 0.9 * 10 = 9. With a lone value or p = 1, h falls
// on the last index, where there is no next value to interpolate towards.
INSTANTIATE_TEST_SUITE_P(
    Samples, Percentiles,
    ::testing::Values(PercentileRow{"p10_of_1_to_5", {1, 2, 3, 4, 5}, 0.1, 1.4},
                      PercentileRow{"p50_of_1_to_5", {1, 2, 3, 4, 5}, 0.5, 3},
                      PercentileRow{"p90_of_1_to_5", {1, 2, 3, 4, 5}, 0.9, 4.6},
                      PercentileRow{"p50_of_even_count", {0.05, 0.07, 0.08, 0.12}, 0.5, 0.075},
                      PercentileRow{"p90_of_two", {0, 10}, 0.9, 9},
                      PercentileRow{"lone_value", {0.08}, 0.1, 0.08}, PercentileRow{"top", {1, 2, 3}, 1, 3}),
    test::RowName<PercentileRow>);

TEST(Percentiles, NoSampleHasNone) { EXPECT_TRUE(std::isnan(Percentile({}, 0.5))); }

// Eight rates, two draws without a rate and one failed draw: eleven draws in all.
TEST(SummariseRates, CountsDrawsWithoutARateAndFailedDrawsInTheShares)
{
    const std::vector<double> rates = {
        0.12, 0.05, kNaN, 0.10, 0.08, 0.15, std::numeric_limits<double>::infinity(), 0.02, 0.09, 0.11};
    // The last argument is the failed draw, which has no entry in the vector: 10 entries + 1 = 11
    // draws.
    const RateStatistics s = SummariseRates(rates, 0.10, 1);
    EXPECT_EQ(s.draws, 11);
    EXPECT_EQ(s.withRate, 8);
    // Infinity counts as no rate, just as NaN does.
    EXPECT_EQ(s.noRate, 2);
    // Ascending: 0.02 0.05 0.08 0.09 0.10 0.11 0.12 0.15; h = 0.7, 3.5, 6.3.
    EXPECT_DOUBLE_EQ(s.p10, 0.02 + 0.7 * 0.03);
    EXPECT_DOUBLE_EQ(s.p50, 0.095);
    EXPECT_DOUBLE_EQ(s.p90, 0.12 + 0.3 * 0.03);
    EXPECT_DOUBLE_EQ(s.mean, 0.72 / 8);
    EXPECT_DOUBLE_EQ(s.hurdleProbability, 4.0 / 11);  // 0.10 itself reaches the hurdle

    const Histogram& h = s.histogram;
    // Fatal, because back() on an empty vector is undefined.
    ASSERT_FALSE(h.counts.empty());
    EXPECT_EQ(h.low, 0.02);
    EXPECT_EQ(std::accumulate(h.counts.begin(), h.counts.end(), int64_t{0}), 8);
    EXPECT_GT(h.counts.back(), 0);  // the top rate lands in the last bin, not past it
    ASSERT_EQ(h.cumulative.size(), h.counts.size());
    // Ends at 8/11 rather than 1, since three draws have no rate to place in a bin.
    EXPECT_DOUBLE_EQ(h.cumulative.back(), 8.0 / 11);
    for (size_t bin = 1; bin < h.cumulative.size(); ++bin)
        EXPECT_GE(h.cumulative[bin], h.cumulative[bin - 1]);
}

TEST(SummariseRates, WithoutAnyRateNothingIsMadeUp)
{
    const RateStatistics s = SummariseRates({kNaN, kNaN}, 0.1);
    EXPECT_EQ(s.noRate, 2);
    EXPECT_TRUE(std::isnan(s.p50));
    EXPECT_TRUE(std::isnan(s.mean));
    // Zero rather than NaN: there are draws, and none of them reaches the hurdle.
    EXPECT_EQ(s.hurdleProbability, 0);
    EXPECT_TRUE(s.histogram.counts.empty());
}

TEST(SummariseRates, EqualRatesFillOneBin)
{
    const RateStatistics s = SummariseRates({0.07, 0.07, 0.07}, 0.1);
    EXPECT_EQ(s.histogram.counts, std::vector<int64_t>{3});
    // Lowest and highest rate coincide, so code dividing by the width must allow for zero.
    EXPECT_EQ(s.histogram.width, 0);
}

}  // namespace
}  // namespace ventaro
