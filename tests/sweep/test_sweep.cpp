/*
 * Checks the sweep library from the decimal steps of a range up to whole runs of a grid. Ranges go
 * through MakeSweepPlan, which either refuses them with a message or gives a plan. The plan's
 * LayCell writes one cell's texts into a project document, and RunSweep or StreamSweep computes a
 * slice of the grid under a SweepControl holding the thread count and the progress and cancel
 * callbacks. The table tests cover the texts and refusals, and the run tests share a small grid in
 * which some cells fail on purpose. The last test compares the memory estimate of a plan with what
 * is available.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include <QJsonObject>
#include <QJsonValue>

#include <atomic>
#include <cstring>
#include <string>
#include <thread>
#include <vector>

#include "DecimalSteps.h"
#include "ProjectFile.h"
#include "SweepRunner.h"
#include "SweepTable.h"
#include "TestRows.h"

namespace ventaro {
namespace {

using test::RowName;

// The results are compared as texts, not as numbers, so "0.10" in place of "0.1" would fail.
// `steps` counts both ends of the range, so `texts` holds that many entries.
struct StepsRow {
    std::string name;
    std::string from;
    std::string to;
    int steps;
    std::vector<std::string> texts;
};

class DecimalStepsTest : public ::testing::TestWithParam<StepsRow> {};

TEST_P(DecimalStepsTest, EveryStepIsTheDecimalAUserWouldType)
{
    const StepsRow& row = GetParam();
    EXPECT_EQ(DecimalStepTexts(row.from, row.to, row.steps), row.texts);
}

// The expected texts by hand: from + i (to - from) / (steps - 1) in decimal.
INSTANTIATE_TEST_SUITE_P(
    Ranges, DecimalStepsTest,
    ::testing::Values(
        StepsRow{"HalfStepsOfRates", "0.06", "0.14", 17,
                 {"0.06", "0.065", "0.07", "0.075", "0.08", "0.085", "0.09", "0.095", "0.1", "0.105", "0.11",
                  "0.115", "0.12", "0.125", "0.13", "0.135", "0.14"}},
        StepsRow{"ThirdsRoundHalfEvenAtFifteenDigits", "0", "1", 4, {"0", "0.333333333333333", "0.666666666666667", "1"}},
        StepsRow{"ThroughZeroWithoutMinusZero", "-1", "1", 3, {"-1", "0", "1"}},
        StepsRow{"Descending", "100", "0", 5, {"100", "75", "50", "25", "0"}},
        StepsRow{"ExponentsAndTrailingZeros", "1e3", "2.000E3", 3, {"1000", "1500", "2000"}},
        StepsRow{"EndsOfDifferentScales", " 0.5 ", "2", 4, {"0.5", "1", "1.5", "2"}},
        StepsRow{"TinyAndLargeEnds", "1e-20", "3e-20", 2, {"0.00000000000000000001", "0.00000000000000000003"}}),
    RowName<StepsRow>);

TEST(DecimalSteps, RefusesTextsThatAreNoDecimalNumber)
{
    // The last text is made of digits alone and is still refused: it has 19 of them.
    for (const std::string text : {"", "abc", "1..2", "1e", "--1", "0x10", "1 2", "1234567890123456789"})
        EXPECT_FALSE(IsDecimalText(text)) << text;
    EXPECT_THROW(DecimalStepTexts("a", "1", 3), std::invalid_argument);
}

// `message` is compared with the whole text of the error, so rewording a refusal means changing
// its row here.
struct RefusedRow {
    std::string name;
    std::vector<SweepRange> ranges;
    std::string message;
};

class RefusedSweepTest : public ::testing::TestWithParam<RefusedRow> {};

TEST_P(RefusedSweepTest, NamesTheFieldAndTheFault)
{
    const RefusedRow& row = GetParam();
    EXPECT_EQ(test::ErrorOf([&] {
                  // ErrorOf catches only CalcError, so the text of a SweepError is carried over
                  // into one. If the ranges are accepted, nothing is thrown and the marker "<no
                  // error>" fails the comparison.
                  try {
                      MakeSweepPlan(DefaultProject(), row.ranges);
                  } catch (const SweepError& error) {
                      throw CalcError(error.what());
                  }
              }),
              row.message);
}

// The step counts 1 and 501 lie just outside the limits of 2 and 500. For whole-number inputs the
// message names the first step that does not fit: 20 to 30 in 4 steps moves by 10/3, so 20 passes
// and 23.3333333333333 is named. From 6 to 9 in 4 steps only the last value, 9, is refused.
INSTANTIATE_TEST_SUITE_P(
    Grids, RefusedSweepTest,
    ::testing::Values(
        RefusedRow{"StartNoNumber", {{"capacityMW", "4O", "80", 5}}, "capacityMW: the start \"4O\" is not a number"},
        RefusedRow{"EndNoNumber", {{"taxRate", "0.2", "", 5}}, "taxRate: the end \"\" is not a number"},
        RefusedRow{"OneStep", {{"taxRate", "0.2", "0.4", 1}}, "taxRate: the steps must be from 2 to 500, not 1"},
        RefusedRow{"TooManySteps", {{"taxRate", "0.2", "0.4", 501}}, "taxRate: the steps must be from 2 to 500, not 501"},
        RefusedRow{"UnknownKeySaysTheNearest", {{"capcityMW", "40", "80", 5}},
                   "unknown key \"capcityMW\" (did you mean \"capacityMW\"?)"},
        RefusedRow{"WholeNumberOverFractions", {{"commercialPeriodYears", "20", "30", 4}},
                   "commercialPeriodYears takes whole numbers, but 20 to 30 in 4 steps gives 23.3333333333333"},
        RefusedRow{"WholeNumberFromAFraction", {{"yearsBetweenCampaigns", "2.5", "4.5", 3}},
                   "yearsBetweenCampaigns takes whole numbers, but 2.5 to 4.5 in 3 steps gives 2.5"},
        RefusedRow{"DurationBeyondEight", {{"constructionYears", "6", "9", 4}}, "constructionYears is 6, 7 or 8 years, not 9"},
        RefusedRow{"SameInputTwice", {{"taxRate", "0.2", "0.4", 3}, {"taxRate", "0.1", "0.2", 3}}, "taxRate is swept twice"},
        RefusedRow{"ThreeInputs", {{"taxRate", "0", "1", 2}, {"capacityMW", "1", "2", 2}, {"discountRate", "0", "1", 2}},
                   "a sweep varies one or two inputs, not 3"}),
    RowName<RefusedRow>);

TEST(SweepGrid, TheFirstInputVariesSlowest)
{
    const SweepPlan plan = MakeSweepPlan(DefaultProject(), {{"capacityMW", "40", "60", 3}, {"taxRate", "0.2", "0.3", 2}});
    ASSERT_EQ(plan.CellCount(), 6);
    // LayCell writes into the document it is handed, so the cell starts as a copy of the plan's
    // project.
    ProjectDocument cell = plan.document;
    // With two tax rates to each capacity, cell 3 = 1 * 2 + 1: the second of 40, 50, 60 and the
    // second of 0.2, 0.3.
    plan.LayCell(3, cell);
    EXPECT_EQ(cell.capacity, "50");
    EXPECT_EQ(cell.taxRate, "0.3");
}

// A cell's document equals the case a batch line {"KEY": "TEXT"} lays over the same project, for
// every input a sweep can vary.
class SweptInputTest : public ::testing::TestWithParam<SweepInput> {};

TEST_P(SweptInputTest, IsLaidAsABatchLineLaysItsKey)
{
    const SweepInput& input = GetParam();
    // 7 serves every whole-number input because it is also one of the construction periods
    // allowed, which are 6, 7 and 8 years.
    const std::string text = input.wholeNumber ? "7" : "0.125";
    ProjectDocument swept = DefaultProject();
    LaySweptText(swept, input, text);
    // The construction years go into the batch line as a JSON number, the other inputs as text.
    const QJsonValue value = IsConstructionYears(input) ? QJsonValue(7) : QJsonValue(QString::fromStdString(text));
    // An input with a finance key sits one level deeper, inside the line's "finance" object.
    const QJsonObject line = input.financeKey ? QJsonObject{{"finance", QJsonObject{{input.financeKey, value}}}}
                                              : QJsonObject{{input.key, value}};
    const ProjectReadResult batch = OverlayProject(line, DefaultProject(), "line 1");
    ASSERT_TRUE(batch.document) << batch.error.message.toStdString();
    EXPECT_EQ(swept, *batch.document);
    EXPECT_EQ(SweptText(swept, input), text);
}

INSTANTIATE_TEST_SUITE_P(EveryInput, SweptInputTest, ::testing::ValuesIn(SweepInputs()),
                         [](const ::testing::TestParamInfo<SweepInput>& info) {
                             std::string name = info.param.key;
                             // GoogleTest allows only letters, digits and underscores in these
                             // names, so the dots of a key are replaced.
                             std::replace(name.begin(), name.end(), '.', '_');
                             return name;
                         });

// Bit for bit, NaNs included.
bool SameCells(const std::vector<SweepCell>& a, const std::vector<SweepCell>& b)
{
    // The loop indexes both lists by the length of the first, so the lengths must agree
    // beforehand.
    if (a.size() != b.size()) return false;
    // With ==, two NaN figures would differ and 0.0 would equal -0.0. The sizeof measures the
    // member itself, so the figures must be stored inside the cell; for a std::vector it would
    // give the size of the handle.
    for (std::size_t i = 0; i < a.size(); ++i)
        if (std::memcmp(a[i].figures.data(), b[i].figures.data(), sizeof a[i].figures) != 0 || a[i].error != b[i].error)
            return false;
    return true;
}

// The grid has 23 * 12 = 276 cells, and the totals and slices in the tests below depend on that.
// The discount rate varies fastest and starts at -1, so the failing cells are 0, 12, 24 and so on,
// one for each of the 23 prices.
class SweepRunTest : public ::testing::Test {
protected:
    // Prices down to 0.001 so some cells have no rate and no payback; a discount rate of -1
    // cannot discount, so its cells fail.
    SweepPlan plan = MakeSweepPlan(DefaultProject(), {{"electricityPriceUSDPerKWh", "0.001", "0.2", 23},
                                                      {"discountRate", "-1", "0.1", 12}});

    // A run without a result is recorded as a failure and returned as an empty list. ASSERT_TRUE
    // cannot be used here, since it returns without a value.
    std::vector<SweepCell> Run(int threads, SweepSlice slice)
    {
        SweepControl control;
        control.threads = threads;
        std::optional<std::vector<SweepCell>> cells = RunSweep(plan, slice, control);
        EXPECT_TRUE(cells.has_value());
        return cells ? std::move(*cells) : std::vector<SweepCell>{};
    }
};

TEST_F(SweepRunTest, TheSameCellsWhateverTheThreadsAndEachAsItsOwnRun)
{
    const std::vector<SweepCell> one = Run(1, WholeGrid(plan));
    EXPECT_TRUE(SameCells(one, Run(11, WholeGrid(plan))));
    std::size_t failed = 0;
    for (int64_t index = 0; index < plan.CellCount(); ++index) {
        // A fresh copy for each index keeps the texts of the previous cell out of this one.
        ProjectDocument document = plan.document;
        plan.LayCell(index, document);
        EXPECT_TRUE(SameCells({one[static_cast<std::size_t>(index)]}, {CellOf(RunScenario(document), document)})) << index;
        failed += !one[static_cast<std::size_t>(index)].error.empty();
    }
    // Both failed and successful cells must occur, or the comparison above would have covered only
    // one kind.
    EXPECT_GT(failed, 0u);
    EXPECT_LT(failed, one.size());
}

TEST_F(SweepRunTest, ASliceHoldsThoseCellsOfTheWhole)
{
    const std::vector<SweepCell> whole = Run(3, WholeGrid(plan));
    // The end of a slice is exclusive: these are the 70 cells from 50 to 119.
    const std::vector<SweepCell> slice = Run(3, {50, 120});
    EXPECT_TRUE(SameCells(slice, std::vector<SweepCell>(whole.begin() + 50, whole.begin() + 120)));
}

TEST_F(SweepRunTest, ACancelledRunStopsAtOnceWithNothing)
{
    std::atomic<int64_t> reported{0};
    std::atomic<int> asked{0};
    SweepControl control;
    control.threads = 4;
    // Answers true from the seventh call on; the count is atomic so that several threads may ask.
    control.cancelled = [&asked] { return ++asked > 6; };
    control.progress = [&reported](int64_t done, int64_t) { reported = done; };
    EXPECT_FALSE(RunSweep(plan, WholeGrid(plan), control).has_value());
    EXPECT_LT(reported.load(), plan.CellCount() / 2);
}

TEST_F(SweepRunTest, ProgressRisesToTheWhole)
{
    std::vector<int64_t> reported;
    SweepControl control;
    control.threads = 1;
    control.progress = [&reported](int64_t done, int64_t total) {
        EXPECT_EQ(total, 276);
        reported.push_back(done);
    };
    ASSERT_TRUE(RunSweep(plan, WholeGrid(plan), control).has_value());
    ASSERT_FALSE(reported.empty());
    // Equal neighbours pass too: progress may repeat a figure but not fall back.
    EXPECT_TRUE(std::is_sorted(reported.begin(), reported.end()));
    EXPECT_EQ(reported.back(), 276);
}

// Streamed, the rows come out as the kept cells' rows, in cell order, however the threads finish
// and however the blocks are joined into pieces.
TEST_F(SweepRunTest, StreamedRowsAreTheKeptCellsRowsInOrder)
{
    // Neither bound is a multiple of 12, the cells to one price, or of 8, the cells in a block, so
    // the slice starts and ends inside both.
    const SweepSlice slice{13, 250};
    const std::vector<SweepCell> kept = Run(1, slice);
    const QByteArray expected =
        SweepRows(plan, slice.begin, kept.data(), kept.data() + kept.size(), SweepTableFormat::Csv);
    const auto format = [this](int64_t first, const SweepCell* begin, const SweepCell* end) {
        return SweepRows(plan, first, begin, end, SweepTableFormat::Csv).toStdString();
    };
    for (const int threads : {1, 5, 16})
        for (const std::size_t pieceBytes : {std::size_t{1}, std::size_t{1} << 16}) {
            std::string streamed;
            std::vector<int64_t> reported;
            SweepControl control;
            control.threads = threads;
            control.progress = [&reported](int64_t done, int64_t) { reported.push_back(done); };
            EXPECT_TRUE(StreamSweep(
                plan, slice, control, format,
                [&streamed](const std::string& piece) {
                    streamed += piece;
                    return true;
                },
                pieceBytes));
            EXPECT_EQ(streamed, expected.toStdString()) << threads << " threads, pieces of " << pieceBytes;
            EXPECT_TRUE(std::is_sorted(reported.begin(), reported.end()));
            // Progress counts the cells of the slice, 250 - 13 = 237, not their place in the grid.
            EXPECT_EQ(reported.back(), slice.end - slice.begin);
        }
}

TEST_F(SweepRunTest, AStreamEndsWhenItsWriterFailsOrItIsCancelled)
{
    // 313 blocks of 8 cells, of which the third waits until the writer has failed: the worker
    // must then stop long before the end.
    const SweepPlan large = MakeSweepPlan(DefaultProject(), {{"electricityPriceUSDPerKWh", "0.05", "0.15", 50},
                                                             {"capacityMW", "20", "120", 50}});
    std::atomic<bool> failed{false};
    std::atomic<int> formatted{0};
    // Blocks start at cells 0, 8, 16 and so on, so the first two are formatted at once and the
    // third spins until the writer sets `failed`.
    const auto format = [&](int64_t first, const SweepCell*, const SweepCell*) {
        while (first >= 16 && !failed) std::this_thread::yield();
        ++formatted;
        return std::string("row\n");
    };
    int pieces = 0;
    SweepControl control;
    control.threads = 1;
    // The second piece sets `failed`, which frees the waiting worker, and the false returned ends
    // the stream.
    const auto failsAtTheSecond = [&](const std::string&) {
        failed = ++pieces == 2;
        return !failed;
    };
    // A piece size of 1 passes each four-byte block on by itself. If the first two blocks were
    // held back to fill a larger piece, the writer would never fail and the third block would wait
    // for ever.
    EXPECT_FALSE(StreamSweep(large, WholeGrid(large), control, format, failsAtTheSecond, 1));
    EXPECT_EQ(pieces, 2);
    EXPECT_LT(formatted.load(), 313 / 2);

    std::atomic<int> asked{0};
    control.threads = 4;
    control.cancelled = [&asked] { return ++asked > 6; };
    // Already true, so no block waits in `format`; the writer below accepts every piece, which
    // leaves cancelling as the only thing to end the stream.
    failed = true;
    EXPECT_FALSE(StreamSweep(large, WholeGrid(large), control, format, [](const std::string&) { return true; }));
}

TEST(SweepMemory, AGridThatWouldNotFitIsRefusedWithItsEstimate)
{
    ProjectDocument document = DefaultProject();
    document.commercialPeriod = "2000000000";
    const SweepPlan plan = MakeSweepPlan(document, {{"taxRate", "0", "1", 500}, {"capacityMW", "1", "100", 500}});
    // The bound is 4 * 2000000000 * 48 = 384000000000 bytes, far above the 16 GiB offered below.
    // The uint64_t factor comes first so that the product is not computed in int, where it would
    // overflow.
    EXPECT_GT(SweepPeakBytes(plan, WholeGrid(plan), 4), uint64_t{4} * 2000000000 * 48);
    try {
        CheckSweepFits(plan, WholeGrid(plan), 4, uint64_t{16} << 30);
        ADD_FAILURE() << "no refusal";
    } catch (const SweepError& error) {
        // rfind with position 0 can match only at the start, so this tests the prefix; 250000 is
        // 500 * 500 cells.
        EXPECT_EQ(std::string(error.what()).rfind("the sweep of 250000 cells needs about ", 0), 0u) << error.what();
        EXPECT_NE(std::string(error.what()).find(", more than the 16384 MB available"), std::string::npos) << error.what();
    }
    // The default period fits easily, and an unknown availability refuses nothing.
    const SweepPlan small = MakeSweepPlan(DefaultProject(), {{"taxRate", "0", "1", 500}, {"capacityMW", "1", "100", 500}});
    EXPECT_NO_THROW(CheckSweepFits(small, WholeGrid(small), 15, uint64_t{1} << 30));
    EXPECT_NO_THROW(CheckSweepFits(plan, WholeGrid(plan), 4, 0));
}

}  // namespace
}  // namespace ventaro
