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

// The values are positional, and the tests below rely on them: 0.95 is the capacity factor when
// demand is met, 7 the cost of a well in MUSD, and 6 the years between a commercial year and its
// project year.
SteamFieldProject Plant(long double capacityMW = 55, int32_t years = 30)
{
    return {capacityMW, 0.95L, years, 7, 6};
}

struct DeclineRow {
    std::string name;
    DeclineKind kind;
    // The exponent matters for the hyperbolic row alone; the expected values of the other two are
    // worked out without it.
    long double exponent;
    long double expectedMW;  // q0 = 5 MW, D = 5 %/yr, 10 years into the decline
};

class WellDeclineTest : public ::testing::TestWithParam<DeclineRow> {};

TEST_P(WellDeclineTest, ClosedFormAfterTenYears)
{
    const DeclineRow& row = GetParam();
    // The last value is the plateau in years. With 0 the decline starts at once, so age 10 means
    // ten years of decline.
    const DeclineCurve curve{row.kind, 5, 0.05L, row.exponent, 0};
    // The expected values are rounded to four decimals, so the tolerance is half a unit in the
    // fourth.
    EXPECT_NEAR(static_cast<double>(WellOutputMW(curve, 10)), static_cast<double>(row.expectedMW), 5e-5);
}

// One cohort of three wells in year 1 with a two-year plateau: in year 13 it is 12 years old,
// 10 of them declining, whatever way the field sums its cohorts.
TEST_P(WellDeclineTest, FieldSumFollowsTheCohortThroughItsPlateau)
{
    const DeclineRow& row = GetParam();
    const DeclineCurve curve{row.kind, 5, 0.05L, row.exponent, 2};
    // The table must reach the oldest age the test needs, which is 12 in year 13.
    const std::vector<long double> table = OutputByAge(curve, 20);
    FieldDeliverability field(curve, table);
    // NextYear opens year 1, and wells are added to the year that is open. Add returns the field
    // with the new wells in it, 3 × 5 = 15 MW, so the loop below starts at year 2.
    field.NextYear();
    EXPECT_EQ(field.Add(3), 15);
    long double year3 = 0;
    long double year13 = 0;
    for (int32_t year = 2; year <= 13; ++year) {
        // Each call ages the cohort by one year before returning the field's output. In year 3 the
        // wells are two years old and still on the plateau, so all 15 MW remain.
        const long double now = field.NextYear();
        if (year == 3) year3 = now;
        if (year == 13) year13 = now;
    }
    EXPECT_EQ(year3, 15);
    // Three wells carry three times the rounding of one expected value, hence 3 × 5e-5.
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
    SteamFieldInputs inputs;
    inputs.wellOutputMW = 1;
    inputs.declineRate = row.rate;
    inputs.successRate = row.successRate;
    // With no margin the field is held at the demand itself; a margin would scale the number of
    // wells above the formula.
    inputs.reserveMargin = 0;
    // Over so long a term the start and the rounding up to whole wells average out to within the 1
    // % allowed below.
    const int32_t years = 2000;
    const SteamFieldSchedule schedule = RunSteamFieldSchedule(inputs, Plant(row.demandMW, years));
    // The count leaves out the initial wells, which the schedule reports separately, so it can be
    // divided by the years directly.
    const long double perYear = schedule.wellsDrilled / years;
    // For five_percent this is 1000 × (1 − e^(−0.05)) ≈ 48.8 wells a year, a little below the
    // first-order 50. For half_the_wells_dry it is 400 × 0.0769 / 0.5 ≈ 61.5. The output of 1 MW
    // per well drops out of the formula.
    const long double expected = row.demandMW * (1 - std::exp(-row.rate)) / row.successRate;
    EXPECT_NEAR(static_cast<double>(perYear / expected), 1.0, 0.01);
    // Dry wells are the expected share of those drilled, not a random draw, so the count can be a
    // fraction.
    EXPECT_NEAR(static_cast<double>(schedule.dryWells), static_cast<double>(schedule.wellsDrilled * (1 - row.successRate)), 1e-6);
}

