// The project's yearly parts with the steam field's make-up cost and energy.
#include <gtest/gtest.h>

#include <functional>

#include "Scenario.h"
#include "SteamFieldParts.h"
#include "SteamFieldRun.h"
#include "SteamFieldValue.h"
#include "TestRows.h"

namespace ventaro {
namespace {

struct PartsRow {
    std::string name;
    const char* rigLimit;  // "": none
};

class SteamFieldPartsTest : public ::testing::TestWithParam<PartsRow> {};

TEST_P(SteamFieldPartsTest, MakeUpAndEnergyFollowTheScheduleTheRestTheProject)
{
    ProjectDocument document = DefaultProject();
    document.steamField.declineRate = "0.15";
    document.steamField.rigLimit = GetParam().rigLimit;
    const ScenarioResult result = RunScenario(document);
    ASSERT_TRUE(result.ok()) << result.error;
    const YearlyParts project = ProjectYearlyParts(result.state);
    const SteamFieldSchedule schedule = *RunSteamField(document).schedule;
    const YearlyParts parts = WithSteamFieldSchedule(project, schedule, result.state.Duration);

    long double makeUp = 0;
    for (int32_t year = 1; year <= parts.years; ++year) {
        EXPECT_EQ(parts.investmentMUSD[year], project.investmentMUSD[year]);
        EXPECT_EQ(parts.omCostMUSD[year], project.omCostMUSD[year]);
        makeUp += parts.makeUpMUSD[year];
    }
    EXPECT_EQ(makeUp, schedule.makeUpCapitalMUSD);
    for (const SteamFieldYear& year : schedule.years) {
        const int32_t at = result.state.Duration + year.year;
        // The project's energy is the full output's: the same product, in kWh.
        if (!year.shortOfDemand)
            EXPECT_NEAR(static_cast<double>(parts.energyKWh[at] / project.energyKWh[at]), 1.0, 1e-12);
        else
            EXPECT_LT(parts.energyKWh[at], project.energyKWh[at]);
    }
}

INSTANTIATE_TEST_SUITE_P(SteamField, SteamFieldPartsTest,
                         ::testing::Values(PartsRow{"HoldMeetsDemand", ""}, PartsRow{"RigLimitLeavesShortYears", "1"}),
                         test::RowName<PartsRow>);

// A steam field whose schedule is itself the project's uniform campaign: its figures are the
// uniform campaign's. Not to the bit: the model rounds the revenue, the O&M cost and their
// difference to doubles before it charges the campaigns, the rebuilt flow keeps 80 bits.
struct SameRow {
    std::string name;
    std::function<void(ProjectDocument&)> change;
    // The schedule's figures for the result; empty: from the document's own steam field.
    std::function<ScheduleValue(const ScenarioResult&)> schedule;
};

class ScheduleOfTheUniformCampaign : public ::testing::TestWithParam<SameRow> {};

// The project's own campaigns and full output, year by year, as a schedule.
ScheduleValue CampaignsAsSchedule(const ScenarioResult& result)
{
    const ProjectState& state = result.state;
    const YearlyParts project = ProjectYearlyParts(state);
    SteamFieldSchedule schedule;
    for (int32_t year = 1; year <= state.CommercialPeriod; ++year) {
        SteamFieldYear entry;
        entry.year = year;
        entry.makeUpCostMUSD = project.makeUpMUSD[state.Duration + year];
        entry.energyMWh = AnnualEnergyKWh(state) / 1000;
        schedule.years.push_back(entry);
    }
    const DArray factors = DiscountFactors(result.value.discountRate, result.value.discounting, state.TotalYears);
    return ComputeScheduleValue(WithSteamFieldSchedule(project, schedule, state.Duration), state, factors,
                                result.value.discounting);
}

TEST_P(ScheduleOfTheUniformCampaign, GivesTheUniformFigures)
{
    ProjectDocument document = DefaultProject();
    document.steamField.useSchedule = true;
    GetParam().change(document);
    const ScenarioResult result = RunScenarioWithSchedule(document);
    ASSERT_TRUE(result.ok()) << result.error;
    ASSERT_TRUE(result.value.schedule);
    const ScheduleValue schedule = GetParam().schedule ? GetParam().schedule(result) : *result.value.schedule;
    const ValueMetrics& uniform = result.value;
    const auto near = [](double expected) { return 1e-12 * std::max(1.0, std::abs(expected)); };
    EXPECT_NEAR(schedule.lcoeUSDPerKWh, uniform.lcoeUSDPerKWh, near(uniform.lcoeUSDPerKWh));
    EXPECT_NEAR(schedule.breakEvenPriceUSDPerKWh, uniform.breakEvenPriceUSDPerKWh,
                near(uniform.breakEvenPriceUSDPerKWh));
    EXPECT_NEAR(schedule.project.npvMUSD, uniform.project.npvMUSD, near(uniform.project.npvMUSD));
    EXPECT_NEAR(schedule.project.paybackYears, uniform.project.paybackYears, near(uniform.project.paybackYears));
    EXPECT_NEAR(schedule.project.discountedPaybackYears, uniform.project.discountedPaybackYears,
                near(uniform.project.discountedPaybackYears));
    EXPECT_NEAR(schedule.project.profitabilityIndex, uniform.project.profitabilityIndex,
                near(uniform.project.profitabilityIndex));
}

INSTANTIATE_TEST_SUITE_P(
    SteamField, ScheduleOfTheUniformCampaign,
    ::testing::Values(
        // No decline: the field never needs a well, and the project is told it buys none.
        SameRow{"FieldWithoutDecline",
                [](ProjectDocument& d) {
                    d.steamField.declineRate = "0";
                    d.wellsPerCampaign = "0";
                },
                nullptr},
        SameRow{"ProjectCampaignsYearByYear", [](ProjectDocument&) {}, CampaignsAsSchedule},
        SameRow{"ProjectCampaignsTaxFree", [](ProjectDocument& d) { d.taxRate = "0"; }, CampaignsAsSchedule}),
    test::RowName<SameRow>);

// The option off: the figures are the uniform campaign's alone, and the plain run never adds them.
TEST(SteamFieldValue, OnlyWhenTheDocumentAsks)
{
    ProjectDocument document = DefaultProject();
    EXPECT_FALSE(RunScenarioWithSchedule(document).value.schedule);
    document.steamField.useSchedule = true;
    EXPECT_FALSE(RunScenario(document).value.schedule);
    document.steamField.wellOutputMW = "0";
    const ScenarioResult refused = RunScenarioWithSchedule(document);
    EXPECT_FALSE(refused.ok());
    EXPECT_NE(refused.error.find("Steam field: wellOutputMW"), std::string::npos) << refused.error;
}

}  // namespace
}  // namespace ventaro
