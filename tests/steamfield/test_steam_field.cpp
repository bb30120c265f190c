// The steam field's decline, schedule, best campaign and input checks.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <numeric>

#include "BestCampaign.h"
#include "FieldDeliverability.h"
#include "SteamFieldSchedule.h"
#include "TestRows.h"
#include "WellCost.h"
#include "WellDecline.h"

namespace ventaro {
namespace {

using test::RowName;

// The 0.95 comes back as the average capacity factor when demand is met every year, and the 7 is
// the cost of a well in M USD, which the capital check below multiplies by.
SteamFieldProject Plant(long double capacityMW = 55, int32_t years = 30)
{
    return {capacityMW, 0.95L, years, 7};
}

// The exponent matters to the hyperbolic row only; the closed forms of the other two kinds do not
// contain it.
struct DeclineRow {
    std::string name;
    DeclineKind kind;
    long double exponent;
    long double expectedMW;  // q0 = 5 MW, D = 5 %/yr, 10 years into the decline
};

class WellDeclineTest : public ::testing::TestWithParam<DeclineRow> {};

TEST_P(WellDeclineTest, ClosedFormAfterTenYears)
{
    const DeclineRow& row = GetParam();
    // The last value is the plateau. At 0 the decline starts at once, so all ten years count as
    // declining.
    const DeclineCurve curve{row.kind, 5, 0.05L, row.exponent, 0};
    // The expected figures have four decimals, so the tolerance is half a unit of the last one:
    // 5·e^(−0.5) is 3.03265 and the row says 3.0327.
    EXPECT_NEAR(static_cast<double>(WellOutputMW(curve, 10)), static_cast<double>(row.expectedMW), 5e-5);
}

// One cohort of three wells in year 1 with a two-year plateau: in year 13 it is 12 years old,
// 10 of them declining, whatever way the field sums its cohorts.
TEST_P(WellDeclineTest, FieldSumFollowsTheCohortThroughItsPlateau)
{
    const DeclineRow& row = GetParam();
    FieldDeliverability field({row.kind, 5, 0.05L, row.exponent, 2}, 20);
    // The field has to be stepped into year 1 before wells are added to it. Add then returns the
    // deliverability with the new wells, 3 × 5 = 15 MW.
    field.NextYear();
    EXPECT_EQ(field.Add(3), 15);
    long double year3 = 0;
    long double year13 = 0;
    // Each NextYear call moves the field on by one year, so the years in between have to be
    // stepped through as well, though only two of them are looked at.
    for (int32_t year = 2; year <= 13; ++year) {
        const long double now = field.NextYear();
        if (year == 3) year3 = now;
        if (year == 13) year13 = now;
    }
    // In year 3 the wells are two years old and just at the end of their plateau, so nothing is
    // lost yet and the sum is exact.
    EXPECT_EQ(year3, 15);
    // Three wells carry three times the rounding allowed for one, 3 × 5e-5.
    EXPECT_NEAR(static_cast<double>(year13), static_cast<double>(3 * row.expectedMW), 1.5e-4);
}

// 5·e^(−0.5), 5 / 1.5, 5 / (1 + 0.5·0.05·10)^2.
INSTANTIATE_TEST_SUITE_P(Arps, WellDeclineTest,
                         ::testing::Values(DeclineRow{"exponential", DeclineKind::Exponential, 0.5L, 3.0327L},
                                           DeclineRow{"harmonic", DeclineKind::Harmonic, 0.5L, 3.3333L},
                                           DeclineRow{"hyperbolic_b_half", DeclineKind::Hyperbolic, 0.5L, 3.2000L}),
                         RowName<DeclineRow>);

struct MakeUpRow {
    std::string name;
    long double demandMW;
    long double rate;
    long double successRate;
};

class MakeUpRateTest : public ::testing::TestWithParam<MakeUpRow> {};

// At constant load a year takes 1 − e^(−D) of the field's deliverability (D·demand per year to
// first order), so holding demand drills demand·(1 − e^(−D)) / q0 / s wells a year in the long run.
// q0 = 1 MW keeps the whole-well overshoot small against the demand.
TEST_P(MakeUpRateTest, HoldingDemandDrillsTheDeclineRate)
{
    const MakeUpRow& row = GetParam();
    // The kind of decline is left at its default; the formula above holds for exponential decline.
    SteamFieldInputs inputs;
    inputs.wellOutputMW = 1;
    inputs.declineRate = row.rate;
    inputs.successRate = row.successRate;
    // Without a margin the first wells only just cover demand, so there is no spare output to use
    // up before make-up drilling starts.
    inputs.reserveMargin = 0;
    // Long enough for the average to settle, so that the first years and the rounding to whole
    // wells hardly count.
    const int32_t years = 2000;
    const SteamFieldSchedule schedule = RunSteamFieldSchedule(inputs, Plant(row.demandMW, years));
    const long double perYear = schedule.wellsDrilled / years;
    // For 1000 MW at 0.05 this is 1000 × 0.04877 = 48.8 wells a year. The first-order figure would
    // be 50, which is 2.5 % more, so the 1 % tolerance below tells the two apart.
    const long double expected = row.demandMW * (1 - std::exp(-row.rate)) / row.successRate;
    EXPECT_NEAR(static_cast<double>(perYear / expected), 1.0, 0.01);
    // Dry wells are the expected share of those drilled, not a random draw, so the same inputs
    // give the same count and it need not be whole.
    EXPECT_NEAR(static_cast<double>(schedule.dryWells), static_cast<double>(schedule.wellsDrilled * (1 - row.successRate)), 1e-6);
}

TEST(MakeUpRate, SmallDeclineIsTheContinuousRate)
{
    SteamFieldInputs inputs;
    inputs.wellOutputMW = 1;
    inputs.declineRate = 0.01L;
    inputs.reserveMargin = 0;
    // The success rate is left at its default, and the 10 wells below hold only if every well
    // produces. The exact rate is 1000 × (1 − e^(−0.01)) = 9.95, inside the tolerance of 0.1.
    const SteamFieldSchedule schedule = RunSteamFieldSchedule(inputs, Plant(1000, 2000));
    // D·demand / q0 = 10 wells a year.
    EXPECT_NEAR(static_cast<double>(schedule.wellsDrilled / 2000), 10.0, 0.1);
}

// In the last row only half the wells produce, so the rate doubles: 400 × 0.0769 = 30.8 productive
// wells need 61.5 drilled a year.
INSTANTIATE_TEST_SUITE_P(ConstantLoad, MakeUpRateTest,
                         ::testing::Values(MakeUpRow{"five_percent", 1000, 0.05L, 1},
                                           MakeUpRow{"fifteen_percent_at_170MW", 170, 0.15L, 1},
                                           MakeUpRow{"half_the_wells_dry", 400, 0.08L, 0.5L}),
                         RowName<MakeUpRow>);

struct HoldRow {
    std::string name;
    DeclineKind kind;
    int plateauYears;
    long double successRate;
    long double injectors;
};

class HoldScheduleTest : public ::testing::TestWithParam<HoldRow> {};

TEST_P(HoldScheduleTest, MeetsDemandEveryYearAndCostsEveryWell)
{
    const HoldRow& row = GetParam();
    // The policy, the well output and the reserve margin stay at their defaults; the 38 initial
    // wells below depend on 5 MW a well and a margin of 10 %.
    SteamFieldInputs inputs;
    inputs.decline = row.kind;
    inputs.declineRate = 0.12L;
    inputs.plateauYears = row.plateauYears;
    inputs.successRate = row.successRate;
    inputs.injectorsPerProducer = row.injectors;
    const SteamFieldSchedule schedule = RunSteamFieldSchedule(inputs, Plant(170, 40));
    EXPECT_TRUE(schedule.shortYears.empty());
    // The rows with success rates of 0.7 and 0.8 expect 38 as well, so the success rate does not
    // enter the initial count.
    EXPECT_EQ(schedule.initialWells, 38);  // ceil(170 × 1.1 / 5)
    long double wells = 0;
    for (const SteamFieldYear& year : schedule.years) {
        // The small relative allowance is for rounding in the sum over the wells; a real shortfall
        // would be far larger.
        EXPECT_GE(year.deliverabilityMW, 170 * (1 - 1e-9L)) << "year " << year.year;
        // Output is capped at demand, so it equals 170 exactly even when the field could deliver
        // more.
        EXPECT_EQ(year.outputMW, 170) << "year " << year.year;
        // Wells are drilled whole, also where the success rate makes the number needed a fraction.
        EXPECT_EQ(year.wellsDrilled, std::floor(year.wellsDrilled));
        EXPECT_LE(year.withoutMakeUpMW, year.deliverabilityMW);
        wells += year.wellsDrilled;
    }
    EXPECT_GT(wells, 0);
    // Sums of whole numbers of this size are exact, so no tolerance is needed.
    EXPECT_EQ(schedule.wellsDrilled, wells);
    // Injectors are charged on every make-up well drilled, dry ones included: with 0.5 injectors a
    // well costs 1.5 × 7 = 10.5 M USD. The initial wells are not part of this sum.
    EXPECT_NEAR(static_cast<double>(schedule.makeUpCapitalMUSD),
                static_cast<double>(wells * (1 + row.injectors) * 7), 1e-9);
    EXPECT_NEAR(static_cast<double>(schedule.averageCapacityFactor), 0.95, 1e-12);
}

INSTANTIATE_TEST_SUITE_P(Policies, HoldScheduleTest,
                         ::testing::Values(HoldRow{"exponential", DeclineKind::Exponential, 0, 1, 0},
                                           HoldRow{"exponential_plateau_dry_injectors", DeclineKind::Exponential, 3,
                                                   0.7L, 0.5L},
                                           HoldRow{"harmonic", DeclineKind::Harmonic, 0, 0.8L, 0},
                                           HoldRow{"hyperbolic_plateau", DeclineKind::Hyperbolic, 2, 1, 1}),
                         RowName<HoldRow>);

TEST(SteamFieldSchedule, CampaignsDrillOnlyInTheirYears)
{
    SteamFieldInputs inputs;
    inputs.policy = MakeUpPolicy::Campaigns;
    inputs.campaignYears = 4;
    const SteamFieldSchedule schedule = RunSteamFieldSchedule(inputs, Plant());
    for (const SteamFieldYear& year : schedule.years) {
        // Campaigns fall in years that are multiples of the interval, here 4, 8 and so on to 28. A
        // campaign has to bring the field back to demand in its own year.
        if (year.year % 4 != 0) {
            EXPECT_EQ(year.wellsDrilled, 0) << "year " << year.year;
        } else {
            EXPECT_FALSE(year.shortOfDemand) << "year " << year.year;
        }
    }
    EXPECT_FALSE(schedule.shortYears.empty());  // the plant derates between campaigns
}

// Demand the field cannot hold at one well a year: the short years are shown, the totals are what
// was drilled.
TEST(SteamFieldSchedule, RigLimitLeavesShortYears)
{
    SteamFieldInputs inputs;
    inputs.declineRate = 0.15L;
    // At 15 % a field holding 170 MW loses about 24 MW a year, and one 5 MW well cannot make that
    // up. The first 38 wells give 190 MW in year 1 but only about 164 in year 2, so drilling
    // starts in year 2.
    inputs.rigLimit = 1;
    const SteamFieldSchedule schedule = RunSteamFieldSchedule(inputs, Plant(170, 30));
    // With an empty list the loop below would check nothing, so the test stops here.
    ASSERT_FALSE(schedule.shortYears.empty());
    EXPECT_EQ(schedule.wellsDrilled, 29);  // one a year after the first, which the margin holds
    for (const int32_t year : schedule.shortYears) {
        // Years count from 1 and the vector from 0.
        const SteamFieldYear& shown = schedule.years[static_cast<std::size_t>(year - 1)];
        EXPECT_TRUE(shown.shortOfDemand);
        EXPECT_LT(shown.outputMW, 170);
    }
    EXPECT_LT(schedule.averageCapacityFactor, 0.95L);
}

struct CampaignRow {
    std::string name;
    long double wells;
    int32_t interval;
    int32_t years;
};

class BestCampaignTest : public ::testing::TestWithParam<CampaignRow> {};

TEST_P(BestCampaignTest, UniformScheduleGivesItsCampaignBack)
{
    const CampaignRow& row = GetParam();
    const CampaignMatch campaign{row.wells, row.interval};
    // A round trip: the campaign is laid out as wells by year, and the search has to find the same
    // two numbers from that list alone.
    const CampaignMatch best = BestUniformCampaign(CampaignWellsByYear(campaign, row.years));
    EXPECT_EQ(best.wellsPerCampaign, row.wells);
    EXPECT_EQ(best.yearsBetweenCampaigns, row.interval);
}

// The 40 and 25 years are not multiples of the intervals 7 and 3, so the match has to hold with
// years left over at the end.
INSTANTIATE_TEST_SUITE_P(ProjectTerms, BestCampaignTest,
                         ::testing::Values(CampaignRow{"two_every_five", 2, 5, 30},
                                           CampaignRow{"three_every_year", 3, 1, 30},
                                           CampaignRow{"one_every_seven", 1, 7, 40},
                                           CampaignRow{"four_every_three", 4, 3, 25}),
                         RowName<CampaignRow>);

// A hold schedule's best campaign at its own terms: the field the campaign leaves is simulated,
// so its short years are those of that campaign, not of the schedule.
TEST(BestCampaign, HoldScheduleMatchesAndNamesItsShortYears)
{
    SteamFieldInputs inputs;
    const SteamFieldSchedule schedule = RunSteamFieldSchedule(inputs, Plant());
    EXPECT_GE(schedule.bestCampaign.wellsPerCampaign, 1);
    EXPECT_GE(schedule.bestCampaign.yearsBetweenCampaigns, 1);
    // The list may be empty, in which case the loop passes. What is checked is that its entries
    // are years of the 30-year project, counted from 1.
    for (const int32_t year : schedule.bestCampaign.shortYears) {
        EXPECT_GE(year, 1);
        EXPECT_LE(year, 30);
    }
}

struct CostRow {
    std::string name;
    long double depthM;
    double expectedMUSD;  // the correlation's published figures
};

class WellCostTest : public ::testing::TestWithParam<CostRow> {};

TEST_P(WellCostTest, DepthCorrelation)
{
    SteamFieldInputs inputs;
    inputs.wellCost = WellCostSource::Depth;
    inputs.wellDepthM = GetParam().depthM;
    // The 7 is the project's own cost per well. With the depth source it must not come through, as
    // the expected 2.190 at 1000 m shows.
    const WellCost cost = WellCostOf(inputs, 7);
    // Half a unit of the third decimal, to which the expected figures are given.
    EXPECT_NEAR(static_cast<double>(cost.perWellMUSD), GetParam().expectedMUSD, 5e-4);
    EXPECT_NE(cost.basis.find("cost basis as published with the correlation"), std::string::npos);
}

// Cost grows faster than depth: four times the 1000 m figure would be 8.76, while the row for 4000
// m has 10.243.
INSTANTIATE_TEST_SUITE_P(Depths, WellCostTest,
                         ::testing::Values(CostRow{"m1000", 1000, 2.190}, CostRow{"m2000", 2000, 4.311},
                                           CostRow{"m3000", 3000, 6.995}, CostRow{"m4000", 4000, 10.243}),
                         RowName<CostRow>);

// Each change is made to default settings, so the field it touches is the one the message has to
// name.
struct BadInputRow {
    std::string name;
    std::function<void(SteamFieldSettings&)> change;
    std::string message;
};

class BadInputTest : public ::testing::TestWithParam<BadInputRow> {};

TEST_P(BadInputTest, RefusedByName)
{
    SteamFieldSettings settings;
    GetParam().change(settings);
    try {
        ReadSteamFieldInputs(settings);
        // Reached only if nothing was thrown. FAIL records the failure and returns from the test;
        // it does not go through the catch below.
        FAIL() << "accepted";
    } catch (const SteamFieldError& error) {
        EXPECT_EQ(error.what(), GetParam().message);
    }
}

// Messages quote the text as typed and state the range with its open and closed ends: a decline of
// 0 is allowed and 1 is not, while a success rate of 1 is allowed and 0 is not.
INSTANTIATE_TEST_SUITE_P(
    Fields, BadInputTest,
    ::testing::Values(
        BadInputRow{"no_output", [](SteamFieldSettings& s) { s.wellOutputMW = "0"; },
                    "wellOutputMW must be a number above 0 (MW per well), not \"0\""},
        BadInputRow{"decline_of_one", [](SteamFieldSettings& s) { s.declineRate = "1"; },
                    "declineRate must be a fraction per year from 0 and below 1 (0.05 = 5 %), not \"1\""},
        BadInputRow{"negative_decline", [](SteamFieldSettings& s) { s.declineRate = "-0.01"; },
                    "declineRate must be a fraction per year from 0 and below 1 (0.05 = 5 %), not \"-0.01\""},
        BadInputRow{"exponent_of_one",
                    [](SteamFieldSettings& s) {
                        // The exponent is checked only for hyperbolic decline, so the kind has to
                        // be set too. An exponent of 1 would be the harmonic curve, which is a
                        // kind of its own.
                        s.decline = DeclineKind::Hyperbolic;
                        s.declineExponent = "1";
                    },
                    "declineExponent must be a number above 0 and below 1, not \"1\""},
        BadInputRow{"no_success", [](SteamFieldSettings& s) { s.successRate = "0"; },
                    "successRate must be a fraction above 0 and at most 1, not \"0\""},
        BadInputRow{"success_above_one", [](SteamFieldSettings& s) { s.successRate = "1.2"; },
                    "successRate must be a fraction above 0 and at most 1, not \"1.2\""},
        BadInputRow{"no_depth",
                    [](SteamFieldSettings& s) {
                        // The depth is read only when the cost comes from it, so the source must
                        // be switched for the bad depth to be noticed.
                        s.wellCost = WellCostSource::Depth;
                        s.wellDepthM = "-5";
                    },
                    "wellDepthM must be a depth above 0 (m), not \"-5\""},
        BadInputRow{"rig_limit_zero", [](SteamFieldSettings& s) { s.rigLimit = "0"; },
                    "rigLimit must be empty (no limit) or a whole number of wells a year from 1, not \"0\""},
        BadInputRow{"output_no_number", [](SteamFieldSettings& s) { s.wellOutputMW = "five"; },
                    "wellOutputMW must be a number above 0 (MW per well), not \"five\""},
        BadInputRow{"half_a_well", [](SteamFieldSettings& s) { s.initialWells = "2.5"; },
                    "initialWells must be empty or a whole number of wells from 0, not \"2.5\""}),
    RowName<BadInputRow>);

TEST(BadInput, UnusedFieldsAreNotChecked)
{
    // Relies on the defaults being exponential decline, the project's well cost and holding
    // demand. If one of them changed, its field below would be in use and refused.
    SteamFieldSettings settings;
    settings.declineExponent = "2";  // exponential decline has no exponent
    settings.wellDepthM = "";        // the project's cost needs no depth
    settings.campaignYears = "0";    // holding demand has no campaigns
    EXPECT_NO_THROW(ReadSteamFieldInputs(settings));
}

}  // namespace
}  // namespace ventaro