TEST(MakeUpRate, SmallDeclineIsTheContinuousRate)
{
    SteamFieldInputs inputs;
    inputs.wellOutputMW = 1;
    // At 1 % a year the exact rate is 1000 × (1 − e^(−0.01)) ≈ 9.95 wells, which lies within the
    // tolerance around the first-order 10.
    inputs.declineRate = 0.01L;
    inputs.reserveMargin = 0;
    const SteamFieldSchedule schedule = RunSteamFieldSchedule(inputs, Plant(1000, 2000));
    // D·demand / q0 = 10 wells a year.
    EXPECT_NEAR(static_cast<double>(schedule.wellsDrilled / 2000), 10.0, 0.1);
}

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
    SteamFieldInputs inputs;
    inputs.decline = row.kind;
    inputs.declineRate = 0.12L;
    inputs.plateauYears = row.plateauYears;
    inputs.successRate = row.successRate;
    inputs.injectorsPerProducer = row.injectors;
    const SteamFieldSchedule schedule = RunSteamFieldSchedule(inputs, Plant(170, 40));
    EXPECT_TRUE(schedule.shortYears.empty());
    // The success rate plays no part here: the rows with 0.7 and 0.8 start with 38 wells as well.
    EXPECT_EQ(schedule.initialWells, 38);  // ceil(170 × 1.1 / 5)
    long double wells = 0;
    for (const SteamFieldYear& year : schedule.years) {
        // The reserve margin is held, not only the demand.
        EXPECT_GE(year.deliverabilityMW, 170 * 1.1L * (1 - 1e-9L)) << "year " << year.year;
        // The offset is the last value of Plant, so the first commercial year is project year 7.
        EXPECT_EQ(year.projectYear, year.year + 6);
        // Output is capped at the plant's capacity, although the field holds at least 187 MW.
        EXPECT_EQ(year.outputMW, 170) << "year " << year.year;
        // Wells are drilled whole even when the success rate makes the productive part a fraction.
        EXPECT_EQ(year.wellsDrilled, std::floor(year.wellsDrilled));
        // Make-up wells can only add to the field. The two figures are equal until the first of
        // them is drilled.
        EXPECT_LE(year.withoutMakeUpMW, year.deliverabilityMW);
        wells += year.wellsDrilled;
    }
    // Rules out an empty pass, since with no wells the totals below would match at zero.
    EXPECT_GT(wells, 0);
    EXPECT_EQ(schedule.wellsDrilled, wells);
    // Every well drilled is paid for, dry or not, and injectors are added in proportion. With 0.5
    // injectors per producer, ten wells cost 10 × 1.5 × 7 = 105 MUSD.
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
        // Campaigns fall in the commercial years that divide by the interval: 4, 8 and so on up to
        // 28 in a term of 30.
        if (year.year % 4 != 0) {
            EXPECT_EQ(year.wellsDrilled, 0) << "year " << year.year;
        } else {
            // The wells of a campaign count in the year they are drilled, so that year already
            // meets the demand.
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
    // Holding 170 MW would take about 170 × (1 − e^(−0.15)) / 5 ≈ 4.7 productive wells a year, so
    // one a year falls behind.
    inputs.rigLimit = 1;
    const SteamFieldSchedule schedule = RunSteamFieldSchedule(inputs, Plant(170, 30));
    // The loop below would check nothing on an empty list.
    ASSERT_FALSE(schedule.shortYears.empty());
    // The 38 initial wells give 190 MW, which covers the 187 MW with margin, so year 1 needs no
    // well and the other 29 years take one each.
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
    // The campaign is spread into wells per year and then recovered from those alone. It matches
    // its own schedule perfectly, so the search must return exactly these terms.
    const CampaignMatch best = BestUniformCampaign(CampaignWellsByYear(campaign, row.years));
    EXPECT_EQ(best.wellsPerCampaign, row.wells);
    EXPECT_EQ(best.yearsBetweenCampaigns, row.interval);
}

