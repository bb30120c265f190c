// The project's yearly parts with the steam field's make-up cost and energy.
#include <gtest/gtest.h>

#include "Scenario.h"
#include "SteamFieldParts.h"
#include "SteamFieldRun.h"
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

}  // namespace
}  // namespace ventaro
