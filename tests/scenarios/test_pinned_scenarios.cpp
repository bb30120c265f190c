// Pinned cases: kept in the project file and read back bit for bit with their results recomputed,
// a file without them unchanged, refused lists named, and the comparison's rows.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <string>

#include "Comparison.h"
#include "PinnedCases.h"
#include "ProjectFile.h"
#include "TestRows.h"

namespace ventaro {
namespace {

using test::RowName;

// The 80 bits of each value; the padding of a long double holds no part of it.
bool SameBits(const DArray& a, const DArray& b)
{
    // Sizes are compared first because the loop indexes b with a's length; a shorter b would be
    // read past its end. Two empty arrays count as equal.
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (std::memcmp(&a[i], &b[i], 10) != 0) return false;
    return true;
}

// Comparing bytes instead of using == tells 0.0 from -0.0 and lets a NaN match a NaN with the same
// bits.
bool SameBits(double a, double b) { return std::memcmp(&a, &b, sizeof a) == 0; }

// A project with three pins: the defaults, a bigger plant at a lower price, and one whose
// capacity is no number (it no longer calculates).
ProjectDocument PinnedProject()
{
    // Each pin takes the inputs as they stand at that call, so the order of edits and pins
    // matters. The price and discounting set for the second pin carry over into the third, which
    // differs from it in capacity alone.
    ProjectDocument document = DefaultProject();
    PinCurrentCase(document, "Base");
    document.capacity = "80";
    document.elecPrice.value = "0.085";
    document.discounting = Discounting::FirstYearUndiscounted;
    PinCurrentCase(document, "Bigger \"plant\", lower price");
    document.capacity = "eighty";
    PinCurrentCase(document, "Hand edit");
    // The document's own capacity is a number again, while its price and discounting stay edited,
    // so the current inputs match none of the three pins.
    document.capacity = "60";
    return document;
}

TEST(PinnedScenarios, AreSavedAndReopenedBitForBitWithTheirResultsRecomputed)
{
    const ProjectDocument saved = PinnedProject();
    const ProjectReadResult read = ParseProject(SerializeProject(saved), "pins.ventaro");
    // An assertion rather than an expectation, since the lines after it dereference the document.
    ASSERT_TRUE(read.document) << read.error.message.toStdString();
    EXPECT_TRUE(*read.document == saved);
    ASSERT_EQ(read.document->scenarios.size(), 3u);
    // The quotes and the comma in the name must survive being written as JSON text.
    EXPECT_EQ(read.document->scenarios[1].name, "Bigger \"plant\", lower price");
    // A pin's inputs are built from a project document and so have a pin list of their own. It
    // stays empty, so pins do not nest.
    EXPECT_TRUE(read.document->scenarios[0].inputs.scenarios.empty());

    // The results come back in the order of the pins, so one index serves both lists. The reopened
    // inputs are calculated here and the saved ones directly, so a digit lost in the file would
    // show in the bits.
    const std::vector<PinnedCase> cases = RunPinnedCases(read.document->scenarios);
    for (std::size_t i = 0; i < cases.size(); ++i) {
        const ScenarioResult direct = RunScenario(saved.scenarios[i].inputs);
        // This covers the third pin too: a case that does not calculate must give the same message
        // after reopening.
        EXPECT_EQ(cases[i].result.error, direct.error);
        EXPECT_TRUE(SameBits(cases[i].result.state.CashFlow, direct.state.CashFlow)) << i;
        EXPECT_TRUE(SameBits(cases[i].result.exploration.ExpFlow, direct.exploration.ExpFlow)) << i;
        EXPECT_TRUE(SameBits(cases[i].result.value.project.npvMUSD, direct.value.project.npvMUSD)) << i;
        EXPECT_TRUE(SameBits(cases[i].result.value.breakEvenPriceUSDPerKWh, direct.value.breakEvenPriceUSDPerKWh))
            << i;
    }
    EXPECT_TRUE(cases[1].result.ok());
    // Shows that the second pin's edits reach the calculation; two runs of the same inputs would
    // pass the bit comparisons as well.
    EXPECT_NE(cases[1].result.value.project.npvMUSD, cases[0].result.value.project.npvMUSD);
}

TEST(PinnedScenarios, ComeAfterTheProjectsKeysWhichAreWrittenAsWithoutThem)
{
    ProjectDocument project = PinnedProject();
    const std::string with = SerializeProject(project).toStdString();
    // The same document is written twice, so the pin list is the one difference between the two
    // texts.
    project.scenarios.clear();
    const std::string without = SerializeProject(project).toStdString();
    // The last three characters of the text without pins close the file. Everything before them
    // must be the same in both texts, and the pin list must start exactly there.
    ASSERT_EQ(with.compare(0, without.size() - 3, without, 0, without.size() - 3), 0);
    const std::string list = ",\n  \"scenarios\": [\n    {\n      \"name\": \"Base\",\n      \"inputs\": {\n        \"investmentMUSDPerMW\"";
    EXPECT_EQ(with.substr(without.size() - 3, list.size()), list);
    // A project without pins writes no key at all, not an empty list.
    EXPECT_EQ(without.find("scenarios"), std::string::npos);
}

TEST(PinnedScenarios, AVersionTwoFileOpensUnchanged)
{
    std::string versionTwo = SerializeProject(DefaultProject()).toStdString();
    // The 12 is the length of the text being replaced. If the written version is no longer 5, find
    // returns npos and replace throws, so the test fails instead of reading an unchanged file.
    versionTwo.replace(versionTwo.find("\"version\": 5"), 12, "\"version\": 2");
    const ProjectReadResult read = ParseProject(QByteArray::fromStdString(versionTwo), "old.ventaro");
    ASSERT_TRUE(read.document) << read.error.message.toStdString();
    EXPECT_TRUE(*read.document == DefaultProject());
    EXPECT_TRUE(read.document->scenarios.empty());
}

struct RefusedList {
    std::string name;
    std::string scenarios;  // the value of "scenarios"
    std::string message;
};

class RefusedScenarioList : public ::testing::TestWithParam<RefusedList> {};

TEST_P(RefusedScenarioList, RefusesTheFileNamingTheCase)
{
    // The row's text goes in as raw JSON, unquoted, so a row can put a value of any type where the
    // list belongs.
    const std::string json = R"({"format": "ventaro-project", "scenarios": )" + GetParam().scenarios + "}";
    const ProjectReadResult read = ParseProject(QByteArray::fromStdString(json), "p.ventaro");
    EXPECT_FALSE(read.document);
    EXPECT_EQ(read.error.message.toStdString(), "p.ventaro: " + GetParam().message);
}

// Shared by the rows whose list or item has the wrong shape. A bad value inside the inputs is
// reported with that input's own rule instead.
const std::string kShape = R"(must be a list of {"name": text, "inputs": {...}})";

// Items are counted from 1 in the messages: NoName has a valid first entry and a nameless second,
// and the message says item 2.
INSTANTIATE_TEST_SUITE_P(
    PinnedScenarios, RefusedScenarioList,
    ::testing::Values(RefusedList{"NotAList", R"({"name": "a"})", "\"scenarios\" " + kShape},
                      RefusedList{"NoName", R"([{"name": "a", "inputs": {}}, {"inputs": {}}])",
                                  "\"scenarios\" item 2: \"scenarios\" " + kShape},
                      RefusedList{"InputsNotAnObject", R"([{"name": "a", "inputs": 3}])",
                                  "\"scenarios\" item 1: \"scenarios\" " + kShape},
                      RefusedList{"BadDuration", R"([{"name": "a", "inputs": {"constructionYears": 9}}])",
                                  "\"scenarios\" item 1: \"constructionYears\" must be 6, 7 or 8"}),
    RowName<RefusedList>);

TEST(PinnedScenarios, ANewPinIsNamedAfterTheFirstFreeNumber)
{
    ProjectDocument document = DefaultProject();
    EXPECT_EQ(NextPinName(document.scenarios), "Scenario 1");
    PinCurrentCase(document, "Scenario 2");
    // A gap is not filled: no pin is called Scenario 1, yet with Scenario 2 pinned the next name
    // is Scenario 3.
    EXPECT_EQ(NextPinName(document.scenarios), "Scenario 3");
    PinCurrentCase(document, "Other");
    EXPECT_EQ(NextPinName(document.scenarios), "Scenario 3");
}

TEST(PinnedScenarios, OpeningAPinKeepsThePins)
{
    const ProjectDocument project = PinnedProject();
    const ProjectDocument opened = CaseAsProject(project, 1);
    EXPECT_EQ(opened.capacity, "80");
    // The pin's own list is empty, so the pins must be carried over from the project. Without
    // that, opening a case and saving it would lose them.
    EXPECT_TRUE(opened.scenarios == project.scenarios);
}

TEST(Comparison, MarksTheInputsThatDifferFromTheFirstCase)
{
    const ProjectDocument project = PinnedProject();
    for (const ComparedRow& row : InputRows(project.scenarios)) {
        ASSERT_EQ(row.texts.size(), 3u);
        EXPECT_FALSE(row.differs[0]) << row.label;
        // These are the inputs PinnedProject edits. Both later pins differ from the first in all
        // three, with capacity 80 and then eighty, so one flag serves both columns, and every
        // other row must stay unmarked.
        const bool changed = row.label == "Capacity (MW)" || row.label == "Electricity price (USD per kWh)" ||
                             row.label == "Discounting";
        EXPECT_EQ(row.differs[1], changed) << row.label;
        EXPECT_EQ(row.differs[2], changed) << row.label;
        if (row.label == "Capacity (MW)") {
            // Inputs are shown as typed, even where the text is no number.
            EXPECT_EQ(row.texts[2], "eighty");
        }
    }
}

// The construction years as shares of the investment, in percent, not as slider positions.
struct ShareCase {
    std::string name;
    int years;
    std::array<int, 8> sliders;
    const char* shares;
};
class ConstructionShareTexts : public ::testing::TestWithParam<ShareCase> {};

TEST_P(ConstructionShareTexts, AreEachYearsPercentOfTheInvestment)
{
    PinnedScenario pin{"A", DefaultProject()};
    pin.inputs.constructionYears = GetParam().years;
    pin.inputs.yearSliders = GetParam().sliders;
    const std::vector<ComparedRow> rows = InputRows({pin});
    const auto row = std::find_if(rows.begin(), rows.end(), [](const ComparedRow& r) {
        return r.label == "Construction-year shares (% of the investment)";
    });
    // Guards the dereference below: with a changed label, find_if returns the end.
    ASSERT_NE(row, rows.end());
    EXPECT_EQ(row->texts[0], GetParam().shares);
}

// The figures follow from a weight of 17 minus the slider, divided by the sum over the
// construction years. SixYears gives 1, 3, 3, 14, 17, 14, which sum to 52, so the first year is 1
// / 52 = 1.9 %. Sliders past the last construction year do not count: in NoYearWeighs the six used
// weights are 0, and the sum of 0 gives n/a despite the two trailing sliders.
INSTANTIATE_TEST_SUITE_P(
    Comparison, ConstructionShareTexts,
    ::testing::Values(ShareCase{"SixYears", 6, {16, 14, 14, 3, 0, 3, 16, 16}, "1.9 5.8 5.8 26.9 32.7 26.9"},
                      ShareCase{"SevenYears", 7, {16, 14, 14, 3, 0, 3, 16, 0}, "1.9 5.7 5.7 26.4 32.1 26.4 1.9"},
                      ShareCase{"NoYearWeighs", 6, {17, 17, 17, 17, 17, 17, 0, 0}, "n/a"}),
    RowName<ShareCase>);

TEST(Comparison, ACaseThatNoLongerCalculatesShowsItsMessageAndNoFigures)
{
    const std::vector<PinnedCase> cases = RunPinnedCases(PinnedProject().scenarios);
    const std::vector<ComparedRow> rows = MetricRows(cases);
    ASSERT_EQ(rows.front().label, "Result");
    EXPECT_EQ(rows.front().texts[0], "calculated");
    EXPECT_EQ(rows.front().texts[2], cases[2].result.error);
    // Without this, the comparison above would also pass with two empty texts.
    EXPECT_NE(cases[2].result.error, "");
    for (std::size_t r = 1; r < rows.size(); ++r) {
        EXPECT_EQ(rows[r].texts[2], "n/a") << rows[r].label;
    }
    EXPECT_NE(rows[4].texts[0], "n/a") << rows[4].label;
    EXPECT_TRUE(CumulativeFlow(cases[2].result).empty());
    // The last year's cumulative flow is the sum of every year's.
    long double sum = 0;
    // Years count from 1 to TotalYears inclusive. The sum is kept in long double and rounded once
    // at the end; adding values already rounded to double could differ in the last bit and fail
    // the exact comparison.
    for (int32_t year = 1; year <= cases[0].result.state.TotalYears; ++year) sum += cases[0].result.state.CashFlow[year];
    EXPECT_EQ(CumulativeFlow(cases[0].result).back(), static_cast<double>(sum));
}

}  // namespace
}  // namespace ventaro