// Forty years is no multiple of 7, nor 25 of 3, so terms that end partway through an interval are
// covered too.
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
    // The hold schedule may have no short years while its closest campaign does. The list may also
    // be empty; what is checked is that each year named lies within the 30-year term.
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
    // The 7 is the project's own cost per well. With the depth as source it must not show up in
    // the result, which follows the depth instead.
    const WellCost cost = WellCostOf(inputs, 7);
    // The expected figures have three decimals, so the tolerance is half a unit in the third.
    EXPECT_NEAR(static_cast<double>(cost.perWellMUSD), GetParam().expectedMUSD, 5e-4);
    EXPECT_NE(cost.basis.find("cost basis as published with the correlation"), std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(Depths, WellCostTest,
                         ::testing::Values(CostRow{"m1000", 1000, 2.190}, CostRow{"m2000", 2000, 4.311},
                                           CostRow{"m3000", 3000, 6.995}, CostRow{"m4000", 4000, 10.243}),
                         RowName<CostRow>);

struct BadInputRow {
    std::string name;
    std::function<void(SteamFieldSettings&)> change;
    std::string message;
};

class BadInputTest : public ::testing::TestWithParam<BadInputRow> {};

TEST_P(BadInputTest, RefusedByName)
{
    SteamFieldSettings settings;
    // The change is applied to default settings, which are accepted as they stand, so each refusal
    // comes from the row's own edit.
    GetParam().change(settings);
    try {
        ReadSteamFieldInputs(settings);
        // Reached when nothing was thrown. The exception is caught by hand because its whole text
        // is compared, not just its type.
        FAIL() << "accepted";
    } catch (const SteamFieldError& error) {
        EXPECT_EQ(error.what(), GetParam().message);
    }
}

// The rows sit on or just past the limits. A decline rate of 0 is allowed but 1 is not, whereas a
// success rate of 1 is allowed and 0 is not.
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
                        // The exponent is checked for hyperbolic decline; without this line the
                        // bad value would be accepted and the row would fail.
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
                        // The depth is checked when it is the source of the cost, so the row has
                        // to select that source as well.
                        s.wellCost = WellCostSource::Depth;
                        s.wellDepthM = "-5";
                    },
                    "wellDepthM must be a depth above 0 (m), not \"-5\""},
        BadInputRow{"rig_limit_zero", [](SteamFieldSettings& s) { s.rigLimit = "0"; },
                    "rigLimit must be empty (no limit) or a whole number of wells a year from 1, not \"0\""},
        BadInputRow{"output_no_number", [](SteamFieldSettings& s) { s.wellOutputMW = "five"; },
                    "wellOutputMW must be a number above 0 (MW per well), not \"five\""},
        BadInputRow{"half_a_well", [](SteamFieldSettings& s) { s.initialWells = "2.5"; },
                    "initialWells must be empty or a whole number of wells from 0, not \"2.5\""},
        // Beyond int: a cast before the range check wrapped these to a negative plateau.
        BadInputRow{"plateau_beyond_int", [](SteamFieldSettings& s) { s.plateauYears = "2147483648"; },
                    "plateauYears must be a whole number of years from 0 to 1000, not \"2147483648\""},
        BadInputRow{"plateau_far_beyond_int", [](SteamFieldSettings& s) { s.plateauYears = "99999999999"; },
                    "plateauYears must be a whole number of years from 0 to 1000, not \"99999999999\""}),
    RowName<BadInputRow>);

// Which fields are checked depends on the choices made in the others, so text left in a field that
// is not in use does not block the run.
TEST(BadInput, UnusedFieldsAreNotChecked)
{
    SteamFieldSettings settings;
    settings.declineExponent = "2";  // exponential decline has no exponent
    settings.wellDepthM = "";        // the project's cost needs no depth
    settings.campaignYears = "0";    // holding demand has no campaigns
    EXPECT_NO_THROW(ReadSteamFieldInputs(settings));
}

struct SumsRow {
    std::string name;
    // The project can be changed as well as the inputs, since one row needs its own capacity and
    // term.
    std::function<void(SteamFieldInputs&, SteamFieldProject&)> change;
};

class BoundedSumsTest : public ::testing::TestWithParam<SumsRow> {};

