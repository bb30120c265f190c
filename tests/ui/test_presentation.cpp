// The presentation of both calculations: bars, axis ranges, captions and the yearly listing.
#include <QImage>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QStringList>
#include <QTextBlock>

#include <cmath>
#include <functional>
#include <limits>
#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "CashFlowChart.h"
#include "FakeInputs.h"
#include "Presentation.h"
#include "TestRows.h"
#include "model.h"

// Checks how cash flows become bars, axis ranges, captions and listing lines. DefaultFigures runs
// both calculations from input to display, while the table-driven suites hand small arrays or
// rates straight to one presentation function, to reach ties, overflow, zero and missing values.
// The last suite holds the listing against an editor filled by setPlainText. This printer stands
// outside the namespaces because GoogleTest finds it by argument-dependent lookup, next to the
// global QCPRange; a failed range then prints as "-80..30".
void PrintTo(const QCPRange& range, std::ostream* out) { *out << range.lower << ".." << range.upper; }

namespace ventaro {
namespace {

// The colour of a bar below zero; zero itself counts as blue.
const QColor kRed(255, 0, 0);
const QColor kBlue(0, 0, 255);

// Years 1..n from a list; element 0 is the unused year 0.
DArray Years(const std::vector<long double>& values)
{
    // One element more than the values, so that the index is the year: {5, -6} becomes {0, 5, -6}.
    DArray array(values.size() + 1, 0.0L);
    for (std::size_t i = 0; i < values.size(); ++i) array[i + 1] = values[i];
    return array;
}

// An empty memo gives a list with one empty string, not an empty list.
QStringList MemoLines(const QPlainTextEdit& memo) { return memo.toPlainText().split('\n'); }

// Both calculations on the start-up defaults, with the presentation steps in the handlers' order.
class DefaultFigures : public ::testing::Test {
protected:
    void SetUp() override
    {
        ProjectState state;
        ReadProjectInputs(test::FakeInputs(), state);
        BuildProjectCashFlow(state);
        PlotCashFlowClear(chart1);
        ApplyProjectTax(state);
        // Plotted after ApplyProjectTax, so the bars show the flow after tax.
        PlotCashFlowAdd(chart1, state.CashFlow, state.TotalYears);
        ComputeProjectReturn(state);
        // Needs the rate that ComputeProjectReturn has just put into the state.
        ShowProjectCaptions(chart1, state.ProjectIRR, state.TotalInvestment);
        // Scales both charts from the project's flow, so chart2 has its ranges before it has any
        // bars.
        ScaleCashFlowAxes(chart1, chart2, state.CashFlow, state.TotalYears);

        PlotCashFlowClear(chart2);
        ListExplorationYearsClear(memo);
        // Is given the state as the project's steps left it, tax included, so it cannot move ahead
        // of them.
        ExplorationResult result = BuildExplorationFlow("0.1", "35", state);
        PlotCashFlowAdd(chart2, result.ExpFlow, state.TotalYears);
        ListExplorationYearsAdd(memo, state.CashFlow, result.ExpFlow, state.TotalYears);
        ComputeExplorationReturn(result, state.TotalYears);
        // Comes after ComputeExplorationReturn for the same reason as the project's captions: the
        // rate must be in `result` first.
        ShowExplorationCaptions(chart2, result.ExpIRR, result.ExpCycle);
    }

