/*
 * Checks how a calculation's memory need is estimated and compared with what the machine has. The
 * fit check is first given fixed figures, then a callable in place of the system query, so both
 * can be tested without depending on the machine. The estimate itself is tested at its extremes,
 * where it must saturate rather than wrap. One last test asks the real system.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

#include "MemoryEstimate.h"
#include "TestRows.h"

namespace ventaro {
namespace {

using test::ErrorOf;
using test::RowName;

constexpr uint64_t kMax = std::numeric_limits<uint64_t>::max();

struct FitRow {
    const char* name;
    // Memory that the old results will give back counts as available, so 1500 bytes fit into 1000
    // available and 500 released, and 1501 do not. An availability of 0 means unknown and refuses
    // nothing.
    uint64_t needed, available, released;
    bool fits;
};

class CalculationFits : public testing::TestWithParam<FitRow> {};

TEST_P(CalculationFits, RefusesOnlyWhatExceedsTheMemoryAvailable)
{
    const FitRow& row = GetParam();
    EXPECT_EQ(ErrorOf([&] { CheckCalculationFits(row.needed, row.available, row.released); }),
              row.fits ? "<no error>" : "Out of memory");
}

// In the row about wrapping, 1000 + kMax taken in 64 bits would come out as 999 and refuse a
// calculation that fits.
INSTANTIATE_TEST_SUITE_P(MemoryEstimate, CalculationFits,
                         testing::Values(FitRow{"Exactly", 1000, 1000, 0, true},
                                         FitRow{"OneByteOver", 1001, 1000, 0, false},
                                         FitRow{"ReplacedResultsMakeRoom", 1500, 1000, 500, true},
                                         FitRow{"ReplacedResultsNotEnough", 1501, 1000, 500, false},
                                         FitRow{"ReleasedDoesNotWrap", kMax, 1000, kMax, true},
                                         FitRow{"UnknownAvailabilityRefusesNothing", kMax, 0, 0, true}),
                         RowName<FitRow>);

// A wrapped estimate would look small and let an impossible calculation through, so the sum and
// the product have to stop at kMax. Negative years and campaigns must give the same figure as zero
// of each.
TEST(MemoryEstimate, AbsurdCountsSaturateAndNegativeOnesCountAsNone)
{
    EXPECT_EQ(CalculationPeakBytes(std::numeric_limits<int64_t>::max(), 0, 0), kMax);
    EXPECT_EQ(CalculationPeakBytes(1000, 0, kMax), kMax);
    EXPECT_EQ(CalculationPeakBytes(-5, -1, 0), CalculationPeakBytes(0, 0, 0));
    // What a front end keeps counts for every element of a year array, year 0 included.
    EXPECT_EQ(CalculationPeakBytes(1000, 5, 100) - CalculationPeakBytes(1000, 5, 0), 1001u * 100);
    // The model's own arrays: at least the cash flow, the operating flow and the exploration's two.
    EXPECT_GE(CalculationPeakBytes(1000000, 0, 0), 4u * 1000001 * sizeof(long double));
}

// The system is asked only about an estimate large enough for its answer to matter; what it answers
// then refuses as before.
struct AskRow {
    const char* name;
    uint64_t needed, available;
    bool asks, fits;
};

class SystemAsked : public testing::TestWithParam<AskRow> {};

TEST_P(SystemAsked, OnlyWhenTheEstimateIsLarge)
{
    const AskRow& row = GetParam();
    // Counts the calls, so the test can tell an answer that was ignored from a question that was
    // not asked.
    int asked = 0;
    const auto available = [&] {
        ++asked;
        return row.available;
    };
    EXPECT_EQ(ErrorOf([&] { CheckCalculationFitsNow(row.needed, 0, available); }),
              row.fits ? "<no error>" : "Out of memory");
    EXPECT_EQ(asked, row.asks ? 1 : 0);
}

// The rows that must not ask would get an answer of 1 byte, which is too little for them; passing
// therefore also shows that the answer had no part in it.
INSTANTIATE_TEST_SUITE_P(
    MemoryEstimate, SystemAsked,
    testing::Values(AskRow{"DefaultProject", CalculationPeakBytes(36, 6, 608), 1, false, true},
                    AskRow{"AtTheLimit", kAlwaysFitsBytes, 1, false, true},
                    AskRow{"AboveTheLimitFits", kAlwaysFitsBytes + 1, kAlwaysFitsBytes + 1, true, true},
                    AskRow{"AboveTheLimitRefused", kAlwaysFitsBytes + 1, kAlwaysFitsBytes, true, false},
                    AskRow{"TwoBillionYearsRefused", CalculationPeakBytes(2000000000, 0, 0), uint64_t{64} << 30,
                           true, false}),
    RowName<AskRow>);

// Zero would be taken as unknown and switch the refusal off.
TEST(MemoryEstimate, SystemSaysWhatIsAvailable) { EXPECT_GT(AvailableMemoryBytes(), 0u); }

}  // namespace
}  // namespace ventaro
