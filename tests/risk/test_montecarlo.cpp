/*
 * Checks the Monte Carlo risk analysis, its tornado figures and its CSV export, largely by
 * recomputing them: a draw's texts are laid into a project document, the scenario model is run on
 * that document alone, and the report must hold the same numbers. A test builds a RiskRequest,
 * adjusts its document or shapes, and lets Analyse turn it into a draw plan and a finished report.
 * Floating-point comparisons use no tolerance, because a result must not depend on how many
 * threads shared the work. Several tests first assert that failed or rateless draws did occur, so
 * that the checks after them are not vacuous.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <charconv>
#include <cmath>
#include <cstring>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "DrawsCsv.h"
#include "RiskAnalysis.h"
#include "Scenario.h"
#include "TestRows.h"
#include "numtext.h"

namespace ventaro {
namespace {

// The hurdle these runs measure against: any rate near the project's does.
constexpr double kHurdle = 0.1;

// A run of the default project with every input varied (the capacity factor uniformly).
struct RiskRequest {
    ProjectDocument document = DefaultProject();
    RiskVariations variations;
    int64_t draws;
    uint64_t seed;
};

RiskRequest Request(int64_t draws, uint64_t seed = 7)
{
    // Positional, so it depends on the field order of RiskRequest. The braces also reject swapping
    // draws and seed, since signed to unsigned is a narrowing conversion.
    RiskRequest request{DefaultProject(), {}, draws, seed};
    request.variations.shapes[4] = Shape::Uniform;
    return request;
}

DrawPlan PlanOf(const RiskRequest& request)
{
    // MakeDrawPlan takes the seed before the count, the reverse of the order in Request.
    return MakeDrawPlan(request.document, request.variations, request.seed, request.draws);
}

// Runs the whole analysis and unwraps its optional result. The check is an EXPECT because gtest's
// ASSERT macros need a function returning void; after a failure the caller goes on with an empty
// report, so tests that index into it should assert sizes first.
RiskReport Analyse(const RiskRequest& request, int threads)
{
    RunControl control;
    control.threads = threads;
    std::optional<RiskReport> report = RunRiskAnalysis(PlanOf(request), kHurdle, control);
    EXPECT_TRUE(report.has_value());
    return report ? std::move(*report) : RiskReport{};
}

// Bit for bit, NaNs included.
bool SameBits(const std::vector<double>& a, const std::vector<double>& b)
{
    // The sizes are compared first, so memcmp stays within both buffers. Comparing bytes lets a
    // NaN match an identical NaN, which == would not, and tells 0.0 from -0.0, which == would not
    // either.
    return a.size() == b.size() && std::memcmp(a.data(), b.data(), a.size() * sizeof(double)) == 0;
}

// For single figures that may be NaN, such as a percentile of an outcome that no draw reached.
bool SameBits(double a, double b) { return std::memcmp(&a, &b, sizeof a) == 0; }

TEST(MonteCarlo, SameSeedSameResultsWhateverTheThreads)
{
    RiskRequest request = Request(1000);
    request.document.elecPrice.min = "0.001";  // some draws without a rate, so NaNs are compared too
    // One thread against thirteen: 1000 is no multiple of 13, so the draws cannot be shared out
    // evenly.
    const RiskReport one = Analyse(request, 1);
    const RiskReport many = Analyse(request, 13);
    EXPECT_TRUE(SameBits(one.draws.projectRates, many.draws.projectRates));
    EXPECT_TRUE(SameBits(one.draws.explorationRates, many.draws.explorationRates));
    // Without at least one rateless draw the comparisons above would not have covered NaNs.
    EXPECT_GT(one.project.noRate, 0);
    // Plain equality is enough here and asks for slightly more: it fails if the median is NaN, so
    // enough draws must have a rate.
    EXPECT_EQ(one.project.p50, many.project.p50);
    EXPECT_EQ(one.exploration.mean, many.exploration.mean);
    EXPECT_EQ(one.project.histogram.counts, many.project.histogram.counts);

    const RiskReport other = Analyse(Request(1000, 8), 13);
    EXPECT_FALSE(SameBits(one.draws.projectRates, other.draws.projectRates));
}

// Each stored rate is what the model gives for that draw's texts laid into the document.
TEST(MonteCarlo, EachDrawIsTheModelRunOnItsTexts)
{
    const RiskReport report = Analyse(Request(200), 4);
    // Stops the test before the positions 0 to 4 below are used on a plan with fewer inputs.
    ASSERT_EQ(report.plan.inputs.size(), 5u);
    // The first draw, one from the middle and the last of the 200.
    for (const int64_t index : {0, 17, 199}) {
        ProjectDocument document = DefaultProject();
        // The second argument is a position among the plan's varied inputs, not an input's fixed
        // number. With these five varied the two coincide; where inputs are held, later ones move
        // up.
        document.investment.value = DrawText(report.plan, 0, index);
        document.omCost.value = DrawText(report.plan, 1, index);
        document.elecPrice.value = DrawText(report.plan, 2, index);
        document.makeUpCost.value = DrawText(report.plan, 3, index);
        document.capacityFactor = DrawText(report.plan, 4, index);
        const ScenarioResult direct = RunScenario(document);
        ASSERT_TRUE(direct.ok());
        EXPECT_EQ(report.draws.projectRates[index], direct.state.ProjectIRR) << "draw " << index;
        EXPECT_EQ(report.draws.explorationRates[index], direct.exploration.ExpIRR) << "draw " << index;
    }
}

struct ThreadsRow {
    const char* name;
    int threads;
    const char* makeUpCostMax;  // "" keeps the default project's
    bool schedule;              // on the steam field's schedule, its q0, D and s varied
};

// The request with the steam field's schedule asked for and its q0, D and s varied.
RiskRequest OnSchedule(RiskRequest request)
{
    // The request was taken by value, so the caller's own copy keeps its settings.
    request.document.steamField.useSchedule = true;
    // Added to the five inputs that Request varies, these make eight.
    for (const RiskInput input : {RiskInput::WellOutput, RiskInput::DeclineRate, RiskInput::SuccessRate})
        request.variations.shapes[static_cast<size_t>(input)] = Shape::Triangular;
    return request;
}

// Holds no state of its own; it exists to hand each ThreadsRow to the test below.
class OutcomeStatistics : public ::testing::TestWithParam<ThreadsRow> {};

// Every outcome's figures from each draw run alone through the scenario runner (with the schedule
// where the document asks for it), failed draws left out: the same doubles whatever the number of
// threads.
TEST_P(OutcomeStatistics, EqualThoseOfEachDrawRunAlone)
{
    const ThreadsRow& row = GetParam();
    RiskRequest request = row.schedule ? OnSchedule(Request(240)) : Request(240);
    // Tests the first character: an empty string begins with its terminator and leaves the default
    // limit in place.
    if (*row.makeUpCostMax) request.document.makeUpCost.max = row.makeUpCostMax;
    const RiskReport report = Analyse(request, row.threads);
    // Checked both ways: draws must fail where the limit was raised, and none may fail where it
    // was not.
    EXPECT_EQ(report.failed > 0, *row.makeUpCostMax != '\0');
    // Even in the failing rows some draws must yield an NPV, or the lists compared below would all
    // be empty.
    EXPECT_GT(report.projectNpv.withRate, 0);
    const std::vector<Outcome> kept = KeptOutcomes(report.plan.document);
    // Five outcomes for the uniform campaign: two rates, two NPVs and the break-even price. The
    // schedule adds its own NPV and break-even price.
    EXPECT_EQ(kept.size(), row.schedule ? 7u : 5u);
    std::map<Outcome, std::vector<double>> values;
    ProjectDocument document = report.plan.document;
    for (int64_t index = 0; index < report.plan.count; ++index) {
        // Overwrites the varied texts of the one working document, so nothing of the previous draw
        // remains and no copy per draw is needed.
        LayDraw(report.plan, index, document);
        const ScenarioRates rates =
            row.schedule ? RunScenarioRatesWithSchedule(document) : RunScenarioRates(document);
        if (!rates.error.empty()) continue;
        for (const Outcome outcome : kept) {
            const double value = OutcomeValue(rates, outcome);
            // Filtered per outcome, not per draw: a draw can have an NPV and yet no rate, so the
            // lists may differ in length.
            if (std::isfinite(value)) values[outcome].push_back(value);
        }
    }
    for (const Outcome outcome : kept) {
        SCOPED_TRACE(static_cast<int>(outcome));
        // Indexing the map creates an empty list for an outcome without a finite value. The
        // expected mean is then NaN, which is why the figures are compared by their bits.
        std::vector<double> sorted = values[outcome];
        // Summed in draw order, before the sort: a floating-point sum depends on the order of its
        // terms, and the mean must match to the last bit. The wider type is rounded to double
        // once, after the division.
        long double sum = 0;
        int64_t nonNegative = 0;
        for (const double value : sorted) {
            sum += value;
            if (value >= 0) ++nonNegative;
        }
        std::sort(sorted.begin(), sorted.end());
        const RateStatistics& s = StatisticsOf(report, outcome);
        EXPECT_EQ(s.withRate, static_cast<int64_t>(sorted.size()));
        EXPECT_EQ(s.draws, report.plan.count);
        // Percentile is called here rather than worked out again, so these lines check which
        // values go into it, not its formula.
        EXPECT_TRUE(SameBits(s.p10, Percentile(sorted, 0.1))) << s.p10;
        EXPECT_TRUE(SameBits(s.p50, Percentile(sorted, 0.5))) << s.p50;
        EXPECT_TRUE(SameBits(s.p90, Percentile(sorted, 0.9))) << s.p90;
        const double mean =
            sorted.empty() ? std::nan("") : StoreDouble(sum / static_cast<long double>(sorted.size()));
        EXPECT_TRUE(SameBits(s.mean, mean)) << s.mean;
        if (outcome == Outcome::ProjectNpv || outcome == Outcome::ExplorationNpv ||
            outcome == Outcome::ScheduleNpv) {
            // For an NPV the threshold is zero, and the share is of all draws, failed ones
            // included. With 240 draws of which 100 fail and 60 have an NPV of at least 0, it is
            // 60 / 240 = 0.25, not 60 / 140.
            EXPECT_EQ(s.hurdleProbability, static_cast<double>(nonNegative) / report.plan.count);
        }
    }
    // A break-even price has no threshold to reach, so its probability is NaN rather than 0.
    EXPECT_TRUE(std::isnan(report.breakEvenPrice.hurdleProbability));
    // Only the two schedule rows in which no draw fails go on to the comparisons below.
    if (!row.schedule || report.failed > 0) return;
    // The schedule's own make-up campaign, not the project's uniform one.
    EXPECT_NE(report.scheduleNpv.mean, report.projectNpv.mean);
    EXPECT_NE(report.scheduleBreakEvenPrice.p50, report.breakEvenPrice.p50);
    EXPECT_TRUE(std::isnan(report.scheduleBreakEvenPrice.hurdleProbability));
}

// 240 draws do not divide evenly among seven threads, so the shares differ in size as well as in
// number.
INSTANTIATE_TEST_SUITE_P(Threads, OutcomeStatistics,
                         ::testing::Values(ThreadsRow{"One", 1, "", false}, ThreadsRow{"Seven", 7, "", false},
                                           // most draws fail, the rest have NPVs but no rate
                                           ThreadsRow{"SevenSomeFailing", 7, "1e20", false},
                                           ThreadsRow{"OneOnSchedule", 1, "", true},
                                           ThreadsRow{"SevenOnSchedule", 7, "", true},
                                           ThreadsRow{"SevenOnScheduleSomeFailing", 7, "1e20", true}),
                         test::RowName<ThreadsRow>);

// With the schedule asked for, the uniform campaign's figures stay those of the same draws without
// it, bit for bit; without it nothing is kept for the schedule, not even room.
TEST(MonteCarlo, TheScheduleAddsItsFiguresAndLeavesTheOthersBitForBit)
{
    const RiskRequest on = OnSchedule(Request(300));
    // The copy keeps q0, D and s varied. Both plans therefore draw the same inputs, and the
    // schedule flag is the one difference between the requests.
    RiskRequest off = on;
    off.document.steamField.useSchedule = false;
    const RiskReport withSchedule = Analyse(on, 5);
    const RiskReport without = Analyse(off, 3);
    // A draw that failed only because of the schedule would make the uniform figures differ for a
    // reason this test is not about.
    ASSERT_EQ(withSchedule.failed, 0);
    for (const Outcome outcome : kOutcomes) {
        SCOPED_TRACE(static_cast<int>(outcome));
        EXPECT_TRUE(SameBits(ValuesOf(withSchedule.draws, outcome), ValuesOf(without.draws, outcome)));
        EXPECT_TRUE(SameBits(StatisticsOf(withSchedule, outcome).p50, StatisticsOf(without, outcome).p50));
        EXPECT_TRUE(SameBits(OutcomeValue(withSchedule.tornado.base, outcome),
                             OutcomeValue(without.tornado.base, outcome)));
    }
    EXPECT_EQ(withSchedule.draws.npvAtHurdle, without.draws.npvAtHurdle);
    for (const Outcome outcome : kScheduleOutcomes) {
        EXPECT_EQ(ValuesOf(withSchedule.draws, outcome).size(), 300u);
        // Capacity rather than size, since a vector that had merely reserved room would also have
        // size 0.
        EXPECT_EQ(ValuesOf(without.draws, outcome).capacity(), 0u);
        EXPECT_EQ(StatisticsOf(without, outcome).draws, 0);
        EXPECT_TRUE(std::isnan(OutcomeValue(without.tornado.base, outcome)));
    }
}

// A success rate above 1 is refused by the steam field: such draws fail with its message, and
// only where the schedule is asked for.
TEST(MonteCarlo, ADrawWithRefusedSteamFieldInputsFailsWithItsMessage)
{
    RiskRequest request = OnSchedule(Request(200));
    // This range is set in the variations, whereas the price and cost limits are set in the
    // document. It lies on both sides of 1 so that some draws can be refused and others accepted.
    request.variations.successRate = {"0.5", "1.5"};
    const RiskReport report = Analyse(request, 0);
    ASSERT_FALSE(report.errors.empty());
    // Searching backwards from position 0 can match only at the start, so this is a test for the
    // prefix.
    for (const ErrorCount& error : report.errors)
        EXPECT_EQ(error.message.rfind("Steam field: successRate", 0), 0u) << error.message;
    int64_t refused = 0;
    ProjectDocument document = report.plan.document;
    for (int64_t index = 0; index < report.plan.count; ++index) {
        LayDraw(report.plan, index, document);
        if (!RunScenarioRatesWithSchedule(document).error.empty()) ++refused;
    }
    EXPECT_GT(refused, 0);
    EXPECT_EQ(report.failed, refused);
    // A draw lands in exactly one of three groups: with a figure, without one, or failed. Together
    // they must account for all 200.
    EXPECT_EQ(report.scheduleNpv.withRate + report.scheduleNpv.noRate + refused, 200);

    request.document.steamField.useSchedule = false;
    // The same success rates are still drawn, but the uniform campaign does not use them, so none
    // can make a draw fail.
    EXPECT_EQ(Analyse(request, 0).failed, 0);
}

// What a report should say of its draws: those that ran but have no project rate, and the failed
// ones grouped by message.
struct Recount {
    int64_t noRate = 0;
    std::map<std::string, int64_t> errors;
};

// Every draw run again on its own, counted the way the report should count it.
Recount RecountDirectly(const DrawPlan& plan)
{
    Recount recount;
    ProjectDocument document = plan.document;
    for (int64_t index = 0; index < plan.count; ++index) {
        LayDraw(plan, index, document);
        // Runs the uniform campaign alone, so this recount suits plans whose document does not ask
        // for the schedule.
        const ScenarioRates rates = RunScenarioRates(document);
        // The error is looked at first, so a failed draw is counted once, under its message, and
        // never as one without a rate.
        if (!rates.error.empty())
            ++recount.errors[rates.error];
        else if (std::isnan(rates.projectIRR))
            ++recount.noRate;
    }
    return recount;
}

// Turns the report's list into a map so that it can be compared whatever its order. Counts are
// assigned, not added: a message listed twice would keep just its last count and so fail to match
// the recount.
std::map<std::string, int64_t> ErrorsOf(const RiskReport& report)
{
    std::map<std::string, int64_t> errors;
    for (const ErrorCount& error : report.errors) errors[error.message] = error.count;
    return errors;
}

TEST(MonteCarlo, DrawsWithoutARateAreCountedNotDropped)
{
    RiskRequest request = Request(300);
    request.document.elecPrice.min = "0.001";  // below about 0.02 USD per kWh the flow has no rate
    request.document.elecPrice.max = "0.2";
    const RiskReport report = Analyse(request, 0);
    const Recount recount = RecountDirectly(report.plan);
    EXPECT_GT(recount.noRate, 0);
    EXPECT_EQ(report.project.noRate, recount.noRate);
    EXPECT_EQ(report.project.withRate + report.project.noRate, 300);
    EXPECT_EQ(report.failed, 0);
}

TEST(MonteCarlo, FailedDrawsAreCountedByMessage)
{
    RiskRequest request = Request(300);
    request.document.makeUpCost.max = "1e21";  // from about 1e19 M USD a well the model fails
    const RiskReport report = Analyse(request, 0);
    const Recount recount = RecountDirectly(report.plan);
    // Asserted first, since two empty maps would compare equal and prove nothing.
    ASSERT_FALSE(recount.errors.empty());
    EXPECT_EQ(ErrorsOf(report), recount.errors);
    int64_t failed = 0;
    for (const auto& [message, count] : recount.errors) failed += count;
    EXPECT_EQ(report.failed, failed);
    // The statistics' draw count includes the failed draws, while withRate and noRate leave them
    // out, as the next sum shows.
    EXPECT_EQ(report.project.draws, 300);
    EXPECT_EQ(report.project.withRate + report.project.noRate + failed, 300);
    EXPECT_EQ(report.project.noRate, recount.noRate);
}

TEST(MonteCarlo, ACancelledRunGivesNothing)
{
    // Atomic because the run's threads may ask at the same time. The first five questions are
    // answered no, the sixth and later ones yes.
    std::atomic<int> asked{0};
    RunControl control;
    control.cancelled = [&asked] { return ++asked > 5; };
    EXPECT_FALSE(RunRiskAnalysis(PlanOf(Request(5000)), kHurdle, control).has_value());
}

TEST(MonteCarlo, ProgressRisesToTheCount)
{
    // Filled without a lock, so the test relies on progress calls not overlapping, even with three
    // threads.
    std::vector<int64_t> reported;
    RunControl control;
    control.threads = 3;
    control.progress = [&reported](int64_t done, int64_t total) {
        EXPECT_EQ(total, 500);
        reported.push_back(done);
    };
    ASSERT_TRUE(RunDraws(MakeDrawPlan(DefaultProject(), RiskVariations{}, 1, 500), kHurdle, control)
                    .has_value());
    // Must hold before back() is used below, which is undefined on an empty vector.
    ASSERT_FALSE(reported.empty());
    // Strictly rising: neither a repeated count nor a late, lower one is accepted.
    for (size_t i = 1; i < reported.size(); ++i) EXPECT_GT(reported[i], reported[i - 1]);
    // At most the total: the last report is not required to be the full 500.
    EXPECT_LE(reported.back(), 500);
}

TEST(Tornado, EndsEqualDirectCalculationsAtThoseEnds)
{
    const RiskReport report = Analyse(Request(100), 0);
    const ScenarioResult base = RunScenario(DefaultProject());
    EXPECT_EQ(report.tornado.base.projectIRR, base.state.ProjectIRR);
    ASSERT_EQ(report.tornado.rows.size(), 5u);
    for (const TornadoRow& row : report.tornado.rows) {
        for (const TornadoEnd* end : {&row.low, &row.high}) {
            // A fresh default project for each end, so that just one input is away from its base.
            ProjectDocument document = DefaultProject();
            // InputText gives a reference into the document, so assigning to it changes that
            // input's text.
            InputText(document, row.input) = end->text;
            const ScenarioResult direct = RunScenario(document);
            EXPECT_EQ(end->rates.projectIRR, direct.state.ProjectIRR) << RiskInputLabel(row.input);
            EXPECT_EQ(end->rates.explorationIRR, direct.exploration.ExpIRR) << RiskInputLabel(row.input);
        }
    }
    // The ends are the limits as the window shows them at the slider's ends.
    EXPECT_EQ(report.tornado.rows[0].low.text, "4");
    EXPECT_EQ(report.tornado.rows[0].high.text, "5.5");
    EXPECT_EQ(report.tornado.rows[4].low.text, "0.85");
}

// q0, D and s move the schedule's figures at the tornado's ends, never the uniform campaign's.
TEST(Tornado, TheSteamFieldsEndsMoveOnlyTheSchedulesFigures)
{
    const RiskReport report = Analyse(OnSchedule(Request(100)), 0);
    ASSERT_EQ(report.tornado.rows.size(), 8u);
    for (const TornadoRow& row : report.tornado.rows) {
        ProjectDocument document = report.plan.document;
        InputText(document, row.input) = row.high.text;
        const ScenarioRates direct = RunScenarioRatesWithSchedule(document);
        EXPECT_EQ(row.high.rates.scheduleNPV, direct.scheduleNPV) << RiskInputLabel(row.input);
        EXPECT_EQ(row.high.rates.scheduleBreakEvenPrice, direct.scheduleBreakEvenPrice)
            << RiskInputLabel(row.input);
        // Relies on the enumerators' order: the steam field's inputs come from WellOutput on, and
        // the five before it do move the project's NPV.
        if (row.input < RiskInput::WellOutput) continue;
        EXPECT_EQ(row.low.rates.projectNPV, row.high.rates.projectNPV) << RiskInputLabel(row.input);
        EXPECT_NE(row.low.rates.scheduleNPV, row.high.rates.scheduleNPV) << RiskInputLabel(row.input);
    }
}

TEST(Tornado, SortedByTheWidestSwingOfEachOutcome)
{
    const RiskReport report = Analyse(Request(100), 0);
    for (const Outcome outcome : kOutcomes) {
        const std::vector<TornadoRow> rows = SortedBySwing(report.tornado.rows, outcome);
        ASSERT_EQ(rows.size(), 5u);
        // The distance between the figures at the two ends, whichever is larger: 0.07 at the low
        // end and 0.09 at the high end give 0.02, as does the reverse.
        const auto swing = [outcome](const TornadoRow& row) {
            return std::fabs(OutcomeValue(row.high.rates, outcome) - OutcomeValue(row.low.rates, outcome));
        };
        // Neighbours are enough to prove the whole order, and ties may stand either way round. A
        // NaN swing would fail the comparison, so both ends need a figure here.
        for (size_t i = 1; i < rows.size(); ++i)
            EXPECT_GE(swing(rows[i - 1]), swing(rows[i])) << static_cast<int>(outcome);
    }
    // The rate's order is the project rate's.
    const std::vector<TornadoRow> byRate = SortedBySwing(report.tornado.rows, RateKind::Project);
    const std::vector<TornadoRow> byOutcome = SortedBySwing(report.tornado.rows, Outcome::ProjectRate);
    for (size_t i = 0; i < byRate.size(); ++i) EXPECT_EQ(byRate[i].input, byOutcome[i].input);
}

TEST(Tornado, AnEndWithoutARateLeads)
{
    RiskRequest request = Request(100);
    request.document.makeUpCost.max = "1e6";  // no rate at that end
    const RiskReport report = Analyse(request, 0);
    // A missing rate gives no swing that could be compared, so the place of such a row is a rule
    // of its own: ahead of the measurable ones.
    EXPECT_EQ(SortedBySwing(report.tornado.rows, RateKind::Project).front().input, RiskInput::MakeUpCost);
}

// Splits text into lines, dropping the carriage return of a CRLF ending. A final line end adds no
// empty line, so a header and 120 rows give 121. Line breaks inside quoted fields are not
// recognised.
std::vector<std::string> Lines(const std::string& text)
{
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        lines.push_back(line);
    }
    return lines;
}

std::vector<std::string> Fields(const std::string& line)
{
    std::vector<std::string> fields;
    std::string field;
    bool quoted = false;
    for (size_t i = 0; i < line.size(); ++i) {
        const char c = line[i];
        // Must come before the plain quote case, which would toggle twice on a doubled quote and
        // lose the character.
        if (quoted && c == '"' && i + 1 < line.size() && line[i + 1] == '"') {
            field += '"';
            ++i;
        } else if (c == '"') {
            quoted = !quoted;
        } else if (c == ',' && !quoted) {
            fields.push_back(field);
            field.clear();
        } else {
            field += c;
        }
    }
    // The last field has no comma after it, so it is added here. A line with n unquoted commas
    // gives n + 1 fields, and an empty line gives one empty field.
    fields.push_back(field);
    return fields;
}

TEST(DrawsCsv, OneRowPerDrawWithItsTextsAndBothRates)
{
    RiskRequest request = Request(120);
    // Varies just the electricity price and the make-up cost, which then become positions 0 and 1
    // for DrawText. Inputs beyond the five listed take the enum's zero value, and the expected
    // header has no column for them.
    request.variations.shapes = {Shape::Held, Shape::Held, Shape::Uniform, Shape::Uniform, Shape::Held};
    request.document.elecPrice.min = "0.001";
    request.document.makeUpCost.max = "1e21";
    const RiskReport report = Analyse(request, 0);
    // Both kinds of unusual row must occur, or the branches for them below would go untested.
    ASSERT_GT(report.failed, 0);
    ASSERT_GT(report.project.noRate, 0);
    std::string csv;
    ASSERT_TRUE(WriteDrawsCsv(report, [&csv](std::string_view piece) {
        csv += piece;
        return true;
    }));
    const std::vector<std::string> lines = Lines(csv);
    ASSERT_EQ(lines.size(), 121u);
    EXPECT_EQ(lines[0],
              "draw,electricityPriceUSDPerKWh,makeUpCostMUSDPerWell,projectIRR,explorationIRR,projectNPVMUSD,"
              "explorationNPVMUSD,breakEvenPriceUSDPerKWh,error");
    // Advances in step with the rows, so it needs the failures in ascending order of draw. One out
    // of order would stop it, and later failed rows would be checked as successful ones.
    auto failure = report.draws.failures.begin();
    for (int64_t index = 0; index < 120; ++index) {
        const std::vector<std::string> f = Fields(lines[static_cast<size_t>(index) + 1]);
        ASSERT_EQ(f.size(), 9u) << lines[static_cast<size_t>(index) + 1];
        // Draws are numbered from 1 in the file and from 0 in the report.
        EXPECT_EQ(f[0], std::to_string(index + 1));
        EXPECT_EQ(f[1], DrawText(report.plan, 0, index));
        EXPECT_EQ(f[2], DrawText(report.plan, 1, index));
        if (failure != report.draws.failures.end() && failure->index == index) {
            // A failed draw leaves its five result fields empty, which tells it apart from a draw
            // that ran without a result and shows n/a.
            for (int k = 3; k < 8; ++k) EXPECT_EQ(f[k], "") << k;
            // A failure stores the position of its text in the message table, not the text itself.
            EXPECT_EQ(f[8], report.draws.messages[static_cast<size_t>(failure->message)]);
            ++failure;
            continue;
        }
        const DrawResults& d = report.draws;
        // In the order of the header's columns, because f[3 + k] is compared with element k.
        const double rates[] = {d.projectRates[index], d.explorationRates[index], d.projectNpvs[index],
                                d.explorationNpvs[index], d.breakEvenPrices[index]};
        for (int k = 0; k < 5; ++k) {
            if (std::isnan(rates[k])) {
                EXPECT_EQ(f[3 + k], "n/a");
                continue;
            }
            double read = 0;
            const std::string& text = f[3 + k];
            // Independent of the locale, so the decimal point is read the same everywhere. Text
            // that is not a number leaves read at 0.
            std::from_chars(text.data(), text.data() + text.size(), read);
            EXPECT_EQ(read, rates[k]) << text;  // reads back to the same double
        }
        EXPECT_EQ(f[8], "");
    }
}

TEST(DrawsCsv, AFailedWriteStops)
{
    const RiskReport report = Analyse(Request(100), 0);
    int pieces = 0;
    EXPECT_FALSE(WriteDrawsCsv(report, [&pieces](std::string_view) {
        ++pieces;
        return false;
    }));
    // The writer must give up at the first refused piece: a second call would mean it went on
    // writing after a failure.
    EXPECT_EQ(pieces, 1);
}

}  // namespace
}  // namespace ventaro