    CashFlowChart chart1;
    CashFlowChart chart2;
    // Starts with text, so the listing test also fails if the clearing step leaves anything
    // behind.
    QPlainTextEdit memo{"Memo1"};
};

TEST_F(DefaultFigures, ProjectChartSixRedConstructionYearsThenBlue)
{
    const auto data = chart1.bars()->data();
    // Stops the test on a wrong count, since the loop below reads 36 elements.
    ASSERT_EQ(data->size(), 36);
    for (int i = 0; i < 36; ++i) {
        // Bars are indexed from 0 and keyed by year from 1, so indices 0 to 5 are the construction
        // years 1 to 6.
        EXPECT_EQ(data->at(i)->key, i + 1);
        EXPECT_EQ(chart1.bars()->barColour(i), i < 6 ? kRed : kBlue) << "year " << i + 1;
    }
    // Year 5 carries 17/52 of the 220 M USD investment: -71.923...
    EXPECT_NEAR(data->at(4)->value, -220.0 * 17 / 52, 1e-9);
    EXPECT_EQ(chart1.title()->text(), " Internal Rate of Return 8.63 percent, without new exploration");
    EXPECT_EQ(chart1.foot()->text(), "Total investment 220 M USD");
}

TEST_F(DefaultFigures, ExplorationChartAndBothAxes)
{
    EXPECT_EQ(chart2.bars()->data()->size(), 36);
    EXPECT_EQ(chart2.title()->text(), " Internal Rate of Return 7.86 percent, with one exploration");
    EXPECT_EQ(chart2.foot()->text(), "Exploration cycle 16 years");
    for (CashFlowChart* chart : {&chart1, &chart2}) {
        // The low of -71.92 gives (-71.92 - 5) / 10 = -7.69, rounded to -8, hence -80; the high of
        // 24.79 gives 2.98, rounded to 3, hence 30. For 36 years the bottom axis gets 41 / 5 =
        // 8.2, rounded to 8, hence 40.
        EXPECT_EQ(chart->leftAxis()->range(), QCPRange(-80, 30));
        EXPECT_EQ(chart->bottomAxis()->range(), QCPRange(0, 40));
    }
}

TEST_F(DefaultFigures, ListingOneLinePerYear)
{
    // The worked example of the exploration model: construction years as they are, 10 percent of
    // years 7 to 22 set aside, campaign years 11, 16, 21, 26 and 31 lower by the make-up cost.
    QStringList expected = {"1  -4.23  -4.23",   "2  -12.69  -12.69", "3  -12.69  -12.69",
                            "4  -59.23  -59.23", "5  -71.92  -71.92", "6  -59.23  -59.23"};
    for (int year = 7; year <= 36; ++year) {
        // Every fifth year counted from 6. Year 36 would also divide evenly, so the upper limit is
        // needed to keep it an ordinary year.
        const bool campaign = (year - 6) % 5 == 0 && year <= 31;
        const QString project = campaign ? "15.55" : "24.79";
        // Up to year 22 the second amount is 90 percent of the first, taken before rounding: 24.79
        // becomes 22.31, and 15.55 becomes 13.99. After that both columns are equal.
        const QString exploration = year > 22 ? project : campaign ? "13.99" : "22.31";
        expected << QString("%1  %2  %3").arg(year).arg(project, exploration);
    }
    EXPECT_EQ(MemoLines(memo), expected);
}

struct BarCase {
    const char* name;
    long double value;
    // The bar's height as a double, compared exactly; `value` is the long double it comes from.
    double y;
    QColor colour;
};

class BarFromValue : public ::testing::TestWithParam<BarCase> {};

TEST_P(BarFromValue, ValueRoundedToDoubleColourFromFullValue)
{
    CashFlowChart chart;
    // A single year, so bar 0 has key 1 and nothing else is in the chart.
    PlotCashFlowAdd(chart, Years({GetParam().value}), 1);
    const auto data = chart.bars()->data();
    ASSERT_EQ(data->size(), 1);
    EXPECT_EQ(data->at(0)->key, 1);
    EXPECT_EQ(data->at(0)->value, GetParam().y);
    EXPECT_EQ(chart.bars()->barColour(0), GetParam().colour);
}

// The tiny rows rely on a long double with a wider exponent range than double. -1e-4000 turns into
// a zero as a double, so a colour chosen after the conversion would be blue instead of red.
INSTANTIATE_TEST_SUITE_P(
    Presentation, BarFromValue,
    ::testing::Values(BarCase{"Negative", -12.5L, -12.5, kRed}, BarCase{"Positive", 24.75L, 24.75, kBlue},
                      BarCase{"Zero", 0.0L, 0.0, kBlue},
                      // Below the double range: the bar has height 0 but the value was below zero.
                      BarCase{"TinyNegative", -1e-4000L, 0.0, kRed},
                      BarCase{"TinyPositive", 1e-4000L, 0.0, kBlue},
                      // 1 + 2^-60 needs the 64-bit mantissa; as a double it is 1.
                      BarCase{"Extended", 1.0L + std::ldexp(1.0L, -60), 1.0, kBlue}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(PlotCashFlow, ClearThenAddReplacesTheBars)
{
    CashFlowChart chart;
    PlotCashFlowAdd(chart, Years({-1, 2, 3}), 3);
    PlotCashFlowClear(chart);
    EXPECT_TRUE(chart.bars()->data()->isEmpty());
    // The signs are swapped against the first set: bar 0 goes from red to blue and bar 1 from blue
    // to red, so colours left over from the old bars would show up below.
    PlotCashFlowAdd(chart, Years({5, -6}), 2);
    ASSERT_EQ(chart.bars()->data()->size(), 2);
    EXPECT_EQ(chart.bars()->data()->at(1)->value, -6);
    EXPECT_EQ(chart.bars()->barColour(0), kBlue);
    EXPECT_EQ(chart.bars()->barColour(1), kRed);
}

TEST(PlotCashFlow, NoYearsNoBarsAndShortArrayRefused)
{
    CashFlowChart chart;
    // A count of zero or less adds nothing and is not an error, even though the array has years in
    // it.
    PlotCashFlowAdd(chart, Years({1, 2}), 0);
    PlotCashFlowAdd(chart, Years({1, 2}), -3);
    EXPECT_TRUE(chart.bars()->data()->isEmpty());
    // Years({1, 2}) has the indices 0 to 2, so year 3 lies just past its end.
    EXPECT_THROW(PlotCashFlowAdd(chart, Years({1, 2}), 3), std::out_of_range);
}

struct ScaleCase {
    const char* name;
    std::vector<long double> values;
    QCPRange left;
    // Upper end of the bottom axis, which starts at 0 in each case. It depends on the number of
    // values, not on their size.
    double bottomMax;
};

class AxisScaling : public ::testing::TestWithParam<ScaleCase> {};

TEST_P(AxisScaling, BothChartsTakeTheRoundedRanges)
{
    CashFlowChart chart1;
    CashFlowChart chart2;
    const auto& values = GetParam().values;
    // The number of values is the number of years, so one or two values give 5 (1.2 and 1.4 round
    // to 1) and three give 10 (1.6 rounds to 2).
    ScaleCashFlowAxes(chart1, chart2, Years(values), static_cast<int32_t>(values.size()));
    for (CashFlowChart* chart : {&chart1, &chart2}) {
        EXPECT_EQ(chart->leftAxis()->range(), GetParam().left);
        EXPECT_EQ(chart->bottomAxis()->range(), QCPRange(0, GetParam().bottomMax));
    }
}

// Ranges by hand: max = Round((hi + 5) / 10) * 10, min = Round((lo - 5) / 10) * 10, halves to even;
// bottom = Round((years + 5) / 5) * 5.
std::vector<long double> Flat(int years) { return std::vector<long double>(years, 1.0L); }

// The search for the lowest and highest value starts at 999 and -9999, which show through when no
// value passes them. With 2000 alone, the low stays 999: 994 / 10 = 99.4, rounded to 99, hence
// 990. With -20000 alone, the high stays -9999: -9994 / 10 = -999.4, rounded to -999, hence -9990.
// FlatTwenty rounds 2.5 and 1.5 both to 2, so the range 20 to 20 is widened to 10 to 30.
INSTANTIATE_TEST_SUITE_P(
    Presentation, AxisScaling,
    ::testing::Values(ScaleCase{"Default", {-71.923077L, 24.788231L}, {-80, 30}, 5},
                      ScaleCase{"TiesTwenty", {-20, 20}, {-20, 20}, 5},            // 2.5 -> 2, -2.5 -> -2
                      ScaleCase{"TiesThirty", {-30, 30}, {-40, 40}, 5},            // 3.5 -> 4, -3.5 -> -4
                      ScaleCase{"ZeroAndTen", {0, 10}, {0, 20}, 5},                // -0.5 -> 0, 1.5 -> 2
                      ScaleCase{"FiveAndTwentyFive", {5, 25}, {0, 30}, 5},         // 0 -> 0, 3 -> 3
                      ScaleCase{"AllNegative", {-25, -15}, {-30, -10}, 5},         // -3 -> -3, -1 -> -1
                      ScaleCase{"NeverBelowStart", {2000}, {990, 2000}, 5},        // lo keeps 999
                      ScaleCase{"NeverAboveStart", {-20000}, {-20000, -9990}, 5},  // hi keeps -9999
                      ScaleCase{"ThirtyTwoYears", Flat(32), {0, 10}, 35},          // 7.4 -> 7
                      ScaleCase{"ThirtyThreeYears", Flat(33), {0, 10}, 40},        // 7.6 -> 8
                      ScaleCase{"ThirtySevenYears", Flat(37), {0, 10}, 40},        // 8.4 -> 8
                      ScaleCase{"ThirtyEightYears", Flat(38), {0, 10}, 45},        // 8.6 -> 9
                      // -1e18 - 0.5 -> -1e18 fits in 64 bits, but times 10 no longer does.
                      ScaleCase{"LowBeyondSixtyFourBits", {-1e19L, 24.788231L}, {-1e19, 30}, 5},
                      ScaleCase{"HighBeyondSixtyFourBits", {1e19L}, {990, 1e19}, 5},
                      // Both bounds round to 0 (or 20): one step either side, never an empty range.
                      ScaleCase{"AllZero", {0, 0, 0}, {-10, 10}, 10},
                      ScaleCase{"FlatTwenty", {20}, {10, 30}, 5}),
    [](const auto& info) { return std::string(info.param.name); });

// The new upper end, -90, lies under the old lower end, -80. Setting one end at a time would pass
// through a range that is upside down, so the result must not depend on the range before.
TEST(AxisScaling, NewCashFlowWhollyBelowTheOldRange)
{
    CashFlowChart chart1;
    CashFlowChart chart2;
    ScaleCashFlowAxes(chart1, chart2, Years({-71.923077L, 24.788231L}), 2);
    // -95 gives Round(-9) * 10 = -90, -200 gives Round(-20.5) * 10 = -200.
    ScaleCashFlowAxes(chart1, chart2, Years({-200, -150, -95}), 3);
    for (CashFlowChart* chart : {&chart1, &chart2})
        EXPECT_EQ(chart->leftAxis()->range(), QCPRange(-200, -90));
}

TEST(AxisScaling, BoundBeyondRoundingIsInvalidAndChangesNoAxis)
{
    CashFlowChart chart1;
    CashFlowChart chart2;
    // Gives the axes known ranges, -80 to 30 and 0 to 5, which have to survive the failed calls
    // below.
    ScaleCashFlowAxes(chart1, chart2, Years({-71.923077L, 24.788231L}), 2);
    // -1e20 / 10 lies beyond the 64-bit integers that Round gives.
    for (const long double beyond : {-1e20L, 1e20L}) {
        // -1e20 fails on the low bound and 1e20 on the high one. As no axis of either chart may
        // change, both bounds have to be worked out before the first axis is set. A value of 1e19
        // still passes, because a tenth of it fits in 64 bits.
        EXPECT_EQ(test::ErrorOf([&] { ScaleCashFlowAxes(chart1, chart2, Years({beyond}), 1); }),
                  "Invalid floating point operation");
        for (CashFlowChart* chart : {&chart1, &chart2}) {
            EXPECT_EQ(chart->leftAxis()->range(), QCPRange(-80, 30));
            EXPECT_EQ(chart->bottomAxis()->range(), QCPRange(0, 5));
        }
    }
}

struct CaptionCase {
    const char* name;
    // Calls one of the two caption functions with the row's numbers, so a single test body serves
    // both.
    std::function<void(CashFlowChart&)> show;
    const char* title;
    const char* foot;
};

class Captions : public ::testing::TestWithParam<CaptionCase> {};

TEST_P(Captions, TitleAndFootReplaced)
{
    CashFlowChart chart;
    // Old texts are set first, so a caption function that left one of the two alone would be
    // noticed.
    chart.setTitleText("old title");
    chart.setFootText("old foot");
    GetParam().show(chart);
    EXPECT_EQ(chart.title()->text().toStdString(), GetParam().title);
    EXPECT_EQ(chart.foot()->text().toStdString(), GetParam().foot);
}

INSTANTIATE_TEST_SUITE_P(
    Presentation, Captions,
    ::testing::Values(
        CaptionCase{"Project", [](CashFlowChart& c) { ShowProjectCaptions(c, 0.0862686, -220); },
                    " Internal Rate of Return 8.63 percent, without new exploration",
                    "Total investment 220 M USD"},
        CaptionCase{"ProjectFractions", [](CashFlowChart& c) { ShowProjectCaptions(c, 0.125, -123.456); },
                    " Internal Rate of Return 12.5 percent, without new exploration",
                    "Total investment 123.46 M USD"},
        CaptionCase{"ProjectZeroRate", [](CashFlowChart& c) { ShowProjectCaptions(c, 0, -220); },
                    " Internal Rate of Return  percent, without new exploration",
                    "Total investment 220 M USD"},
        CaptionCase{
            "ProjectNoRate",
            [](CashFlowChart& c) { ShowProjectCaptions(c, std::numeric_limits<double>::quiet_NaN(), -220); },
            " Internal Rate of Return n/a percent, without new exploration", "Total investment 220 M USD"},
        CaptionCase{"Exploration", [](CashFlowChart& c) { ShowExplorationCaptions(c, 0.0785852, 16); },
                    " Internal Rate of Return 7.86 percent, with one exploration",
                    "Exploration cycle 16 years"},
        CaptionCase{
            "ExplorationNegativeCycle", [](CashFlowChart& c) { ShowExplorationCaptions(c, 0.0862686, -2); },
            " Internal Rate of Return 8.63 percent, with one exploration", "Exploration cycle -2 years"},
        CaptionCase{
            "ExplorationNegativeRate", [](CashFlowChart& c) { ShowExplorationCaptions(c, -0.005, 0); },
            " Internal Rate of Return -.5 percent, with one exploration", "Exploration cycle 0 years"}),
    [](const auto& info) { return std::string(info.param.name); });

struct ListingCase {
    const char* name;
    std::vector<long double> project;
    std::vector<long double> exploration;
    QStringList lines;
};

class ListingLines : public ::testing::TestWithParam<ListingCase> {};

TEST_P(ListingLines, YearProjectExploration)
{
    QPlainTextEdit memo;
    const auto& param = GetParam();
    // The count comes from the project column, so a row needs at least as many exploration values
    // as project values.
    ListExplorationYearsAdd(memo, Years(param.project), Years(param.exploration),
                            static_cast<int32_t>(param.project.size()));
    EXPECT_EQ(MemoLines(memo), param.lines);
}

// Year and amounts are separated by two spaces. A zero amount is an empty text, but its separator
// stays, so a year with two zeros reads "1" followed by four spaces. A small amount need not be
// empty: 0.004 lists as ".00", -0.0004 as nothing.
INSTANTIATE_TEST_SUITE_P(
    Presentation, ListingLines,
    ::testing::Values(ListingCase{"Default",
                                  {-4.230769L, 24.788231L},
                                  {-4.230769L, 22.309408L},
                                  {"1  -4.23  -4.23", "2  24.79  22.31"}},
                      ListingCase{
                          "ZeroExploration", {24.788231L, 24.788231L}, {0, 0}, {"1  24.79  ", "2  24.79  "}},
                      ListingCase{"ZeroBoth", {0}, {0}, {"1    "}},
                      ListingCase{"BelowACent", {0.004L}, {-0.0004L}, {"1  .00  "}},
                      // 2.675 in 80 bits is 2.67499999999999999996, 2.675 to 18 digits; the
                      // double 2.67499999999999982 would list 2.67.
                      ListingCase{"Unrounded", {2.675L}, {-2.675L}, {"1  2.68  -2.68"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Listing, ClearThenAppendAfterExistingLines)
{
    QPlainTextEdit memo("Memo1");
    ListExplorationYearsClear(memo);
    EXPECT_EQ(memo.toPlainText(), "");

    // A count of 0 must leave the memo empty, without even a line break.
    ListExplorationYearsAdd(memo, Years({1, 2}), Years({3, 4}), 0);
    EXPECT_EQ(memo.toPlainText(), "");
    ListExplorationYearsAdd(memo, Years({1, 2}), Years({3, 4}), 2);
    // Adds to the lines already there; the year numbers start again at 1 because they come from
    // the array index, not from the line.
    ListExplorationYearsAdd(memo, Years({5}), Years({6}), 1);
    EXPECT_EQ(MemoLines(memo), QStringList({"1  1  3", "2  2  4", "1  5  6"}));
    // Three lines in three blocks: the first line uses the empty block of the cleared memo, and no
    // blank line is left at either end.
    EXPECT_EQ(memo.document()->blockCount(), 3);
}

// A listing fills its memo as the editor's own setPlainText would, which stays the reference here:
// the same text, character formats, cursor, undo and modified state, scroll position and pixels.
struct FilledMemoCase {
    const char* name;
    // Brings a memo into some earlier state; it runs before the listing is cleared and filled.
    std::function<void(QPlainTextEdit&)> prepare;
};

class FilledMemo : public ::testing::TestWithParam<FilledMemoCase> {};

// Describes the formatting as text for comparison: for each block its number of format properties,
// then for each run of equal format its length, font weight and number of properties.
QStringList FragmentFormats(const QPlainTextEdit& memo)
{
    QStringList formats;
    for (QTextBlock block = memo.document()->begin(); block.isValid(); block = block.next()) {
        formats << QString("block %1").arg(block.charFormat().properties().size());
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextCharFormat format = it.fragment().charFormat();
            formats << QString("%1 %2 %3")
                           .arg(it.fragment().length())
                           .arg(format.fontWeight())
                           .arg(format.properties().size());
        }
    }
    return formats;
}

TEST_P(FilledMemo, AsTheEditorsOwnSetPlainText)
{
    // 400 lines are far more than the memo's height of 345 can show, so the scroll position is a
    // real check.
    const std::vector<long double> project(400, 24.788231L);
    const std::vector<long double> exploration(400, -4.230769L);
    QPlainTextEdit listed("Memo1");
    QPlainTextEdit reference("Memo1");
    // Both memos get the same size, preparation and clearing, so the way they are filled is the
    // only difference left.
    for (QPlainTextEdit* memo : {&listed, &reference}) {
        memo->setReadOnly(true);
        memo->resize(147, 345);
        GetParam().prepare(*memo);
        ListExplorationYearsClear(*memo);
    }
    ListExplorationYearsAdd(listed, Years(project), Years(exploration), 400);
    // The reference takes its text from the listed memo, so the text is equal from the start and
    // the checks below are about everything else.
    reference.setPlainText(listed.toPlainText());

    EXPECT_EQ(listed.document()->blockCount(), 400);
    EXPECT_EQ(FragmentFormats(listed), FragmentFormats(reference));
    EXPECT_EQ(listed.textCursor().position(), reference.textCursor().position());
    EXPECT_EQ(listed.textCursor().anchor(), reference.textCursor().anchor());
    EXPECT_EQ(listed.document()->isModified(), reference.document()->isModified());
    EXPECT_EQ(listed.document()->isUndoAvailable(), reference.document()->isUndoAvailable());
    EXPECT_EQ(listed.currentCharFormat(), reference.currentCharFormat());
    EXPECT_EQ(listed.verticalScrollBar()->value(), reference.verticalScrollBar()->value());
    // Compares the rendered pixels, which would reveal a difference in layout or cursor that the
    // checks above do not cover.
    EXPECT_EQ(listed.grab().toImage(), reference.grab().toImage());
}

INSTANTIATE_TEST_SUITE_P(Listing, FilledMemo,
                         ::testing::Values(FilledMemoCase{"Fresh", [](QPlainTextEdit&) {}},
                                           FilledMemoCase{"CursorAtEndOfOldText",
                                                          [](QPlainTextEdit& memo) {
                                                              memo.setPlainText("old\nlines");
                                                              // Leaves the cursor at position 9, after "old", the
                                                              // line break and "lines", so the clearing and
                                                              // filling begin from a cursor that is not at the
                                                              // start.
                                                              memo.moveCursor(QTextCursor::End);
                                                          }},
                                           FilledMemoCase{"BoldForInsertion",
                                                          [](QPlainTextEdit& memo) {
                                                              QTextCharFormat bold;
                                                              bold.setFontWeight(QFont::Bold);
                                                              // With nothing selected this sets the format for
                                                              // text inserted next, so a listing that inserts at
                                                              // the cursor could pick up the bold.
                                                              memo.setCurrentCharFormat(bold);
                                                          }}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace ventaro