// The double sums with their bound drill the same wells in every year as the exact 80-bit cohort
// sums, and so give the same totals to the last bit; the deliverability itself agrees to rounding.
TEST_P(BoundedSumsTest, SameWellsAndTotalsAsTheExactSums)
{
    SteamFieldInputs inputs;
    SteamFieldProject project = Plant(170, 2000);
    GetParam().change(inputs, project);
    // The two runs differ in the way the field is summed and in nothing else.
    const SteamFieldSchedule bounded = RunSteamFieldSchedule(inputs, project, FieldSums::Bounded);
    const SteamFieldSchedule exact = RunSteamFieldSchedule(inputs, project, FieldSums::Exact);
    ASSERT_EQ(bounded.years.size(), exact.years.size());
    for (std::size_t i = 0; i < exact.years.size(); ++i) {
        const SteamFieldYear& b = bounded.years[i];
        const SteamFieldYear& e = exact.years[i];
        // Stops at the first difference: once the wells differ, the two fields drift apart and
        // later years would report only the consequences.
        ASSERT_EQ(b.wellsDrilled, e.wellsDrilled) << "year " << e.year;
        ASSERT_EQ(b.shortOfDemand, e.shortOfDemand) << "year " << e.year;
        // Exact even in short years, although the deliverabilities agree only to rounding, because
        // the output of a short year is taken from the exact sum.
        ASSERT_EQ(b.outputMW, e.outputMW) << "year " << e.year;
        ASSERT_EQ(b.energyMWh, e.energyMWh) << "year " << e.year;
        // A ratio makes the tolerance relative, so a field that has declined to a small remainder
        // is held to the same precision as a full one.
        ASSERT_NEAR(static_cast<double>(b.deliverabilityMW / e.deliverabilityMW), 1.0, 1e-12) << "year " << e.year;
    }
    EXPECT_EQ(bounded.wellsDrilled, exact.wellsDrilled);
    EXPECT_EQ(bounded.dryWells, exact.dryWells);
    EXPECT_EQ(bounded.injectionWells, exact.injectionWells);
    EXPECT_EQ(bounded.makeUpCapitalMUSD, exact.makeUpCapitalMUSD);
    EXPECT_EQ(bounded.averageCapacityFactor, exact.averageCapacityFactor);
    EXPECT_EQ(bounded.shortYears, exact.shortYears);
    // The same checks run on the closest campaign and on the one that is never short.
    for (const auto& [b, e] : {std::pair(bounded.bestCampaign, exact.bestCampaign),
                               std::pair(bounded.neverShort, exact.neverShort)}) {
        EXPECT_EQ(b.wellsPerCampaign, e.wellsPerCampaign);
        EXPECT_EQ(b.yearsBetweenCampaigns, e.yearsBetweenCampaigns);
        EXPECT_EQ(b.shortYears, e.shortYears);
        // The tolerance scales with the exact figure. Where that is 0, as for a campaign with no
        // short years, the bounded figure must be 0 too.
        EXPECT_NEAR(static_cast<double>(b.energyShortMWh), static_cast<double>(e.energyShortMWh),
                    1e-9 * static_cast<double>(e.energyShortMWh));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Fields, BoundedSumsTest,
    ::testing::Values(
        SumsRow{"hyperbolic_hold", [](SteamFieldInputs& in, SteamFieldProject&) { in.decline = DeclineKind::Hyperbolic; }},
        SumsRow{"harmonic_dry_injectors_rig_limited",
                [](SteamFieldInputs& in, SteamFieldProject&) {
                    in.decline = DeclineKind::Harmonic;
                    in.declineRate = 0.12L;
                    in.successRate = 0.7L;
                    in.injectorsPerProducer = 0.5L;
                    in.rigLimit = 3;  // short years: their output is the exact deliverability
                }},
        SumsRow{"hyperbolic_plateau_campaigns",
                [](SteamFieldInputs& in, SteamFieldProject&) {
                    in.decline = DeclineKind::Hyperbolic;
                    in.declineExponent = 0.3L;
                    in.plateauYears = 4;
                    in.policy = MakeUpPolicy::Campaigns;
                    in.campaignYears = 2;
                }},
        SumsRow{"harmonic_no_make_up",
                [](SteamFieldInputs& in, SteamFieldProject&) {
                    in.decline = DeclineKind::Harmonic;
                    // Without make-up wells the initial cohort declines alone through all 2000
                    // years.
                    in.policy = MakeUpPolicy::None;
                }},
        // One well a year at exactly 1 MW on a long plateau: every sum is a whole number, each
        // ceiling and the demand itself are met exactly, so every year past the 64th sits on the
        // edge that the bound cannot settle.
        SumsRow{"whole_megawatts_on_the_edge",
                [](SteamFieldInputs& in, SteamFieldProject& project) {
                    in.decline = DeclineKind::Hyperbolic;
                    in.wellOutputMW = 1;
                    // The field starts empty and gains 1 MW with each well, so it works its way up
                    // to the 100 MW demand in whole megawatts.
                    in.initialWells = 0;
                    in.reserveMargin = 0;
                    in.plateauYears = 1000;
                    in.rigLimit = 1;
                    project.capacityMW = 100;
                    // The term is shorter than the plateau of 1000 years, so no well starts to
                    // decline and the sums stay whole.
                    project.commercialYears = 300;
                }},
        SumsRow{"exponential_hold", [](SteamFieldInputs&, SteamFieldProject&) {}}),
    RowName<SumsRow>);

struct NeverShortRow {
    std::string name;
    std::function<void(SteamFieldInputs&)> change;
    int32_t years;
};

class NeverShortTest : public ::testing::TestWithParam<NeverShortRow> {};

// The campaign is never short, one well fewer per campaign is, and no interval never short takes
// fewer wells over the project: checked against every interval's least campaign found on the field.
TEST_P(NeverShortTest, FewestWellsOverTheProject)
{
    SteamFieldInputs inputs;
    GetParam().change(inputs);
    const SteamFieldProject project = Plant(170, GetParam().years);
    const SteamFieldSchedule schedule = RunSteamFieldSchedule(inputs, project);
    const UniformCampaign& found = schedule.neverShort;
    // An interval below 1 would mean that no campaign was found, and the runs below need a real
    // one.
    ASSERT_GE(found.yearsBetweenCampaigns, 1);
    EXPECT_TRUE(found.shortYears.empty());
    EXPECT_EQ(found.energyShortMWh, 0);
    // The campaign is run again on the field, so the result does not rest on the list the search
    // reported.
    EXPECT_TRUE(RunUniformCampaign(inputs, project, found.wellsPerCampaign, found.yearsBetweenCampaigns).shortYears.empty());
    // Shows that the size is the least for this interval: one well fewer must leave at least one
    // short year.
    EXPECT_FALSE(
        RunUniformCampaign(inputs, project, found.wellsPerCampaign - 1, found.yearsBetweenCampaigns).shortYears.empty());
    // The total for the term is the wells of one campaign times the campaigns charged in it.
    const long double foundWells = found.wellsPerCampaign * ChargedCampaigns(project.commercialYears, found.yearsBetweenCampaigns);
    for (int32_t interval = 1; interval <= project.commercialYears; ++interval) {
        const int32_t campaigns = ChargedCampaigns(project.commercialYears, interval);
        // With no campaign charged the total stays 0 whatever the size, and the loop below would
        // never end.
        if (campaigns < 1) continue;
        // Tries every size that would cost fewer wells in total. If the campaign found takes 60
        // wells and this interval has 5 campaigns, sizes 0 to 11 must all fall short; 12 would
        // tie, and a tie is allowed.
        for (long double wells = 0; wells * campaigns < foundWells; ++wells)
            EXPECT_FALSE(RunUniformCampaign(inputs, project, wells, interval).shortYears.empty())
                << wells << " wells every " << interval << " years";
    }
    // The closest campaign names what its short years miss: the demand less the output.
    const UniformCampaign& closest = schedule.bestCampaign;
    // Holds both ways: a short year always misses some energy, and missing energy always has a
    // short year behind it.
    EXPECT_EQ(closest.shortYears.empty(), closest.energyShortMWh == 0);
    EXPECT_GE(closest.energyShortShare, 0);
    EXPECT_LT(closest.energyShortShare, 1);
}

INSTANTIATE_TEST_SUITE_P(
    Fields, NeverShortTest,
    ::testing::Values(NeverShortRow{"exponential_30", [](SteamFieldInputs&) {}, 30},
                      NeverShortRow{"hyperbolic_fast_decline_40",
                                    [](SteamFieldInputs& in) {
                                        in.decline = DeclineKind::Hyperbolic;
                                        in.declineRate = 0.15L;
                                    },
                                    40},
                      NeverShortRow{"plateau_dry_wells_25",
                                    [](SteamFieldInputs& in) {
                                        in.plateauYears = 5;
                                        in.successRate = 0.6L;
                                    },
                                    25}),
    RowName<NeverShortRow>);

struct OverflowRow {
    std::string name;
    std::function<void(SteamFieldSettings&)> change;
    std::string named;  // the inputs the message names
};

class OverflowTest : public ::testing::TestWithParam<OverflowRow> {};

// Inputs that pass their own checks but give figures no double holds: refused, naming them.
TEST_P(OverflowTest, FiguresBeyondRangeNameTheirInputs)
{
    SteamFieldSettings settings;
    GetParam().change(settings);
    try {
        // The refusal may come from reading the inputs or from the run itself; the test accepts
        // either, as long as it is a SteamFieldError.
        RunSteamFieldSchedule(ReadSteamFieldInputs(settings), Plant());
        FAIL() << "accepted";
    } catch (const SteamFieldError& error) {
        // Searching backwards from position 0 can match only at the start, so the message must
        // begin with the inputs it names.
        EXPECT_EQ(std::string(error.what()).rfind(GetParam().named, 0), 0u) << error.what();
        EXPECT_NE(std::string(error.what()).find("beyond the range"), std::string::npos) << error.what();
    }
}

// The values themselves fit a double, whose limit is about 1.8e308; what is derived from them does
// not. An injector ratio of 1e308 at 7 MUSD a well gives 7e308, and 1e308 initial wells of 5 MW
// give 5e308 MW.
INSTANTIATE_TEST_SUITE_P(
    Inputs, OverflowTest,
    ::testing::Values(OverflowRow{"depth_1e300",
                                  [](SteamFieldSettings& s) {
                                      s.wellCost = WellCostSource::Depth;
                                      s.wellDepthM = "1e300";
                                  },
                                  "wellDepthM and costCoefficients"},
                      OverflowRow{"depth_1e160",
                                  [](SteamFieldSettings& s) {
                                      s.wellCost = WellCostSource::Depth;
                                      // This depth is far inside the range of a double, so it is
                                      // the cost worked out from it that is refused.
                                      s.wellDepthM = "1e160";
                                  },
                                  "wellDepthM and costCoefficients"},
                      OverflowRow{"coefficient_a_1e308",
                                  [](SteamFieldSettings& s) {
                                      s.wellCost = WellCostSource::Depth;
                                      s.costCoefficients[0] = "1e308";
                                  },
                                  "wellDepthM and costCoefficients"},
                      OverflowRow{"injectors_1e308", [](SteamFieldSettings& s) { s.injectorsPerProducer = "1e308"; },
                                  "injectorsPerProducer"},
                      OverflowRow{"initial_wells_1e308", [](SteamFieldSettings& s) { s.initialWells = "1e308"; },
                                  "initialWells and wellOutputMW"},
                      OverflowRow{"tiny_well_output", [](SteamFieldSettings& s) { s.wellOutputMW = "1e-310"; },
                                  "wellOutputMW and reserveMargin"},
                      OverflowRow{"tiny_well_output_given_wells",
                                  [](SteamFieldSettings& s) {
                                      // Covering 55 MW plus the margin with wells this small would
                                      // take about 60.5 / 1e-310 ≈ 6e311 of them.
                                      s.wellOutputMW = "1e-310";
                                      // Giving the initial wells skips the count that overflows in
                                      // the row above. The make-up count overflows instead, and so
                                      // the message names the success rate rather than the margin.
                                      s.initialWells = "10";
                                  },
                                  "wellOutputMW and successRate"}),
    RowName<OverflowRow>);

}  // namespace
}  // namespace ventaro
