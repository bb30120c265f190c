// The document as the calculation reads it, and one scenario run end to end.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <stdexcept>
#include <string>

#include "FakeInputs.h"
#include "ProjectDocument.h"
#include "ResultTexts.h"
#include "Scenario.h"
#include "TestRows.h"

namespace ventaro {
namespace {

// Checks that a ProjectDocument can stand in for the window as the source of inputs, and that
// RunScenario takes those inputs through the whole calculation unchanged. The first tests look
// controls up by name through DocumentInputs and compare them with the window's start-up values
// and with a marked document. The default project is then run once by RunScenario and once step by
// step on a ProjectState, and the two must agree exactly. The parameterised cases break one
// default project each and check the message, how far the run got, and that RunScenarioRates tells
// the same story.
TEST(DocumentInputs, DefaultProjectReadsAsTheWindowAtStartUp)
{
    const ProjectDocument document = DefaultProject();
    const DocumentInputs inputs(document);
    const test::FakeInputs window;
    for (const auto& [control, text] : window.texts) EXPECT_EQ(inputs.Text(control), text) << control;
    for (const auto& [control, checked] : window.checks)
        EXPECT_EQ(inputs.Checked(control), checked) << control;
    for (const auto& [control, position] : window.positions)
        EXPECT_EQ(inputs.Position(control), position) << control;
}

// Each text member gets its own letter, so a control wired to the wrong member shows up as a
// letter out of place in the joined string.
TEST(DocumentInputs, EachControlReadsItsOwnMember)
{
    ProjectDocument document;
    document.investment.value = "a";
    document.omCost.value = "b";
    document.elecPrice.value = "c";
    document.makeUpCost.value = "d";
    // Only the row's value may reach Label1; if a limit were read instead, this text would appear
    // in the result.
    document.investment.min = "not read";
    document.capacity = "e";
    document.capacityFactor = "f";
    document.commercialPeriod = "g";
    document.explorationPortion = "h";
    document.yearsBetweenCampaigns = "i";
    document.taxRate = "j";
    document.wellsPerCampaign = "k";
    document.maxExplorationCost = "l";
    document.constructionYears = 8;
    // Each slider holds its own number, so TrackBar5 must give 5 and a shifted index fails at
    // once.
    document.yearSliders = {1, 2, 3, 4, 5, 6, 7, 8};
    const DocumentInputs inputs(document);
    const char* const controls[] = {"Label1", "Label2", "Label3", "Label4", "Edit9",  "Edit10",
                                    "Edit11", "Edit12", "Edit13", "Edit14", "Edit15", "Edit16"};
    std::string read;
    for (const char* control : controls) read += inputs.Text(control);
    EXPECT_EQ(read, "abcdefghijkl");
    EXPECT_EQ(inputs.Text("Edit17") + inputs.Text("Edit18"), "0.000.00");
    EXPECT_FALSE(inputs.Checked("RadioButton1"));
    EXPECT_FALSE(inputs.Checked("RadioButton2"));
    // Eight construction years correspond to the third radio button; the other two must read as
    // unchecked.
    EXPECT_TRUE(inputs.Checked("RadioButton3"));
    for (int slider = 1; slider <= 8; ++slider)
        EXPECT_EQ(inputs.Position("TrackBar" + std::to_string(slider)), slider);
    // Near misses: a number past the last field, a prefix with no number, Label10 that begins like
    // Label1, and TrackBar1, which Position knows but Text must refuse.
    for (const char* unknown : {"Edit1", "Edit19", "Edit", "Label5", "Label10", "TrackBar1"})
        EXPECT_THROW(inputs.Text(unknown), std::out_of_range) << unknown;
    EXPECT_THROW(inputs.Position("TrackBar9"), std::out_of_range);
    EXPECT_THROW(inputs.Position("Edit9"), std::out_of_range);
    EXPECT_THROW(inputs.Checked("RadioButton4"), std::out_of_range);
}

TEST(Scenario, DefaultProjectGivesTheWorkedExampleBitForBit)
{
    const ScenarioResult result = RunScenario(DefaultProject());
    ASSERT_TRUE(result.ok()) << result.error;
    EXPECT_TRUE(result.projectDone && result.explorationDone);
    EXPECT_EQ(result.state.TotalYears, 36);
    // The same steps over the window's start-up texts, bit for bit.
    ProjectState window;
    // The order matters: the inputs fill the state, and the cash flow, tax and return steps then
    // work on that same state before the exploration flow is built from it.
    ReadProjectInputs(test::FakeInputs(), window);
    BuildProjectCashFlow(window);
    ApplyProjectTax(window);
    ComputeProjectReturn(window);
    ExplorationResult exploration = BuildExplorationFlow("0.1", "35", window);
    ComputeExplorationReturn(exploration, window.TotalYears);
    EXPECT_EQ(result.state.CashFlow, window.CashFlow);
    EXPECT_EQ(result.exploration.ExpFlow, exploration.ExpFlow);
    // The comparison is exact, and since NaN equals nothing it also requires that a rate was
    // really found.
    EXPECT_EQ(result.state.ProjectIRR, window.ProjectIRR);
    EXPECT_EQ(result.exploration.ExpIRR, exploration.ExpIRR);
    EXPECT_EQ(result.exploration.ExpCycle, exploration.ExpCycle);
    EXPECT_EQ(ProjectTitleText(result.state.ProjectIRR),
              " Internal Rate of Return 8.63 percent, without new exploration");
    EXPECT_EQ(ExplorationTitleText(result.exploration.ExpIRR),
              " Internal Rate of Return 7.86 percent, with one exploration");

    const ScenarioRates rates = RunScenarioRates(DefaultProject());
    EXPECT_EQ(rates.error, "");
    EXPECT_EQ(rates.projectIRR, result.state.ProjectIRR);
    EXPECT_EQ(rates.explorationIRR, result.exploration.ExpIRR);
}

struct FailingScenario {
    std::string name;
    std::function<void(ProjectDocument&)> change;
    std::string error;  // as the window's box shows it
    // True when the project calculation finishes and only the exploration stops; it decides
    // whether a project rate is expected below.
    bool projectDone;
};

class ScenarioFailure : public ::testing::TestWithParam<FailingScenario> {};

TEST_P(ScenarioFailure, EndsWithTheWindowsMessageAtTheSameStep)
{
    // A fresh default project for each row, so a row's change is the only difference from a run
    // that succeeds.
    ProjectDocument document = DefaultProject();
    GetParam().change(document);
    const ScenarioResult result = RunScenario(document);
    EXPECT_EQ(result.error, GetParam().error);
    EXPECT_EQ(result.projectDone, GetParam().projectDone);
    EXPECT_FALSE(result.explorationDone);

    const ScenarioRates rates = RunScenarioRates(document);
    EXPECT_EQ(rates.error, GetParam().error);
    // A rate that was not reached is NaN, so the project rate is NaN exactly when the project did
    // not finish.
    EXPECT_EQ(std::isnan(rates.projectIRR), !GetParam().projectDone);
    EXPECT_TRUE(std::isnan(rates.explorationIRR));
}

INSTANTIATE_TEST_SUITE_P(
    Scenario, ScenarioFailure,
    ::testing::Values(
        FailingScenario{"CapacityNotANumber", [](ProjectDocument& d) { d.capacity = "5 5"; },
                        "'5 5' is not a valid floating point value.", false},
        FailingScenario{"PeriodNotAnInteger", [](ProjectDocument& d) { d.commercialPeriod = "30.5"; },
                        "'30.5' is not a valid integer value.", false},
        FailingScenario{"NoWeightOnAnyYear",
                        [](ProjectDocument& d) { d.yearSliders = {17, 17, 17, 17, 17, 17, 17, 17}; },
                        "Invalid floating point operation.", false},
        // 458 M kWh at 3e305 USD/kWh costs 1.37e308 a year; with a 1.5e308 campaign the fifth
        // commercial year is beyond the double range although it holds in 80 bits: the bar raises.
        FailingScenario{"YearBeyondTheDoubleRange",
                        [](ProjectDocument& d) {
                            // With a price of zero no revenue offsets the costs. The campaign is
                            // 1.5 wells at 1e308, or 1.5e308, and with 1.37e308 of O&M the year
                            // comes to about 2.87e308. Each part is below the double limit of
                            // about 1.8e308, but the sum is not.
                            d.elecPrice.value = "0";
                            d.omCost.value = "3e305";
                            d.makeUpCost.value = "1e308";
                            d.wellsPerCampaign = "1.5";
                        },
                        "Floating point overflow.", false},
        // The project calculation reads the exploration fields too.
        FailingScenario{"PortionNotANumber", [](ProjectDocument& d) { d.explorationPortion = "ten"; },
                        "'ten' is not a valid floating point value.", false},
        // A profitable year's share is beyond the double range: the project stands, the
        // exploration stops.
        FailingScenario{"ShareBeyondTheDoubleRange",
                        [](ProjectDocument& d) { d.explorationPortion = "1e308"; },
                        "Floating point overflow.", true}),
    test::RowName<FailingScenario>);

}  // namespace
}  // namespace ventaro
