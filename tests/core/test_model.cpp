/*
 * Takes the project model from the texts of the window to the cash flow, the tax, the rates of
 * return and the exploration funding. FakeInputs plays the window and ProjectState carries the
 * results from step to step, so the steps have to run in the order that RunProject and
 * RunExploration fix. Results are compared with hand calculations for the default project and for
 * variations of it. The failure tests start from a state whose inputs differ from the defaults,
 * which shows the fields that were written before a step failed and those that kept their values.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <numeric>
#include <string>
#include <vector>

#include "CalcError.h"
#include "FakeInputs.h"
#include "TestRows.h"
#include "model.h"

namespace ventaro {
namespace {

using test::ErrorOf;
using test::FakeInputs;
using Edits = std::map<std::string, std::string>;

// Hand calculation for the defaults: 55000 kW * 8766 h * 0.95 = 458023500 kWh a year,
// times 0.09 USD/kWh = 41.222115 M USD, times 0.008 = 3.664188 M USD.
constexpr double kDefaultRevenue = 41.222115;
constexpr double kDefaultOMCost = 3.664188;
constexpr double kDefaultNet = kDefaultRevenue - kDefaultOMCost;
constexpr double kDefaultMakeUp = 14;  // 2 wells at 7 M USD
constexpr double kDefaultTax = 0.34;
// Worked example of the default project and its exploration funding.
constexpr double kDefaultProjectIRR = 0.0862686;
constexpr double kDefaultExplorationIRR = 0.0785852;
// The worked rates are given to seven decimals, so they can be off by half a unit in the last one.
constexpr double kIrrTolerance = 5e-8;

// Starts from the default window and replaces the texts listed. The lookup with at() throws for a
// control that does not exist, so a misspelt name in a row fails the test instead of adding a text
// nobody reads.
FakeInputs WithEdits(const Edits& edits)
{
    FakeInputs inputs;
    for (const auto& [control, text] : edits) inputs.texts.at(control) = text;
    return inputs;
}

// The project "Calculate" sequence without the drawing.
void RunProject(const FakeInputs& inputs, ProjectState& state)
{
    // Each step uses what the one before left in the state: reading fills the inputs, building
    // derives CashFlow from them, the tax lowers its positive commercial years in place, and the
    // rate is found from the taxed flow. OperatingFlow keeps the amounts before tax.
    ReadProjectInputs(inputs, state);
    BuildProjectCashFlow(state);
    ApplyProjectTax(state);
    ComputeProjectReturn(state);
}

// Needs a state that RunProject has completed, because the funding is taken from the taxed cash
// flow. Of the inputs, just the portion in Edit12 and the maximum in Edit16 matter here. Besides
// returning the result, the call updates the portion, the maximum and LastFundedYear in the state.
ExplorationResult RunExploration(const FakeInputs& inputs, ProjectState& state)
{
    ExplorationResult result =
        BuildExplorationFlow(inputs.texts.at("Edit12"), inputs.texts.at("Edit16"), state);
    ComputeExplorationReturn(result, state.TotalYears);
    return result;
}

// The message quotes the text as it was typed, blanks included, so "30 " appears with its trailing
// blank.
std::string NotAReal(const std::string& text) { return "'" + text + "' is not a valid floating point value"; }
std::string NotAnInteger(const std::string& text) { return "'" + text + "' is not a valid integer value"; }

// A state left by a complete project and exploration calculation whose every input differs from
// the defaults, so a test can tell a field that kept its value from one that was rewritten.
FakeInputs AlternativeInputs()
{
    FakeInputs inputs = WithEdits({{"Label1", "5"},
                                   {"Label2", "0.009"},
                                   {"Label3", "0.095"},
                                   {"Edit17", "0.01"},
                                   {"Edit9", "60"},
                                   {"Edit10", "0.9"},
                                   {"Edit14", "0.3"},
                                   {"Edit18", "0.02"},
                                   {"Edit15", "3"},
                                   {"Label4", "8"},
                                   {"Edit13", "3"},
                                   {"Edit11", "25"},
                                   {"Edit12", "0.2"},
                                   {"Edit16", "40"}});
    // The second button selects seven construction years, so the weights and the cash flow differ
    // from the defaults in length as well as in value.
    inputs.checks = {{"RadioButton1", false}, {"RadioButton2", true}, {"RadioButton3", false}};
    // Equal sliders give equal weights: 17 - 10 = 7 for each of seven years, or 7 / 49.
    for (auto& [control, position] : inputs.positions) position = 10;
    return inputs;
}

// The exploration runs as well, so the portion, the maximum and the last funded year also come
// from a finished calculation.
ProjectState AlternativeState()
{
    ProjectState state;
    const FakeInputs inputs = AlternativeInputs();
    RunProject(inputs, state);
    RunExploration(inputs, state);
    return state;
}

TEST(DefaultCalculation, FillsEveryFieldAsTheWorkedExample)
{
    ProjectState state;
    const FakeInputs inputs;
    RunProject(inputs, state);

    // Values taken straight from a text are compared exactly; those that went through a chain of
    // products get a tolerance.
    EXPECT_EQ(state.InvestPerMW, 4);
    EXPECT_EQ(state.OMCost, 0.008);
    EXPECT_EQ(state.ElecPrice, 0.09);
    EXPECT_EQ(state.Capacity, 55000);  // read as 55 MW, kept in kW
    EXPECT_EQ(state.CapacityFactor, 0.95);
    EXPECT_EQ(state.TaxRate, kDefaultTax);
    EXPECT_EQ(state.MakeUpCost, kDefaultMakeUp);
    EXPECT_EQ(state.ExpPortion, 0.1);
    EXPECT_EQ(state.MaxExpCost, 35);
    // 4 M USD per MW times 55 MW, negative because it is money spent.
    EXPECT_EQ(state.TotalInvestment, -220);
    EXPECT_NEAR(state.AnnualRevenue, kDefaultRevenue, 1e-9);
    EXPECT_NEAR(state.AnnualOMCost, kDefaultOMCost, 1e-9);
    EXPECT_NEAR(state.AnnualNet, kDefaultNet, 1e-9);
    EXPECT_NEAR(state.ProjectIRR, kDefaultProjectIRR, kIrrTolerance);
    EXPECT_EQ(state.PriceEscalation, 0);
    EXPECT_EQ(state.InflationRate, 0);
    EXPECT_EQ(state.WellInterval, 5);
    EXPECT_EQ(state.Duration, 6);
    EXPECT_EQ(state.CommercialPeriod, 30);
    // Reading the inputs sets this to 4, a construction year, whatever an earlier exploration
    // left. The exploration below moves it to 22.
    EXPECT_EQ(state.LastFundedYear, 4);
    EXPECT_EQ(state.CampaignCount, 5);  // (30 - 6) / 5 = 4.8
    EXPECT_EQ(state.TotalYears, 36);
    EXPECT_EQ(state.CampaignYears, (std::vector<int16_t>{0, 5, 10, 15, 20, 25}));

    // Slider values 17 - position: 1, 3, 3, 14, 17, 14, summing to 52.
    const std::vector<int> values{0, 1, 3, 3, 14, 17, 14};
    // Index 0 is unused and the six construction years are 1 to 6, hence seven elements. The size
    // is asserted because the loop below indexes up to 6.
    ASSERT_EQ(state.CostWeights.size(), 7u);
    ASSERT_EQ(state.InvestByYear.size(), 7u);
    for (int year = 1; year <= 6; ++year) {
        EXPECT_EQ(state.CostWeights[year], static_cast<long double>(values[year]) / 52) << year;
        EXPECT_NEAR(state.InvestByYear[year], -220.0 * values[year] / 52, 1e-12) << year;
    }

    ASSERT_EQ(state.OperatingFlow.size(), 31u);
    for (int year = 1; year <= 30; ++year) {
        // Campaigns fall in commercial years 5, 10, 15, 20 and 25. Year 30 is also a multiple of 5
        // but lies beyond the fifth campaign, so it carries no charge.
        const double expected = year % 5 == 0 && year <= 25 ? kDefaultNet - kDefaultMakeUp : kDefaultNet;
        EXPECT_NEAR(state.OperatingFlow[year], expected, 1e-9) << year;
    }

    // Year 0, six construction years and thirty commercial years.
    ASSERT_EQ(state.CashFlow.size(), 37u);
    EXPECT_EQ(state.CashFlow[0], 0);
    for (int year = 1; year <= 6; ++year) EXPECT_EQ(state.CashFlow[year], state.InvestByYear[year]) << year;
    for (int year = 7; year <= 36; ++year) {
        // The same campaigns in project years: commercial year 5 comes after six construction
        // years and is therefore year 11.
        const bool campaign = year == 11 || year == 16 || year == 21 || year == 26 || year == 31;
        const double beforeTax = campaign ? kDefaultNet - kDefaultMakeUp : kDefaultNet;
        // Campaign years stay positive, 37.557927 - 14 = 23.557927, so they are taxed like the
        // others and leave 15.54823182.
        EXPECT_NEAR(state.CashFlow[year], beforeTax * (1 - kDefaultTax), 1e-9) << year;
    }
    // Hand calculation: -220 + 25 * 24.78823182 + 5 * 15.54823182.
    EXPECT_NEAR(std::accumulate(state.CashFlow.begin(), state.CashFlow.end(), 0.0L), 477.4469546L, 1e-8);

    const ExplorationResult exploration = RunExploration(inputs, state);
    EXPECT_EQ(state.LastFundedYear, 22);
    // The cycle counts the funded commercial years: the last funded year 22 less the six
    // construction years.
    EXPECT_EQ(exploration.ExpCycle, 16);
    EXPECT_NEAR(exploration.ExpIRR, kDefaultExplorationIRR, kIrrTolerance);

    // Capacity is read afresh from the window, so a second calculation scales it only once.
    const ProjectState first = state;
    RunProject(inputs, state);
    EXPECT_EQ(state.Capacity, 55000);
    // The comparison is made against a copy taken after the exploration, so it also shows that the
    // exploration left nothing behind that changes a new project calculation.
    EXPECT_EQ(state.CashFlow, first.CashFlow);
    EXPECT_EQ(state.ProjectIRR, first.ProjectIRR);
}

struct DurationCase {
    std::string name;
    // The buttons stand for six, seven and eight construction years. If several are set the later
    // one decides, and if none is set the duration already in the state stays.
    bool radio1, radio2, radio3;
    int32_t previousDuration;
    std::vector<int32_t> positions;  // TrackBar1 on; sliders not listed must not be read
    int32_t expectedDuration;
};

class DurationAndWeights : public testing::TestWithParam<DurationCase> {};

TEST_P(DurationAndWeights, WeighsTheDurationsYearsByTheirSliders)
{
    const DurationCase& row = GetParam();
    FakeInputs inputs;
    inputs.checks = {
        {"RadioButton1", row.radio1}, {"RadioButton2", row.radio2}, {"RadioButton3", row.radio3}};
    // The default sliders are removed first, so the window holds positions for the row's own years
    // and no others.
    inputs.positions.clear();
    for (size_t i = 0; i < row.positions.size(); ++i)
        inputs.positions["TrackBar" + std::to_string(i + 1)] = row.positions[i];
    ProjectState state;
    // Set before reading, because it matters in the row where no button is checked: the 7 put here
    // must still be there afterwards.
    state.Duration = row.previousDuration;

    ReadProjectInputs(inputs, state);
    // Asserted, because the loops below use the expected duration to index the weights and the
    // positions.
    ASSERT_EQ(state.Duration, row.expectedDuration);
    ASSERT_EQ(state.CostWeights.size(), static_cast<size_t>(row.expectedDuration) + 1);
    int32_t sum = 0;
    // A slider counts from the top, so position 0 weighs 17 and position 16 weighs 1. No weight in
    // range is zero, and the sum cannot be zero either. Six sliders at the top give 17 / 102 each,
    // eight at the bottom give 1 / 8 each.
    for (int32_t year = 1; year <= row.expectedDuration; ++year) sum += 17 - row.positions[year - 1];
    for (int32_t year = 1; year <= row.expectedDuration; ++year)
        EXPECT_EQ(state.CostWeights[year], static_cast<long double>(17 - row.positions[year - 1]) / sum)
            << year;

    // The commercial years follow the construction years.
    BuildProjectCashFlow(state);
    ASSERT_EQ(state.TotalYears, row.expectedDuration + 30);
    // The lowest slider still weighs 1, so the last construction year always carries some of the
    // investment and is negative. The year after it must be the first operating year, equal to the
    // bit because no tax has been applied yet.
    EXPECT_LT(state.CashFlow[row.expectedDuration], 0);
    EXPECT_EQ(state.CashFlow[row.expectedDuration + 1], state.OperatingFlow[1]);
}

// As weights these are 1, 3, 3, 14, 17, 14, 1 and 1; a longer duration adds one light year at a
// time.
const std::vector<int32_t> kDefaultPositions{16, 14, 14, 3, 0, 3, 16, 16};
std::vector<int32_t> FirstPositions(size_t count)
{
    // The count must not exceed the eight positions, or the end iterator would lie past the
    // vector.
    return std::vector<int32_t>(kDefaultPositions.begin(), kDefaultPositions.begin() + count);
}

// Sums of 17 - position: 52 for six years, 53 for seven, 54 for eight; all at the top or all at
// the bottom give equal weights.
INSTANTIATE_TEST_SUITE_P(
    Model, DurationAndWeights,
    testing::Values(DurationCase{"SixYears", true, false, false, 0, FirstPositions(6), 6},
                    DurationCase{"SevenYears", false, true, false, 0, FirstPositions(7), 7},
                    DurationCase{"EightYears", false, false, true, 0, FirstPositions(8), 8},
                    DurationCase{"AllAtTheTop", true, false, false, 0, std::vector<int32_t>(6, 0), 6},
                    DurationCase{"AllAtTheBottom", false, false, true, 0, std::vector<int32_t>(8, 16), 8},
                    DurationCase{"NoneCheckedKeepsSeven", false, false, false, 7, FirstPositions(7), 7},
                    DurationCase{"LaterButtonWins", true, false, true, 6, FirstPositions(8), 8}),
    [](const testing::TestParamInfo<DurationCase>& info) { return info.param.name; });

struct CampaignCase {
    std::string name;
    std::string period, interval;
    // May be -1, which is accepted and leaves the schedule without entries, not even the one at
    // index 0.
    int32_t expectedCount;
    std::vector<int16_t> expectedYears;  // entries 1 to the count; 0 charges nothing
};

class CampaignSchedule : public testing::TestWithParam<CampaignCase> {};

// Each schedule is checked twice: first the entries that reading stores, then the years that the
// operating flow really charges. An entry of 0 has to remain in the list while matching no
// commercial year, since these start at 1.
TEST_P(CampaignSchedule, ChargesEachCampaignInsideTheCommercialPeriodOnly)
{
    const CampaignCase& row = GetParam();
    ProjectState state;
    ReadProjectInputs(WithEdits({{"Edit11", row.period}, {"Edit13", row.interval}}), state);
    EXPECT_EQ(state.CampaignCount, row.expectedCount);
    std::vector<int16_t> expectedEntries;
    // The schedule has one more entry than the count, with an unused 0 in front: a count of 2
    // gives {0, 10, 20} and a count of 0 gives {0}. For -1 the list is empty.
    if (row.expectedCount >= 0) {
        expectedEntries = row.expectedYears;
        expectedEntries.insert(expectedEntries.begin(), 0);
    }
    EXPECT_EQ(state.CampaignYears, expectedEntries);

    BuildProjectCashFlow(state);
    ASSERT_EQ(state.OperatingFlow.size(), static_cast<size_t>(state.CommercialPeriod) + 1);
    for (int32_t year = 1; year <= state.CommercialPeriod; ++year) {
        const bool charged = std::count(row.expectedYears.begin(), row.expectedYears.end(), year) > 0;
        // The subtraction is done in extended precision, as the exact comparison requires; the net
        // after a rounding to double would not have to match.
        const long double expected =
            static_cast<long double>(state.AnnualNet) - (charged ? state.MakeUpCost : 0.0);
        // Asserted rather than expected, so that a wrong schedule over 40000 years reports one
        // mismatch and not thousands.
        ASSERT_EQ(state.OperatingFlow[year], expected) << year;
    }
}

// Counts are (period - 6) / interval rounded half to even: 31/10 = 2.5 -> 2, 41/10 = 3.5 -> 4,
// 16/30 = 0.53 -> 1 at year 30 beyond a 22-year period, 39994/20000 -> 2 with year 40000 beyond
// 16 bits, -3/-5 -> 1 and -3/-1 -> 3 at negative years.
INSTANTIATE_TEST_SUITE_P(Model, CampaignSchedule,
                         testing::Values(CampaignCase{"Defaults", "30", "5", 5, {5, 10, 15, 20, 25}},
                                         CampaignCase{"HalfRoundsDownToEven", "31", "10", 2, {10, 20}},
                                         CampaignCase{"HalfRoundsUpToEven", "41", "10", 4, {10, 20, 30, 40}},
                                         CampaignCase{"PeriodOfSix", "6", "5", 0, {}},
                                         CampaignCase{"CountMinusOne", "3", "5", -1, {}},
                                         CampaignCase{"LongIntervalStaysInside", "30", "14", 2, {14, 28}},
                                         CampaignCase{"RoundedPastThePeriod", "22", "30", 1, {0}},
                                         CampaignCase{"BeyondSixteenBits", "40000", "20000", 2, {20000, 0}},
                                         CampaignCase{"NegativeIntervalShortPeriod", "3", "-5", 1, {0}},
                                         CampaignCase{"NegativeYears", "3", "-1", 3, {0, 0, 0}}),
                         [](const testing::TestParamInfo<CampaignCase>& info) { return info.param.name; });

struct VariationCase {
    std::string name;
    Edits edits;
    // Wells per campaign times the cost of a well, in M USD: 2.5 wells at 7 give 17.5.
    double makeUpCost;
    double plainYear;     // a commercial year after tax
    double campaignYear;  // a campaign year after tax
};

class ProjectVariation : public testing::TestWithParam<VariationCase> {};

// The tax takes its part from years with a gain and leaves losses as they are. Construction years
// must therefore equal the investment exactly, and a campaign that costs more than the year earns
// stays at its full loss.
TEST_P(ProjectVariation, TaxesOnlyPositiveYears)
{
    const VariationCase& row = GetParam();
    ProjectState state;
    RunProject(WithEdits(row.edits), state);
    // Compared exactly, which the row with a tenth of a well relies on: a tolerance would hide the
    // difference between 0.3 and its neighbour.
    EXPECT_EQ(state.MakeUpCost, row.makeUpCost);
    ASSERT_EQ(state.TotalYears, 36);
    for (int32_t year = 1; year <= 6; ++year)
        EXPECT_EQ(state.CashFlow[year], state.InvestByYear[year]) << year;
    for (int32_t year = 7; year <= 36; ++year) {
        // Brings the project year back to the commercial year: 11 - 6 = 5 is a campaign, while 36
        // - 6 = 30 is ruled out by the second condition.
        const bool campaign = (year - 6) % 5 == 0 && year - 6 <= 25;
        EXPECT_NEAR(state.CashFlow[year], campaign ? row.campaignYear : row.plainYear, 1e-9) << year;
    }
}

// Hand calculations from the net 37.557927: taxed at 0.66 it is 24.78823182; less 14 it is
// 23.557927 (15.54823182 taxed); less 50 it is -12.442073 and stays untaxed; less 17.5 it is
// 20.057927 (13.23823182 taxed).
INSTANTIATE_TEST_SUITE_P(
    Model, ProjectVariation,
    testing::Values(VariationCase{"Defaults", {}, 14, 24.78823182, 15.54823182},
                    VariationCase{"NoTax", {{"Edit14", "0"}}, 14, 37.557927, 23.557927},
                    VariationCase{"CampaignAboveTheNet", {{"Label4", "25"}}, 50, 24.78823182, -12.442073},
                    VariationCase{"FractionalWells", {{"Edit15", "2.5"}}, 17.5, 24.78823182, 13.23823182},
                    // The wells are held unrounded: 3 * 0.1 stores as 0.3, from the double 0.1 it
                    // would round to 0.30000000000000004.
                    VariationCase{
                        "TenthOfAWell", {{"Edit15", "0.1"}, {"Label4", "3"}}, 0.3, 24.78823182, 24.59023182},
                    VariationCase{"DisabledFieldsTakeNoPart",
                                  {{"Edit17", "0.07"}, {"Edit18", "0.03"}},
                                  14,
                                  24.78823182,
                                  15.54823182}),
    [](const testing::TestParamInfo<VariationCase>& info) { return info.param.name; });

// A period of 0 leaves six years of spending and no income. No rate can bring such a flow to zero,
// and the model reports that as NaN, not as an error.
TEST(ProjectReturn, IsNaNWithoutCommercialYears)
{
    ProjectState state;
    RunProject(WithEdits({{"Edit11", "0"}}), state);
    EXPECT_EQ(state.TotalYears, 6);
    EXPECT_EQ(state.CashFlow, state.InvestByYear);
    EXPECT_TRUE(std::isnan(state.ProjectIRR));
}

TEST(ProjectReturn, FaultLeavesThePreviousRate)
{
    // Both starting values are negative and the low end moves below -100 % (-0.534, then -1.948).
    ProjectState state;
    // The state is filled by hand with the flow and its number of years, so the search for the
    // rate can be led into the fault without a whole project.
    state.CashFlow = {0, -53, 75, -24};
    state.TotalYears = 3;
    // A marker value. It survives if the rate is stored after the search has succeeded, and not
    // while the search is still running.
    state.ProjectIRR = 0.25;
    EXPECT_EQ(ErrorOf([&] { ComputeProjectReturn(state); }), msg::kInvalidOperation);
    EXPECT_EQ(state.ProjectIRR, 0.25);
}

// Items of the window in the order they are read; item 9 (wells per campaign) has no field.
struct InputField {
    // The place in the reading order, counted from 1. The tests compare this number and not the
    // position in the list, so a new field has to be given the number of its control.
    int item;
    // The fields are doubles and 32-bit integers; long double holds both without rounding, so one
    // signature serves for exact comparisons.
    std::function<long double(const ProjectState&)> value;
};
const std::vector<InputField> kInputFields{
    {1, [](const ProjectState& s) { return s.InvestPerMW; }},
    {2, [](const ProjectState& s) { return s.OMCost; }},
    {3, [](const ProjectState& s) { return s.ElecPrice; }},
    {4, [](const ProjectState& s) { return s.PriceEscalation; }},
    {5, [](const ProjectState& s) { return s.Capacity; }},
    {6, [](const ProjectState& s) { return s.CapacityFactor; }},
    {7, [](const ProjectState& s) { return s.TaxRate; }},
    {8, [](const ProjectState& s) { return s.InflationRate; }},
    {10, [](const ProjectState& s) { return s.MakeUpCost; }},
    {11, [](const ProjectState& s) { return s.WellInterval; }},
    {12, [](const ProjectState& s) { return s.CommercialPeriod; }},
    {13, [](const ProjectState& s) { return s.ExpPortion; }},
    {14, [](const ProjectState& s) { return s.MaxExpCost; }},
};

// These are worked out after the last text has been read, so any text that cannot be converted
// must leave them as they were.
void ExpectDerivedFieldsKept(const ProjectState& state, const ProjectState& before)
{
    EXPECT_EQ(state.CampaignCount, before.CampaignCount);
    EXPECT_EQ(state.CampaignYears, before.CampaignYears);
    EXPECT_EQ(state.CostWeights, before.CostWeights);
}

struct BadTextCase {
    std::string name;
    std::string control;
    // The item at which reading stops. Fields with a lower number must already hold the new value.
    int item;
    std::string text;
    // Chooses the wording expected, since the interval and the period are read as integers and the
    // other texts as real numbers.
    bool integerField;
};

class BadInputText : public testing::TestWithParam<BadTextCase> {};

// Two reference states frame the result: one holds what the default texts give, the other what was
// there before. After the failure each field must match one or the other, depending on its place.
// With bad letters at item 5, items 1 to 4 come from the defaults and items 5 to 14 are the old
// ones.
TEST_P(BadInputText, StopsWithEarlierItemsStoredAndTheRestKept)
{
    const BadTextCase& row = GetParam();
    const ProjectState before = AlternativeState();
    ProjectState fresh;
    ReadProjectInputs(FakeInputs{}, fresh);

    ProjectState state = before;
    EXPECT_EQ(ErrorOf([&] {
                  ReadProjectInputs(WithEdits({{row.control, row.text}}), state);
              }),
              row.integerField ? NotAnInteger(row.text) : NotAReal(row.text));
    for (const InputField& field : kInputFields) {
        // If a field had the same value in both states, the next check would pass whether or not
        // it had been written. Anyone changing AlternativeInputs has to keep each of these fields
        // different from its default.
        ASSERT_NE(field.value(fresh), field.value(before)) << "item " << field.item;
        EXPECT_EQ(field.value(state), field.value(field.item < row.item ? fresh : before))
            << "item " << field.item;
    }
    // The last funded year and the duration are set after the texts, so they are kept for a bad
    // text anywhere in the order.
    EXPECT_EQ(state.LastFundedYear, before.LastFundedYear);
    EXPECT_EQ(state.Duration, before.Duration);
    ExpectDerivedFieldsKept(state, before);
}

// The integer fields take neither a fraction nor a trailing blank, and the real fields take
// neither a decimal comma nor a percent sign.
INSTANTIATE_TEST_SUITE_P(Model, BadInputText,
                         testing::Values(BadTextCase{"FirstItem", "Label1", 1, "4,5", false},
                                         BadTextCase{"LettersAsCapacity", "Edit9", 5, "abc", false},
                                         BadTextCase{"WellsPerCampaign", "Edit15", 9, "two", false},
                                         BadTextCase{"CostPerWell", "Label4", 10, "", false},
                                         BadTextCase{"FractionalInterval", "Edit13", 11, "5.5", true},
                                         BadTextCase{"PeriodWithBlank", "Edit11", 12, "30 ", true},
                                         BadTextCase{"ExplorationPortion", "Edit12", 13, "10%", false},
                                         BadTextCase{"ExplorationMaximum", "Edit16", 14, "x", false}),
                         [](const testing::TestParamInfo<BadTextCase>& info) { return info.param.name; });

struct CampaignFailureCase {
    std::string name;
    std::string period, interval;
    const char* message;
    // True when the count itself was valid and stored, and the failure came from the length of the
    // schedule. When it is false the division or the conversion failed, the old count stays, and
    // the next field is not used.
    bool countStored;
    int32_t storedCount;
};

class CampaignFailure : public testing::TestWithParam<CampaignFailureCase> {};

// All texts are valid here, so the failure comes later than in the tests above. The fields read
// from texts, the last funded year and the duration are already new, while the schedule and the
// weights are still the old ones. The count lies on the border between the two.
TEST_P(CampaignFailure, KeepsWhatFollowsTheFailingStep)
{
    const CampaignFailureCase& row = GetParam();
    const ProjectState before = AlternativeState();
    ProjectState state = before;
    EXPECT_EQ(ErrorOf([&] {
                  ReadProjectInputs(WithEdits({{"Edit11", row.period}, {"Edit13", row.interval}}), state);
              }),
              row.message);
    // The row's texts are converted once more to get the expected values, so a row must stay
    // within 32 bits; -2147483648 is the smallest that does.
    EXPECT_EQ(state.WellInterval, std::stoi(row.interval));
    EXPECT_EQ(state.CommercialPeriod, std::stoi(row.period));
    EXPECT_EQ(state.MaxExpCost, 35);
    EXPECT_EQ(state.LastFundedYear, 4);
    EXPECT_EQ(state.Duration, 6);
    EXPECT_EQ(state.CampaignCount, row.countStored ? row.storedCount : before.CampaignCount);
    EXPECT_EQ(state.CampaignYears, before.CampaignYears);
    EXPECT_EQ(state.CostWeights, before.CostWeights);
}

// 3/1 -> -3 and 24/-5 = -4.8 -> -5 entries are negative lengths; (-2^31 - 6) / 1 leaves the
// 32-bit count.
INSTANTIATE_TEST_SUITE_P(
    Model, CampaignFailure,
    testing::Values(CampaignFailureCase{"IntervalZero", "30", "0", msg::kDivisionByZero, false, 0},
                    CampaignFailureCase{"ZeroOverZero", "6", "0", msg::kInvalidOperation, false, 0},
                    CampaignFailureCase{"CountMinusThree", "3", "1", msg::kRangeCheck, true, -3},
                    CampaignFailureCase{"NegativeInterval", "30", "-5", msg::kRangeCheck, true, -5},
                    CampaignFailureCase{"CountBeyond32Bits", "-2147483648", "1", msg::kRangeCheck, false, 0}),
    [](const testing::TestParamInfo<CampaignFailureCase>& info) { return info.param.name; });

// The fields of the cash-flow steps in the order they are written; TotalYears and CashFlow are
// one step, replaced together.
bool SameStep(int step, const ProjectState& a, const ProjectState& b)
{
    switch (step) {
        case 0:
            return a.TotalInvestment == b.TotalInvestment;
        case 1:
            return a.InvestByYear == b.InvestByYear;
        case 2:
            // The step that turns the capacity from the MW that was read into kW.
            return a.Capacity == b.Capacity;
        case 3:
            return a.AnnualRevenue == b.AnnualRevenue;
        case 4:
            return a.AnnualOMCost == b.AnnualOMCost;
        case 5:
            return a.AnnualNet == b.AnnualNet;
        case 6:
            return a.OperatingFlow == b.OperatingFlow;
        default:
            return a.TotalYears == b.TotalYears && a.CashFlow == b.CashFlow;
    }
}
// Must agree with the cases of SameStep, 0 to 7. The last one is reached through the default
// branch, so a larger number here would compare the same fields twice without any warning.
constexpr int kCashFlowSteps = 8;

struct CashFlowFailureCase {
    std::string name;
    Edits edits;
    const char* message;
    // The first step that must not have changed anything, in the numbering of SameStep.
    int failingStep;
};

class CashFlowFailure : public testing::TestWithParam<CashFlowFailureCase> {};

TEST_P(CashFlowFailure, StopsAtItsStepWithTotalYearsAndCashFlowAgreeing)
{
    const CashFlowFailureCase& row = GetParam();
    // The old results come from other inputs, so a step that runs is bound to leave a value that
    // differs from the one before.
    ProjectState state = AlternativeState();
    ReadProjectInputs(WithEdits(row.edits), state);
    // Taken after reading and before building, so the capacity in it is still in MW and step 2
    // shows up as a change.
    const ProjectState before = state;

    EXPECT_EQ(ErrorOf([&] { BuildProjectCashFlow(state); }), row.message);
    // Each step before the failing one must have replaced its field, and each one from it on must
    // not. For the revenue row, steps 0 to 2 differ from the copy and steps 3 to 7 equal it.
    for (int step = 0; step < kCashFlowSteps; ++step)
        EXPECT_EQ(SameStep(step, state, before), step >= row.failingStep) << "step " << step;
    // Readers index the flow by TotalYears, so the two have to match even after a failure. Here
    // both are still those of the alternative project: 7 + 25 = 32 years in 33 elements.
    EXPECT_EQ(state.CashFlow.size(), static_cast<size_t>(state.TotalYears) + 1);
}

// Overflows of a double field: 4e400 M USD; 1e309 kW; 1e305 kW * 8766 h * 0.95 * 1e10 USD/kWh;
// the same at an O&M cost of 1e10; revenue 1.25e308 less O&M -1.25e308.
INSTANTIATE_TEST_SUITE_P(
    Model, CashFlowFailure,
    testing::Values(
        CashFlowFailureCase{"Investment", {{"Label1", "1e200"}, {"Edit9", "1e200"}}, msg::kOverflow, 0},
        CashFlowFailureCase{"CapacityInKilowatts", {{"Edit9", "1e306"}}, msg::kOverflow, 2},
        CashFlowFailureCase{"Revenue", {{"Edit9", "1e302"}, {"Label3", "1e10"}}, msg::kOverflow, 3},
        CashFlowFailureCase{"OMCost", {{"Edit9", "1e302"}, {"Label2", "1e10"}}, msg::kOverflow, 4},
        CashFlowFailureCase{
            "Net", {{"Edit9", "1e297"}, {"Label3", "1.5e10"}, {"Label2", "-1.5e10"}}, msg::kOverflow, 5},
        CashFlowFailureCase{"PeriodMinusOne", {{"Edit11", "-1"}}, msg::kRangeCheck, 7}),
    [](const testing::TestParamInfo<CashFlowFailureCase>& info) { return info.param.name; });

// Says how a row's rate is judged: against a worked figure within the tolerance, as exactly the
// project's own rate, or not at all.
enum class RateCheck { kValue, kProjectRate, kNone };

struct ExplorationCase {
    std::string name;
    std::string portion, maximum;
    // Decides the last funded year the run starts from: 22 after a default exploration, 4 straight
    // after a project calculation.
    bool afterDefaultExploration;  // else right after a project calculation
    // The year whose share brings the budget to the maximum is itself funded. With the whole cash
    // flow and a maximum of 35, year 7 gives 24.7882, which is not enough, and year 8 brings
    // 49.5765 and ends the collection.
    int32_t lastFundedYear;
    double collected;  // the shares left after clearing, M USD
    RateCheck rateCheck;
    // Looked at in rows of the kind kValue; the others can leave it out.
    double irr = 0;
};

class ExplorationFunding : public testing::TestWithParam<ExplorationCase> {};

// Shares are collected from the first project year on, not from the first commercial one. This
// makes no difference for a positive portion, as the construction years are negative and give
// nothing, but a negative portion draws its shares from just those years.
TEST_P(ExplorationFunding, CollectsFromTheFirstYearUntilTheMaximum)
{
    const ExplorationCase& row = GetParam();
    const FakeInputs defaults;
    ProjectState state;
    RunProject(defaults, state);
    if (row.afterDefaultExploration) RunExploration(defaults, state);
    // A copy, needed to show that the funding is kept in its own arrays and leaves the project's
    // cash flow untouched.
    const DArray cashFlow = state.CashFlow;

    const ExplorationResult result =
        RunExploration(WithEdits({{"Edit12", row.portion}, {"Edit16", row.maximum}}), state);
    EXPECT_EQ(state.LastFundedYear, row.lastFundedYear);
    // Can be negative: if nothing is collected after a project calculation, the last funded year
    // is still 4 and the cycle is -2.
    EXPECT_EQ(result.ExpCycle, row.lastFundedYear - 6);
    EXPECT_EQ(state.CashFlow, cashFlow);
    ASSERT_EQ(result.ExpShare.size(), 37u);
    ASSERT_EQ(result.ExpFlow.size(), 37u);
    // The shares below are computed from the stored portion, so it has to be right before they can
    // be judged.
    ASSERT_EQ(state.ExpPortion, std::stod(row.portion));
    // Up to the last funded year every positive share stands; later years are cleared.
    const long double portion = state.ExpPortion;
    for (int year = 1; year <= 36; ++year) {
        // Years with a loss contribute zero instead of lowering the budget. The product is formed
        // in extended precision, as the model's must be for the exact comparison below.
        const long double share =
            year <= row.lastFundedYear ? std::max(0.0L, cashFlow[year] * portion) : 0.0L;
        EXPECT_EQ(result.ExpShare[year], share) << year;
        EXPECT_EQ(result.ExpFlow[year], cashFlow[year] - share) << year;
    }
    // The worked totals have four decimals, so half a unit in the last place is allowed.
    EXPECT_NEAR(std::accumulate(result.ExpShare.begin(), result.ExpShare.end(), 0.0L), row.collected, 5e-5);
    if (row.rateCheck == RateCheck::kValue) {
        EXPECT_NEAR(result.ExpIRR, row.irr, kIrrTolerance);
    } else if (row.rateCheck == RateCheck::kProjectRate) {
        // Without shares the flow after funding is the project's own flow, and the same search
        // must end at the same value to the last bit.
        EXPECT_EQ(result.ExpIRR, state.ProjectIRR);
    }
}

// Worked figures from the default cash flow (after tax 24.7882 a year, 15.5482 in campaign years):
// the default budget ends at 36.8892 in year 22; 1000 collects all 30 commercial years, 69.7447;
// portion 1 reaches 49.5765 in year 8, 0.5 reaches 37.1823 in year 9; -0.1 collects the six
// construction years, 0.1 * 220 = 22.
INSTANTIATE_TEST_SUITE_P(
    Model, ExplorationFunding,
    testing::Values(ExplorationCase{"Defaults", "0.1", "35", false, 22, 36.8892, RateCheck::kValue,
                                    kDefaultExplorationIRR},
                    ExplorationCase{"MaximumAboveAllShares", "0.1", "1000", false, 36, 69.7447,
                                    RateCheck::kValue, 0.0763855},
                    ExplorationCase{"WholeCashFlow", "1", "35", false, 8, 49.5765, RateCheck::kNone},
                    ExplorationCase{"Half", "0.5", "35", false, 9, 37.1823, RateCheck::kNone},
                    ExplorationCase{"NegativePortion", "-0.1", "35", false, 6, 22, RateCheck::kValue,
                                    0.0773038},
                    ExplorationCase{"PortionZero", "0", "35", false, 4, 0, RateCheck::kProjectRate},
                    ExplorationCase{"MaximumZero", "0.1", "0", false, 4, 0, RateCheck::kProjectRate},
                    ExplorationCase{"MaximumZeroAfterExploration", "0.1", "0", true, 22, 36.8892,
                                    RateCheck::kValue, kDefaultExplorationIRR}),
    [](const testing::TestParamInfo<ExplorationCase>& info) { return info.param.name; });

// The portion is converted and stored before the maximum is looked at. A bad maximum therefore
// leaves a new portion next to the old maximum and the old last funded year.
TEST(ExplorationFunding, BadMaximumStopsAfterThePortion)
{
    ProjectState state;
    RunProject(FakeInputs{}, state);
    RunExploration(FakeInputs{}, state);
    const ProjectState before = state;

    // The texts are handed over directly, without a window, since the function takes just these
    // two.
    EXPECT_EQ(ErrorOf([&] { BuildExplorationFlow("0.2", "35 M", state); }), NotAReal("35 M"));
    EXPECT_EQ(state.ExpPortion, 0.2);
    EXPECT_EQ(state.MaxExpCost, before.MaxExpCost);
    EXPECT_EQ(state.LastFundedYear, before.LastFundedYear);
    EXPECT_EQ(state.CashFlow, before.CashFlow);
}

// The size is checked between working out the number of campaigns and allocating their schedule.
// The period and the count are therefore new, while the schedule and the weights are still those
// of the earlier calculation.
TEST(MemoryEstimate, CalculationTooLargeIsRefusedBeforeAnyYearArray)
{
    ProjectState state = AlternativeState();
    const ProjectState before = state;
    // A campaign every year of 2e9 years: the schedule alone would take 4 GB, the arrays 190 GB.
    FakeInputs inputs = WithEdits({{"Edit11", "2000000000"}, {"Edit13", "1"}});

    EXPECT_EQ(ErrorOf([&] { ReadProjectInputs(inputs, state); }), "Out of memory");
    // Two billion still fits in 32 bits, so the refusal comes from the memory estimate and not
    // from a range check.
    EXPECT_EQ(state.CommercialPeriod, 2000000000);
    EXPECT_EQ(state.CampaignCount, 2000000000 - 6);
    EXPECT_EQ(state.CampaignYears, before.CampaignYears);
    EXPECT_EQ(state.CostWeights, before.CostWeights);
}

// The last funded year is stored as the collection goes along and not at its end, so a fault in
// the middle leaves the year reached so far. A later calculation can depend on that value.
TEST(ExplorationFunding, OverflowingBudgetLeavesTheLastYearCollected)
{
    ProjectState state;
    RunProject(FakeInputs{}, state);
    RunExploration(FakeInputs{}, state);  // last funded year 22

    // Year 7 brings the budget to about 1.24e308; adding year 8's share leaves the double range.
    EXPECT_EQ(ErrorOf([&] { BuildExplorationFlow("5e306", "1.5e308", state); }), "Floating point overflow");
    // Year 7 gives 5e306 * 24.788, below the maximum of 1.5e308, so the collection goes on. Year 8
    // would double it to about 2.48e308, past the largest double of about 1.8e308, and the 22 from
    // before has by then been replaced.
    EXPECT_EQ(state.LastFundedYear, 7);
    // A maximum of 0 collects nothing, so the cycle follows the year the overflow left.
    EXPECT_EQ(RunExploration(WithEdits({{"Edit16", "0"}}), state).ExpCycle, 1);
}

}  // namespace
}  // namespace ventaro
