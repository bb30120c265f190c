#include "CashFlowMath.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <string>

#include "DefaultProjectFlow.h"
#include "TestRows.h"
#include "numtext.h"

namespace ventaro {
namespace {

using test::ErrorOf;
using test::RowName;

// Years 1..n of a flow, element 0 in front.
DArray Flow(std::initializer_list<long double> years)
{
    DArray flow{0};
    flow.insert(flow.end(), years);
    return flow;
}

DArray Repeated(long double first, long double later, int laterYears)
{
    DArray flow{0, first};
    flow.insert(flow.end(), laterYears, later);
    return flow;
}

using test::DefaultProjectFlow;

int32_t Count(const DArray& flow) { return static_cast<int32_t>(flow.size()) - 1; }

// --- DiscountValue and NetPresentValue ----------------------------------------------------

struct DiscountCase {
    std::string name;
    double value;
    double rate;
    int32_t year;
    double expected;
};

class Discount : public testing::TestWithParam<DiscountCase> {};

TEST_P(Discount, IsExact)
{
    const auto& c = GetParam();
    EXPECT_EQ(DiscountValue(c.value, c.rate, c.year), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    CashFlowMath, Discount,
    testing::Values(
        // 1 + 0.1 is exact in 80 bits; 1.1^2 is off 1.21 by 1e-17 relative, far below half a
        // double ulp of 100.
        DiscountCase{"TwoYearsAtTenPercent", 121, 0.1, 2, 100}, DiscountCase{"YearZero", 7.25, 0.3, 0, 7.25},
        DiscountCase{"RateZero", 123.5, 0, 30, 123.5}, DiscountCase{"NegativeRate", 50, -0.5, 1, 100},
        // (1 + 2^-60)^(2^30) = e^(2^-30) to 1e-27, whose inverse 1 - 2^-30 + 2^-61 rounds to
        // 1 - 2^-30. Forming 1 + rate in double would give 1 and so the value unchanged.
        DiscountCase{"GrowthNeedsExtended", 1, 0x1p-60, 1 << 30, 1 - 0x1p-30}),
    RowName<DiscountCase>);

struct NpvCase {
    std::string name;
    DArray flow;
    int32_t count;
    double rate;
    double expected;
    double tolerance;
};

class Npv : public testing::TestWithParam<NpvCase> {};

TEST_P(Npv, SumsTheDiscountedYears)
{
    DArray flow = GetParam().flow;
    EXPECT_NEAR(NetPresentValue(flow, GetParam().count, GetParam().rate), GetParam().expected,
                GetParam().tolerance);
}

INSTANTIATE_TEST_SUITE_P(
    CashFlowMath, Npv,
    testing::Values(
        // -100 / 1.1 + 121 / 1.21 = 100 / 11.
        NpvCase{"TwoYearFlow", Flow({-100, 121}), 2, 0.1, 100.0 / 11, 1e-13},
        // Evaluated in exact rational arithmetic at the double nearest 0.03.
        NpvCase{"FourYearFlow", Flow({-99, 123, 123, 123}), 4, 0.03, 241.6691229631512179, 1e-12},
        NpvCase{"CountZero", Flow({-100, 121}), 0, 0.1, 0, 0},
        NpvCase{"CountZeroNeverDiscounts", Flow({-100, 121}), 0, -1, 0, 0},
        NpvCase{"CountMinusOne", Flow({-100, 121}), -1, 0.1, 0, 0},
        NpvCase{"MissingYearsReadZero", Flow({-100}), 3, 0.1, -100 / 1.1, 1e-13},
        NpvCase{"ExtraYearsIgnored", Flow({-100, 121, 5000}), 2, 0.1, 100.0 / 11, 1e-13},
        // The default flow's sum (477.446955 in the worked default project) and its NPV at the
        // starting ends (354.97 and -47.65 there), to more digits from a double-precision script.
        NpvCase{"DefaultAtRateZero", DefaultProjectFlow(), 36, 0, 477.4469546, 1e-6},
        NpvCase{"DefaultAtOnePercent", DefaultProjectFlow(), 36, 0.01, 354.9711325, 1e-6},
        NpvCase{"DefaultAtThirtyFivePercent", DefaultProjectFlow(), 36, 0.35, -47.6533856, 1e-6}),
    RowName<NpvCase>);

// The same sum with one rounding to double moved; each of them changes the result on this flow.
enum class Misplaced { GrowthInDouble, PowerInDouble, QuotientInExtended, SumInExtended };

double MisplacedNpv(const DArray& flow, double rate, Misplaced misplaced)
{
    double sum = 0;
    long double extendedSum = 0;
    for (int32_t year = 1; year <= Count(flow); ++year) {
        const long double growth =
            misplaced == Misplaced::GrowthInDouble ? static_cast<long double>(1.0 + rate) : 1.0L + rate;
        long double power = std::exp(year * std::log(growth));
        if (misplaced == Misplaced::PowerInDouble) power = static_cast<double>(power);
        long double discounted = static_cast<double>(flow[year]) / power;
        if (misplaced != Misplaced::QuotientInExtended) discounted = static_cast<double>(discounted);
        extendedSum += discounted;
        sum = static_cast<double>(sum + discounted);
    }
    return misplaced == Misplaced::SumInExtended ? static_cast<double>(extendedSum) : sum;
}

struct MisplacedCase {
    std::string name;
    Misplaced misplaced;
};

class NpvRounding : public testing::TestWithParam<MisplacedCase> {};

TEST_P(NpvRounding, HappensAtEachStoreAndNowhereElse)
{
    // Found by a search over small flows: every misplaced rounding moves this NPV by an ulp.
    DArray flow = Flow({-99, 123, 123, 123});
    EXPECT_NE(NetPresentValue(flow, 4, 0.03), MisplacedNpv(flow, 0.03, GetParam().misplaced));
}

INSTANTIATE_TEST_SUITE_P(CashFlowMath, NpvRounding,
                         testing::Values(MisplacedCase{"GrowthInDouble", Misplaced::GrowthInDouble},
                                         MisplacedCase{"PowerInDouble", Misplaced::PowerInDouble},
                                         MisplacedCase{"QuotientInExtended", Misplaced::QuotientInExtended},
                                         MisplacedCase{"SumInExtended", Misplaced::SumInExtended}),
                         RowName<MisplacedCase>);

TEST(CashFlowMath, NpvRoundsTheSumAfterEveryYear)
{
    // 1 + 2^-53 is a tie that goes to the even 1, twice; summed in extended first, the two halves
    // would make 1 + 2^-52.
    DArray flow = Flow({1, 0x1p-53L, 0x1p-53L});
    EXPECT_EQ(NetPresentValue(flow, 3, 0), 1.0);
}

// --- Resizing the caller's array ----------------------------------------------------------

enum class Routine { Npv, Bracket, Bisect };

struct ResizeCase {
    std::string name;
    Routine routine;
    int32_t count;
    DArray flow;
    DArray expected;
};

class CallerArray : public testing::TestWithParam<ResizeCase> {};

TEST_P(CallerArray, IsBroughtToCountPlusOne)
{
    const auto& c = GetParam();
    DArray flow = c.flow;
    double low = 0.01;
    double high = 0.35;
    bool found = false;
    switch (c.routine) {
        case Routine::Npv:
            NetPresentValue(flow, c.count, 0.1);
            break;
        case Routine::Bracket:
            BracketRoot(flow, c.count, low, high, found);
            break;
        case Routine::Bisect:
            BisectRoot(flow, c.count, low, high, 1e-5);
            break;
    }
    EXPECT_EQ(flow, c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    CashFlowMath, CallerArray,
    testing::Values(ResizeCase{"NpvTooShort", Routine::Npv, 3, Flow({-100}), Flow({-100, 0, 0})},
                    ResizeCase{"NpvTooLong", Routine::Npv, 1, Flow({-100, 121}), Flow({-100})},
                    ResizeCase{"NpvCountMinusOne", Routine::Npv, -1, Flow({-100}), {}},
                    ResizeCase{"BracketTooShort", Routine::Bracket, 3, Flow({-100, 110}),
                               Flow({-100, 110, 0})},
                    ResizeCase{"BisectTooLong", Routine::Bisect, 2, Flow({-100, 110, 7}), Flow({-100, 110})}),
    RowName<ResizeCase>);

// --- BracketRoot ---------------------------------------------------------------------------

// 0.01 + 0.34 * 2.6^50: the high end after 50 widenings, each making the interval 2.6 times as
// wide.
const double kFarHighEnd = 0.01 + 0.34 * std::pow(2.6, 50);

struct BracketCase {
    std::string name;
    DArray flow;
    double low;
    double high;
    bool found;
    double expectedLow;
    double expectedHigh;
    double relativeError;  // of the expected ends
};

class Bracket : public testing::TestWithParam<BracketCase> {};

TEST_P(Bracket, WidensTheEndNearerZero)
{
    const auto& c = GetParam();
    DArray flow = c.flow;
    double low = c.low;
    double high = c.high;
    bool found = !c.found;
    BracketRoot(flow, Count(flow), low, high, found);
    EXPECT_EQ(found, c.found);
    EXPECT_NEAR(low, c.expectedLow, c.relativeError * std::fabs(c.expectedLow));
    EXPECT_NEAR(high, c.expectedHigh, c.relativeError * std::fabs(c.expectedHigh));
}

INSTANTIATE_TEST_SUITE_P(
    CashFlowMath, Bracket,
    testing::Values(
        BracketCase{"DefaultAlreadyBracketed", DefaultProjectFlow(), 0.01, 0.35, true, 0.01, 0.35, 0},
        // NPV -14.6 at 1 %, -56.0 at 35 %: the low end moves once, 0.01 - 1.6 * 0.34.
        BracketCase{"TenNinesLowEndOnce", Repeated(-100, 9, 10), 0.01, 0.35, true, -0.534, 0.35, 1e-15},
        // A zero NPV brackets nothing: the low end at 0 moves to 0 - 1.6 * 0.1.
        BracketCase{"ZeroAtLowEnd", Flow({-1, 1}), 0, 0.1, true, -0.16, 0.1, 1e-15},
        // NPV -5 at 0 and -0.125 at 3: the high end moves to 3 + 1.6 * 3. With the double 1.6 that
        // is exactly halfway between the doubles beside 7.8 and goes to the even one above; an
        // exact 1.6 would give the one below.
        BracketCase{"HighEndUsesDoubleFactor", Flow({1, -6}), 0, 3, true, 0, std::nextafter(7.8, 8.0), 0},
        // Equal magnitudes (here both zero) move the high end; moving the low end would fault.
        BracketCase{"ZeroFlowMovesHighEnd", Flow({0, 0}), 0.01, 0.35, false, 0.01, kFarHighEnd, 1e-12},
        BracketCase{"ThreeTensNeverBracketed", Flow({10, 10, 10}), 0.01, 0.35, false, 0.01, kFarHighEnd,
                    1e-12},
        // NPV -89.6 at 1 %, -72.1 at 35 %: only the high end moves.
        BracketCase{"NeverPaysBack", Repeated(-100, 1, 10), 0.01, 0.35, false, 0.01, kFarHighEnd, 1e-12}),
    RowName<BracketCase>);

// --- BisectRoot and InternalRateOfReturn ---------------------------------------------------

constexpr double kNoRate = std::numeric_limits<double>::quiet_NaN();

// The rate lies in [atLeast, atMost]; an atLeast of NaN expects no rate.
void ExpectRateWithin(double rate, double atLeast, double atMost)
{
    if (std::isnan(atLeast)) {
        EXPECT_TRUE(std::isnan(rate)) << rate;
        return;
    }
    EXPECT_GE(rate, atLeast);
    EXPECT_LE(rate, atMost);
}

struct BisectCase {
    std::string name;
    DArray flow;
    double low;
    double high;
    double tolerance;
    double atLeast;
    double atMost;
};

class Bisect : public testing::TestWithParam<BisectCase> {};

TEST_P(Bisect, ApproachesFromTheNegativeSide)
{
    const auto& c = GetParam();
    DArray flow = c.flow;
    ExpectRateWithin(BisectRoot(flow, Count(flow), c.low, c.high, c.tolerance), c.atLeast, c.atMost);
}

INSTANTIATE_TEST_SUITE_P(
    CashFlowMath, Bisect,
    testing::Values(
        // -1/(1+r) + 1/(1+r)^2 is 0 at r = 0: the first midpoint of [-0.5, 0.5] ends the search.
        BisectCase{"ZeroAtMidpoint", Flow({-1, 1}), -0.5, 0.5, 1e-5, 0, 0},
        // A zero at the low end starts from the high end; every midpoint of (0, 1] is negative,
        // so the estimate halves 17 times down to 2^-17, the first step below the tolerance.
        BisectCase{"ZeroAtLowEnd", Flow({-1, 1}), 0, 1, 1e-5, 0x1p-17, 0x1p-17},
        BisectCase{"SameSigns", Flow({10, 10}), 0.01, 0.35, 1e-5, kNoRate, 0},
        // From a width of 1 the 40th halving is the first step below 2^-39, and none is below 2^-40.
        BisectCase{"FortiethHalving", Flow({-100, 110}), 0, 1, 0x1p-39, 0.1 - 1e-14, 0.1 + 0x1p-40},
        BisectCase{"FortyHalvingsNotEnough", Flow({-100, 110}), 0, 1, 0x1p-40, kNoRate, 0}),
    RowName<BisectCase>);

struct IrrCase {
    std::string name;
    DArray flow;
    double atLeast;
    double atMost;
};

class Irr : public testing::TestWithParam<IrrCase> {};

TEST_P(Irr, LiesAtOrJustAboveTheRoot)
{
    DArray flow = GetParam().flow;
    ExpectRateWithin(InternalRateOfReturn(flow, Count(flow)), GetParam().atLeast, GetParam().atMost);
}

DArray InvestmentOnly()
{
    DArray flow = DefaultProjectFlow();
    flow.resize(7);
    return flow;
}

INSTANTIATE_TEST_SUITE_P(
    CashFlowMath, Irr,
    testing::Values(
        // Root 0.1; 16 halvings of 0.34 leave at most 0.34 / 2^16 above it.
        IrrCase{"TwoYearFlow", Flow({-100, 110}), std::nextafter(0.1, 1.0), 0.1 + 0.34 / 65536},
        // Root -0.01871166542 (bisection to 1e-15 by a hand script); 17 halvings of 0.884.
        IrrCase{"TenNines", Repeated(-100, 9, 10), -0.01871166543, -0.01871166542 + 0.884 / 131072},
        // Root 0.08626570938 (the same script); 16 halvings of 0.34 end near 0.0862686.
        IrrCase{"DefaultProject", DefaultProjectFlow(), 0.08626570938, 0.08626570939 + 0.34 / 65536},
        IrrCase{"ThreeTens", Flow({10, 10, 10}), kNoRate, 0},
        IrrCase{"NeverPaysBack", Repeated(-100, 1, 10), kNoRate, 0},
        IrrCase{"InvestmentOnly", InvestmentOnly(), kNoRate, 0},
        // Without a nonzero year the NPV is 0 at every rate, so every rate is a root and none is the
        // rate: the search would stop at the first midpoint of widened ends, halfway out.
        IrrCase{"CountZero", Flow({}), kNoRate, 0}, IrrCase{"AllYearsZero", Flow({0, 0, 0}), kNoRate, 0},
        // A capacity of 0 invests -0 M USD.
        IrrCase{"SignedZeros", Flow({-0.0L, -0.0L, 0}), kNoRate, 0},
        IrrCase{"ZeroYearsBesideOthers", Flow({0, -100, 0, 121}), std::nextafter(0.1, 1.0),
                0.1 + 0.34 / 65536}),
    RowName<IrrCase>);

// --- Failures ------------------------------------------------------------------------------

struct FailureCase {
    std::string name;
    std::function<void()> run;
    const char* message;
};

class Failure : public testing::TestWithParam<FailureCase> {};

TEST_P(Failure, ThrowsTheUsersMessage) { EXPECT_EQ(ErrorOf(GetParam().run), GetParam().message); }

constexpr int32_t kLastYear = std::numeric_limits<int32_t>::max();

void NpvOf(DArray flow, int32_t count, double rate) { NetPresentValue(flow, count, rate); }
void IrrOf(DArray flow, int32_t count) { InternalRateOfReturn(flow, count); }

INSTANTIATE_TEST_SUITE_P(
    CashFlowMath, Failure,
    testing::Values(
        FailureCase{"DiscountRateMinusOne", [] { DiscountValue(100, -1, 1); }, msg::kDivisionByZero},
        FailureCase{"DiscountRateBelowMinusOne", [] { DiscountValue(100, -2, 1); }, msg::kInvalidOperation},
        FailureCase{"DiscountPowerOverflow", [] { DiscountValue(1, 1e300, kLastYear); }, msg::kOverflow},
        // The power underflows to 0 silently; dividing by it is what faults.
        FailureCase{"DiscountPowerUnderflow", [] { DiscountValue(1, -0.9999999, kLastYear); },
                    msg::kDivisionByZero},
        FailureCase{"DiscountZeroByUnderflow", [] { DiscountValue(0, -0.9999999, kLastYear); },
                    msg::kInvalidOperation},
        // 1e300 / 0.1^100 = 1e400 fits 80 bits but not a double.
        FailureCase{"DiscountBeyondDouble", [] { DiscountValue(1e300, -0.9, 100); }, msg::kOverflow},
        FailureCase{"NpvRateMinusOne", [] { NpvOf(Flow({5}), 1, -1); }, msg::kDivisionByZero},
        FailureCase{"NpvYearBeyondDouble", [] { NpvOf(Flow({1e400L}), 1, 0.1); }, msg::kOverflow},
        // The sum of 2^-year settles within 60 years; the power 2^year overflows at year 16,384.
        FailureCase{"NpvPowerOverflowsLongAfterTheSumSettles", [] { NpvOf(DArray(20001, 1.0L), 20000, 1); },
                    msg::kOverflow},
        FailureCase{"NpvCountMinusTwo", [] { NpvOf(Flow({5}), -2, 0.1); }, msg::kRangeCheck},
        // The low end moves to -0.534 and then to about -1.948, below -100 %.
        FailureCase{"IrrLowEndBelowMinusOne",
                    [] {
                        IrrOf(Flow({-53, 75, -24}), 3);
                    },
                    msg::kInvalidOperation},
        FailureCase{"IrrCountMinusTwo",
                    [] {
                        IrrOf(Flow({-100, 110}), -2);
                    },
                    msg::kRangeCheck}),
    RowName<FailureCase>);

}  // namespace
}  // namespace ventaro
