/*
 * Runs the year-array routines and the straight-line interpolation against tables of named rows.
 * Each table pairs a struct of case data with a parameterized fixture and one test body, so a new
 * case is a new row rather than a new test. Rows for results and failures carry a callable that
 * the body invokes, and the body compares the returned array or the error text. The arrays keep a
 * slot for year 0 at the front, so a count of n years stands for n + 1 elements. The last group
 * covers the limit on array memory and the resizing in place.
 */
#include "MatInv.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cfloat>
#include <cmath>
#include <cstring>
#include <functional>
#include <limits>
#include <string>

#include "TestRows.h"

namespace ventaro {
namespace {

using test::ErrorOf;
using test::RowName;

// --- Results of the routines ---------------------------------------------------------------

struct ResultCase {
    // Becomes part of the test's name through RowName, so it has to be unique within its table and
    // made of letters, digits or underscores, as GoogleTest demands.
    std::string name;
    // Held as a callable so that the routine runs inside the test body; an unexpected exception
    // then fails this one row instead of the building of the table.
    std::function<DArray()> run;
    DArray expected;
};

class YearArrayResult : public testing::TestWithParam<ResultCase> {};

// The comparison covers the length as well as the values, so a result with one year too many or
// too few fails too.
TEST_P(YearArrayResult, HoldsTheExpectedYears)
{
    // Exact comparison: the routines keep extended precision and never round to double.
    EXPECT_EQ(GetParam().run(), GetParam().expected);
}

// The three arrays have 4, 2 and 5 elements, so that one count can be longer than one input and
// shorter than another. With a count of 3, kSecond lacks years 2 and 3, which have to be taken as
// zero.
const DArray kFirst{0, 5, 7, 9};
const DArray kSecond{0, 2};
const DArray kLong{0, 1, 2, 3, 4};
// Halves and quarters are exact in binary, so the joined values can be compared without a
// tolerance.
const DArray kA{0, -4.5L, -12.25L};
const DArray kB{0, 24.5L, 24.75L, 15.5L};
// 1 - 2^-60 and 1/3 need more bits than a double holds: rounding to double would change them.
constexpr long double kTiny = 0x1p-60L;

// A count of -1 is the smallest one accepted and gives an empty array, since n + 1 is then 0.
// Missing years read as zero: {0, 5, 7, 9} less {0, 2} over 3 years is {0, 3, 7, 9}. A join holds
// one year 0 followed by both runs, so counts 2 and 3 give 6 elements, and counts 0 and -1 give
// none.
INSTANTIATE_TEST_SUITE_P(
    MatInv, YearArrayResult,
    testing::Values(
        ResultCase{"OnesCountThree", [] { return OnesArray(3); }, {0, 1, 1, 1}},
        ResultCase{"OnesCountZero", [] { return OnesArray(0); }, {0}},
        ResultCase{"OnesCountMinusOne", [] { return OnesArray(-1); }, {}},
        ResultCase{"SubtractShortSecond", [] { return SubtractArrays(kFirst, kSecond, 3); }, {0, 3, 7, 9}},
        ResultCase{"SubtractShortFirst", [] { return SubtractArrays(kSecond, kFirst, 3); }, {0, -3, -7, -9}},
        ResultCase{"SubtractLongInputs", [] { return SubtractArrays(kLong, kFirst, 2); }, {0, -4, -5}},
        ResultCase{"SubtractKeepsExtended",
                   [] {
                       return SubtractArrays({0, 1}, {0, kTiny}, 1);
                   },
                   {0, 1 - kTiny}},
        ResultCase{"SubtractCountMinusOne", [] { return SubtractArrays(kFirst, kSecond, -1); }, {}},
        ResultCase{"ScaleShortArray", [] { return ScaleArray(kSecond, 3, 2.5L); }, {0, 5, 0, 0}},
        ResultCase{"ScaleLongArray", [] { return ScaleArray(kLong, 2, -2); }, {0, -2, -4}},
        ResultCase{"ScaleKeepsExtended",
                   [] {
                       // Multiplying 1 by the extended third must give back the same bits; a
                       // factor narrowed to double on the way would differ from the expected 1.0L
                       // / 3.
                       return ScaleArray({0, 1}, 1, 1.0L / 3);
                   },
                   {0, 1.0L / 3}},
        ResultCase{"ScaleCountZero", [] { return ScaleArray(kLong, 0, 2); }, {0}},
        ResultCase{"JoinTwoAndThree",
                   [] { return JoinArrays(kA, 2, kB, 3); },
                   {0, -4.5L, -12.25L, 24.5L, 24.75L, 15.5L}},
        ResultCase{"JoinSecondCountZero", [] { return JoinArrays(kA, 2, kB, 0); }, {0, -4.5L, -12.25L}},
        ResultCase{"JoinFirstCountZero", [] { return JoinArrays(kA, 0, kB, 3); }, {0, 24.5L, 24.75L, 15.5L}},
        ResultCase{"JoinShortInputs", [] { return JoinArrays(kSecond, 2, kSecond, 2); }, {0, 2, 0, 2, 0}},
        ResultCase{"JoinFirstZeroSecondMinusOne", [] { return JoinArrays(kA, 0, kB, -1); }, {}}),
    RowName<ResultCase>);

// The counts exceed the lengths of the inputs, 3 against 2 elements and 5 against 4. A routine
// that padded a short input in place, instead of treating its missing years as zero, would be
// caught here.
TEST(MatInv, InputsAreNeverChanged)
{
    DArray first = kFirst;
    DArray second = kSecond;
    SubtractArrays(first, second, 3);
    ScaleArray(second, 3, 2);
    JoinArrays(second, 3, first, 5);
    EXPECT_EQ(first, kFirst);
    EXPECT_EQ(second, kSecond);
}

// Comparing with == would prove nothing here: -0.0 equals 0.0, and a NaN is unequal even to
// itself. The bytes are compared instead.
TEST(MatInv, JoinCopiesBitForBit)
{
    // A negative zero, a denormal and a NaN with a payload would all lose bits through arithmetic.
    const long double payloadNaN = std::nanl("0x1234");
    const DArray first{0, -0.0L, LDBL_TRUE_MIN};
    const DArray second{0, payloadNaN};
    const DArray joined = JoinArrays(first, 2, second, 1);
    // Two years and one year plus the slot for year 0. The assertion stops the test before the
    // indexing below could run past a shorter result.
    ASSERT_EQ(joined.size(), 4u);
    // The 80-bit format lives in the first ten bytes; the rest is padding.
    EXPECT_EQ(std::memcmp(&joined[1], &first[1], 10), 0);
    EXPECT_EQ(std::memcmp(&joined[2], &first[2], 10), 0);
    // The second array's year 1 follows the first array's two years, so it lands at index 3; its
    // own year 0 is dropped.
    EXPECT_EQ(std::memcmp(&joined[3], &second[1], 10), 0);
}

// --- Interpolate ----------------------------------------------------------------------------

struct InterpolateCase {
    std::string name;
    int32_t position;
    int32_t maximum;
    double low;
    double high;
    double expected;
};

// The rows use doubles throughout, so the comparison is made on the value after it has been
// rounded to double.
class InterpolateValue : public testing::TestWithParam<InterpolateCase> {};

TEST_P(InterpolateValue, IsTheDoubleNearestTheLine)
{
    const auto& c = GetParam();
    EXPECT_EQ(Interpolate(c.position, c.maximum, c.low, c.high), c.expected);
}

// 4 + 0.3 * 1.5 in extended precision is within a few 80-bit ulps of 4.45, far below half a
// double ulp, so the result is the literal 4.45. An integer quotient would give 4.
INSTANTIATE_TEST_SUITE_P(MatInv, InterpolateValue,
                         testing::Values(InterpolateCase{"PositionZero", 0, 10, 4, 5.5, 4},
                                         InterpolateCase{"PositionMaximum", 10, 10, 4, 5.5, 5.5},
                                         InterpolateCase{"PositionThree", 3, 10, 4, 5.5, 4.45},
                                         InterpolateCase{"FallingLine", 5, 10, 2, -2, 0},
                                         InterpolateCase{"BeyondMaximum", 20, 10, 1, 2, 3}),
                         RowName<InterpolateCase>);

// --- Failures -------------------------------------------------------------------------------

struct FailureCase {
    std::string name;
    std::function<void()> run;
    const char* message;
};

class YearArrayFailure : public testing::TestWithParam<FailureCase> {};

// ErrorOf turns the outcome into text, and a call that raises nothing yields "<no error>", so a
// missing failure shows up as a mismatch.
TEST_P(YearArrayFailure, ThrowsTheUsersMessage) { EXPECT_EQ(ErrorOf(GetParam().run), GetParam().message); }

// The arithmetic rows keep apart three faults: 3 / 0 is a division by zero, 0 / 0 an invalid
// operation, and 10 * DBL_MAX an overflow that arises on narrowing, because the product still fits
// the extended format. Counts of -1 and -1 add up to a length of -1, unlike 0 and -1, which give
// an empty array.
INSTANTIATE_TEST_SUITE_P(
    MatInv, YearArrayFailure,
    testing::Values(
        FailureCase{"OnesCountMinusTwo", [] { OnesArray(-2); }, msg::kRangeCheck},
        FailureCase{"SubtractCountMinusTwo", [] { SubtractArrays(kFirst, kSecond, -2); }, msg::kRangeCheck},
        FailureCase{"ScaleCountMinusTwo", [] { ScaleArray(kFirst, -2, 1); }, msg::kRangeCheck},
        // Together the counts give a valid length, but the first copy's length is negative.
        FailureCase{"JoinFirstCountMinusTwo", [] { JoinArrays(kA, -2, kB, 3); }, msg::kRangeCheck},
        FailureCase{"JoinSecondCountMinusTwo", [] { JoinArrays(kA, 2, kB, -2); }, msg::kRangeCheck},
        FailureCase{"JoinBothCountsMinusOne", [] { JoinArrays(kA, -1, kB, -1); }, msg::kRangeCheck},
        // Its result would be one element too short for the first array's years.
        FailureCase{"JoinSecondCountMinusOne", [] { JoinArrays(kA, 2, kB, -1); }, msg::kRangeCheck},
        FailureCase{"ScaleOverflow",
                    [] {
                        ScaleArray({0, LDBL_MAX}, 1, 2);
                    },
                    msg::kOverflow},
        FailureCase{"SubtractOverflow",
                    [] {
                        // Subtracting the negative maximum doubles the value, which exceeds even
                        // the extended range.
                        SubtractArrays({0, LDBL_MAX}, {0, -LDBL_MAX}, 1);
                    },
                    msg::kOverflow},
        FailureCase{"InterpolateMaximumZero", [] { Interpolate(3, 0, 4, 5.5); }, msg::kDivisionByZero},
        FailureCase{"InterpolateBothZero", [] { Interpolate(0, 0, 4, 5.5); }, msg::kInvalidOperation},
        FailureCase{"InterpolateBeyondDouble", [] { Interpolate(10, 1, 0, DBL_MAX); }, msg::kOverflow},
        FailureCase{"LengthNegative", [] { CheckYearArrayLength(-1, sizeof(long double)); },
                    msg::kRangeCheck},
        FailureCase{"LengthBeyondAnyMemory",
                    [] { CheckYearArrayLength(std::numeric_limits<int64_t>::max(), sizeof(long double)); },
                    msg::kOutOfMemory}),
    RowName<FailureCase>);

// --- Memory and resizing --------------------------------------------------------------------

uint64_t PhysicalBytes()
{
    // Both factors are widened before the multiplication, so the product is formed in 64 bits even
    // where long has 32.
    return static_cast<uint64_t>(sysconf(_SC_PHYS_PAGES)) * static_cast<uint64_t>(sysconf(_SC_PAGE_SIZE));
}

TEST(MatInv, AbsurdCountFailsWithoutAllocating)
{
    // 2^31 - 1 elements of 16 bytes: 32 GiB, which would be zeroed page by page if attempted.
    constexpr uint64_t kBytes = (uint64_t{1} << 31) * sizeof(long double);
    // An array may take up to a quarter of the physical memory, so with 16-byte elements a machine
    // of 128 GiB or more would really build these 32 GiB.
    if (PhysicalBytes() / 4 >= kBytes) GTEST_SKIP() << "this machine could hold the array";
    try {
        // One year below the largest 32-bit value, so adding the slot for year 0 still fits in 32
        // bits and the refusal is due to memory, not to a wrapped length.
        OnesArray(2147483646);
        FAIL() << "no error raised";
    } catch (const CalcError& error) {
        EXPECT_STREQ(error.what(), msg::kOutOfMemory);
    }
}

// An element size of 1 makes the length equal to the number of bytes, which lets the last check
// name half of the memory directly. Nothing is allocated by these checks.
TEST(MatInv, SmallLengthsPassAndHalfTheMemoryIsRefused)
{
    EXPECT_NO_THROW(CheckYearArrayLength(0, sizeof(long double)));
    EXPECT_NO_THROW(CheckYearArrayLength(1000000, sizeof(long double)));
    // Half of the machine's memory in one array: more than the quarter allowed.
    EXPECT_THROW(CheckYearArrayLength(static_cast<int64_t>(PhysicalBytes() / 2), 1), CalcError);
}

struct ResizeCase {
    std::string name;
    DArray array;
    // Counts elements with year 0 included, unlike the year counts of the routines above: a length
    // of 4 turns {0, 3} into {0, 3, 0, 0}.
    int64_t length;
    DArray expected;
};

class ResizeYears : public testing::TestWithParam<ResizeCase> {};

TEST_P(ResizeYears, AppendsZerosOrCutsOff)
{
    DArray array = GetParam().array;
    ResizeYearArray(array, GetParam().length);
    EXPECT_EQ(array, GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(MatInv, ResizeYears,
                         testing::Values(ResizeCase{"TooShort", {0, 3}, 4, {0, 3, 0, 0}},
                                         ResizeCase{"TooLong", {0, 3, 4, 5}, 2, {0, 3}},
                                         ResizeCase{"ToEmpty", {0, 3}, 0, {}},
                                         ResizeCase{"FromEmpty", {}, 2, {0, 0}}),
                         RowName<ResizeCase>);

// Both the negative and the unattainable length must be refused before the array is touched, so a
// caller that catches the error still holds its old years.
TEST(MatInv, FailedResizeLeavesTheArray)
{
    DArray array{0, 3, 4};
    EXPECT_THROW(ResizeYearArray(array, -1), CalcError);
    EXPECT_THROW(ResizeYearArray(array, std::numeric_limits<int64_t>::max()), CalcError);
    EXPECT_EQ(array, (DArray{0, 3, 4}));
}

}  // namespace
}  // namespace ventaro
