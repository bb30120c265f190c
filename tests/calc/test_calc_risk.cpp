// ventaro-calc --risk in-process: the JSON against a direct risk analysis, and the options' checks.
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <gtest/gtest.h>

#include <string>

#include "CalcInProcess.h"
#include "RiskAnalysis.h"
#include "TestRows.h"

namespace ventaro {
namespace {

using test::CalcOutcome;
using test::RunCalcInProcess;

// Runs ventaro-calc --risk in-process and holds its JSON against a RiskReport built directly with
// MakeDrawPlan and RunRiskAnalysis from the same document, seed, draw count and hurdle. The
// figures are compared exactly, which works because equal seeds give equal draws; a change to the
// default seed, variations or project must reach both sides. A figure that does not exist is NaN
// in the report and null in the JSON, so Rate turns null back into NaN and ExpectSameRates
// compares the two. The later tests cover the default hurdle, failed draws and limits that are no
// number, and a table at the end lists refused command lines with their exact messages.
QJsonObject JsonOf(const std::string& text)
{
    // Text that does not parse gives an empty object, so bad output shows up as missing keys in
    // the checks that follow.
    return QJsonDocument::fromJson(QByteArray::fromStdString(text)).object();
}

// null stands for no rate.
double Rate(const QJsonValue& value) { return value.isNull() ? std::nan("") : value.toDouble(); }

void ExpectSameRates(double json, double direct)
{
    // NaN is not equal even to itself, so EXPECT_EQ would fail on two figures that are both
    // absent.
    if (std::isnan(direct))
        EXPECT_TRUE(std::isnan(json));
    else
        EXPECT_EQ(json, direct);
}

// An NPV's or the break-even price's object against the report: same draws, same tornado ends.
void ExpectOutcomeJson(const QJsonObject& json, const RiskReport& report, Outcome outcome)
{
    const RateStatistics& s = StatisticsOf(report, outcome);
    // A key that is missing altogether is undefined, not null, so Rate reads it as 0 rather than
    // as "no figure".
    ExpectSameRates(Rate(json["base"]), OutcomeValue(report.tornado.base, outcome));
    ExpectSameRates(Rate(json["mean"]), s.mean);
    ExpectSameRates(Rate(json["p10"]), s.p10);
    ExpectSameRates(Rate(json["p50"]), s.p50);
    ExpectSameRates(Rate(json["p90"]), s.p90);
    const QJsonArray tornado = json["tornado"].toArray();
    // Both sides are ordered by the swing of this same outcome, so index i names the same input in
    // each, and the order itself is checked too.
    const std::vector<TornadoRow> rows = SortedBySwing(report.tornado.rows, outcome);
    // The loop below indexes the JSON by the report's rows, so a difference in length has to stop
    // here. ASSERT leaves only this helper; the calling test goes on.
    ASSERT_EQ(tornado.size(), static_cast<qsizetype>(rows.size()));
    for (size_t i = 0; i < rows.size(); ++i) {
        const QJsonObject row = tornado[static_cast<qsizetype>(i)].toObject();
        // keys() returns the names in alphabetical order, so the expected list must be written
        // that way. The comparison also rejects an extra key.
        EXPECT_EQ(row.keys(), QStringList({"high", "highText", "input", "low", "lowText"}));
        EXPECT_EQ(row["input"].toString(), RiskInputKey(rows[i].input));
        EXPECT_EQ(row["highText"].toString().toStdString(), rows[i].high.text);
        ExpectSameRates(Rate(row["low"]), OutcomeValue(rows[i].low.rates, outcome));
        ExpectSameRates(Rate(row["high"]), OutcomeValue(rows[i].high.rates, outcome));
    }
}

// The price limit of 0.001 is there to make some draws earn no rate, so the noRate count is tested
// with a real value.
TEST(CalcRisk, PrintsTheAnalysisOfTheProjectWithTheDefaultVariations)
{
    const CalcOutcome outcome = RunCalcInProcess(
        {"--risk", "500", "--seed", "42", "--hurdle", "8%", "--set", "electricityPriceUSDPerKWh.min=0.001"});
    ASSERT_EQ(outcome.status, 0) << outcome.err;
    const QJsonObject json = JsonOf(outcome.out);

    ProjectDocument document = DefaultProject();
    document.elecPrice.min = "0.001";
    document.elecPrice.value = "0.001";  // the value follows the limit at the slider's position 0
    // The arguments repeat the command line: seed 42, 500 draws, and "8%" as 0.08. The result is
    // dereferenced at once, so the plan must be one that can be analysed.
    const RiskReport report = *RunRiskAnalysis(MakeDrawPlan(document, RiskVariations{}, 42, 500), 0.08);
    // If each draw had a rate, the noRate comparison below would be 0 against 0 and show little.
    ASSERT_GT(report.project.noRate, 0);
    EXPECT_EQ(json["draws"].toInteger(), 500);
    EXPECT_EQ(json["seed"].toInteger(), 42);
    EXPECT_EQ(json["hurdle"].toDouble(), 0.08);
    EXPECT_EQ(json["varied"].toArray().size(), 4);
    for (const RateKind kind : {RateKind::Project, RateKind::Exploration}) {
        const QJsonObject rate = json[kind == RateKind::Project ? "project" : "exploration"].toObject();
        const RateStatistics& s = StatisticsOf(report, kind);
        EXPECT_EQ(rate["p10"].toDouble(), s.p10);
        EXPECT_EQ(rate["p50"].toDouble(), s.p50);
        EXPECT_EQ(rate["p90"].toDouble(), s.p90);
        EXPECT_EQ(rate["mean"].toDouble(), s.mean);
        EXPECT_EQ(rate["hurdleProbability"].toDouble(), s.hurdleProbability);
        EXPECT_EQ(rate["npvAtHurdleProbability"].toDouble(), NpvAtHurdleProbability(report, kind));
        ExpectOutcomeJson(rate["npv"].toObject(), report, OutcomeOf(Metric::Npv, kind));
        // The break-even price belongs to the project alone; for exploration the key must be
        // absent, not null.
        EXPECT_EQ(rate.contains("breakEvenPrice"), kind == RateKind::Project);
        EXPECT_EQ(rate["noRate"].toInteger(), s.noRate);
        EXPECT_EQ(rate["failed"].toInteger(), 0);
        const QJsonArray tornado = rate["tornado"].toArray();
        // This tornado is sorted by the swing in the rate, so its rows may stand in another order
        // than those of the NPV's tornado.
        const std::vector<TornadoRow> rows = SortedBySwing(report.tornado.rows, kind);
        ASSERT_EQ(tornado.size(), static_cast<qsizetype>(rows.size()));
        for (size_t i = 0; i < rows.size(); ++i) {
            const QJsonObject row = tornado[static_cast<qsizetype>(i)].toObject();
            EXPECT_EQ(row["input"].toString(), RiskInputKey(rows[i].input));
            EXPECT_EQ(row["lowText"].toString().toStdString(), rows[i].low.text);
            // One end of a variation can leave the project without a rate, so these go through
            // Rate. The keys here are lowRate and highRate, where the outcome objects use low and
            // high.
            ExpectSameRates(Rate(row["lowRate"]), RateOf(rows[i].low.rates, kind));
            ExpectSameRates(Rate(row["highRate"]), RateOf(rows[i].high.rates, kind));
        }
    }
    ExpectOutcomeJson(json["project"]["breakEvenPrice"].toObject(), report, Outcome::BreakEvenPrice);
    EXPECT_TRUE(json["errors"].toArray().isEmpty());
}

// The figures on the steam field's schedule, as the analysis of the same document gives them, only
// where the project uses the schedule.
TEST(CalcRisk, TheSteamFieldScheduleIsReportedOnlyWhenTheProjectUsesIt)
{
    const CalcOutcome off = RunCalcInProcess({"--risk", "200", "--seed", "3"});
    ASSERT_EQ(off.status, 0) << off.err;
    // The key is left out when the option is off; it is not written as null.
    EXPECT_FALSE(JsonOf(off.out)["project"].toObject().contains("steamFieldSchedule"));

    const CalcOutcome on =
        RunCalcInProcess({"--risk", "200", "--seed", "3", "--set", "steamField.useSchedule=true"});
    ASSERT_EQ(on.status, 0) << on.err;
    const QJsonObject project = JsonOf(on.out)["project"].toObject();
    const QJsonObject schedule = project["steamFieldSchedule"].toObject();
    EXPECT_EQ(schedule.keys(), QStringList({"breakEvenPrice", "npv"}));
    // The NPV on the schedule has the same shape as the project's own, so a reader of the JSON can
    // treat both alike.
    EXPECT_EQ(schedule["npv"].toObject().keys(), project["npv"].toObject().keys());
    ProjectDocument document = DefaultProject();
    document.steamField.useSchedule = true;
    // No --hurdle was given, so the direct analysis must take the document's own hurdle to match.
    const RiskReport report =
        *RunRiskAnalysis(MakeDrawPlan(document, RiskVariations{}, 3, 200), ProjectHurdle(document));
    ExpectOutcomeJson(schedule["npv"].toObject(), report, Outcome::ScheduleNpv);
    ExpectOutcomeJson(schedule["breakEvenPrice"].toObject(), report, Outcome::ScheduleBreakEvenPrice);
    // Differing medians show that the schedule's object is not just the project's figures under
    // another key.
    EXPECT_NE(schedule["npv"]["p50"].toDouble(), project["npv"]["p50"].toDouble());
    EXPECT_FALSE(JsonOf(on.out)["exploration"].toObject().contains("steamFieldSchedule"));
}

// Without energy sold there is no rate and no break-even price, but there are NPVs.
TEST(CalcRisk, FiguresThereAreNoneOfAreNull)
{
    // A capacity factor of 0 means no energy sold, hence no income in any draw.
    const CalcOutcome outcome = RunCalcInProcess({"--risk", "100", "--set", "capacityFactor=0"});
    ASSERT_EQ(outcome.status, 0) << outcome.err;
    const QJsonObject project = JsonOf(outcome.out)["project"].toObject();
    // isNull is false for a missing key, so this also proves that the key is written.
    EXPECT_TRUE(project["p50"].isNull());
    EXPECT_EQ(project["npvAtHurdleProbability"].toDouble(), 0);
    const QJsonObject price = project["breakEvenPrice"].toObject();
    for (const char* key : {"base", "mean", "p10", "p50", "p90"}) {
        EXPECT_TRUE(price[key].isNull()) << key;
        EXPECT_TRUE(project["npv"][key].isDouble()) << key;
    }
    // The size is asserted first because the loop below would check nothing on an empty array.
    ASSERT_EQ(price["tornado"].toArray().size(), 4);  // the four value rows
    for (const QJsonValue row : price["tornado"].toArray()) {
        EXPECT_TRUE(row["low"].isNull());
        EXPECT_TRUE(row["high"].isNull());
    }

    // A hurdle that cannot discount has no NPV at it, while every rate is above it.
    const QJsonObject below = JsonOf(RunCalcInProcess({"--risk", "100", "--hurdle", "-150%"}).out);
    // -150% is a rate of -1.5, so the yearly factor 1 + r is -0.5 and no present value can be
    // formed. The probability of an NPV is then null, while the probability of beating the hurdle
    // is 1.
    for (const char* flow : {"project", "exploration"}) {
        EXPECT_TRUE(below[flow]["npvAtHurdleProbability"].isNull()) << flow;
        EXPECT_EQ(below[flow]["hurdleProbability"].toDouble(), 1) << flow;
    }
}

// The huge upper limit makes some draws fail while others succeed. The run as a whole still exits
// with 0 and reports the failures as data.
TEST(CalcRisk, FailedDrawsAreListedByMessage)
{
    const CalcOutcome outcome =
        RunCalcInProcess({"--risk", "200", "--set", "makeUpCostMUSDPerWell.max=1e21"});
    ASSERT_EQ(outcome.status, 0) << outcome.err;
    const QJsonObject json = JsonOf(outcome.out);
    const QJsonArray errors = json["errors"].toArray();
    // Failures with the same message share one entry that carries their count, so many failed
    // draws still give an array of one.
    ASSERT_EQ(errors.size(), 1);
    EXPECT_EQ(errors[0]["message"].toString(), "Invalid floating point operation.");
    EXPECT_EQ(errors[0]["count"].toInteger(), json["project"]["failed"].toInteger());
    // Without this, a count of 0 on both sides would satisfy the comparison above.
    EXPECT_GT(errors[0]["count"].toInteger(), 0);
}

TEST(CalcRisk, APercentHurdleIsTheSameAsItsFraction)
{
    const CalcOutcome percent = RunCalcInProcess({"--risk", "300", "--hurdle", "7%"});
    const CalcOutcome fraction = RunCalcInProcess({"--risk", "300", "--hurdle", "0.07"});
    // Checking the status first keeps two failed runs with equal, empty output from passing as a
    // match.
    ASSERT_EQ(percent.status, 0);
    EXPECT_EQ(percent.out, fraction.out);
}

// Without --hurdle the rates are measured against the project's discount rate, as the Value tab's.
TEST(CalcRisk, TheHurdleIsTheDiscountRateUnlessGiven)
{
    // Equal output for the bare command and the explicit one also pins the defaults: seed 1, and
    // 8% from the default project's discount rate.
    EXPECT_EQ(RunCalcInProcess({"--risk", "300"}).out,
              RunCalcInProcess({"--risk", "300", "--seed", "1", "--hurdle", "8%"}).out);
    const CalcOutcome other = RunCalcInProcess({"--risk", "300", "--set", "discountRate=0.12"});
    ASSERT_EQ(other.status, 0) << other.err;
    EXPECT_EQ(JsonOf(other.out)["hurdle"].toDouble(), 0.12);
    // With no --hurdle the discount rate has to be read as a number, so "abc" ends the run with
    // status 1.
    const CalcOutcome bad = RunCalcInProcess({"--risk", "300", "--set", "discountRate=abc"});
    EXPECT_EQ(bad.status, 1);
    EXPECT_NE(bad.err, "") << "a message on standard error";
}

TEST(CalcRisk, ALimitThatIsNoNumberFailsAsTheWindowReportsIt)
{
    // With the value given, the limit is taken as it stands, as a file would hold it.
    const CalcOutcome outcome = RunCalcInProcess(
        {"--risk", "100", "--set", "omCostUSDPerKWh.max=abc", "--set", "omCostUSDPerKWh.value=0.008"});
    EXPECT_EQ(outcome.status, kExitCalculationError);
    // This message comes without the "ventaro-calc: " prefix that refused options carry.
    EXPECT_EQ(outcome.err, "'abc' is not a valid floating point value.\n");
    EXPECT_TRUE(outcome.out.empty());
}

// One refused command line. The message is held without the program's prefix and the line end,
// which the test adds; the name may hold only letters, digits and underscores, as googletest
// demands for parameter names.
struct UsageRow {
    std::string name;
    QStringList arguments;
    std::string message;
};

class CalcRiskUsage : public ::testing::TestWithParam<UsageRow> {};

TEST_P(CalcRiskUsage, IsRefusedWithAMessage)
{
    const CalcOutcome outcome = RunCalcInProcess(GetParam().arguments);
    EXPECT_EQ(outcome.status, kExitUsageError);
    // The whole text is compared, so rewording a message means changing its row here.
    EXPECT_EQ(outcome.err, "ventaro-calc: " + GetParam().message + "\n");
    EXPECT_TRUE(outcome.out.empty());
}

// 99 lies just below the lowest count of 100, while 1e4 would be in range as a value but is
// refused for not being written as a plain whole number. The last three rows are options that are
// valid alone but not in that combination.
INSTANTIATE_TEST_SUITE_P(
    Options, CalcRiskUsage,
    ::testing::Values(UsageRow{"too_few_draws",
                               {"--risk", "99"},
                               "--risk takes a number of draws from 100 to 1000000, not \"99\""},
                      UsageRow{"draws_not_a_number",
                               {"--risk", "1e4"},
                               "--risk takes a number of draws from 100 to 1000000, not \"1e4\""},
                      UsageRow{"bad_seed",
                               {"--risk", "100", "--seed", "-1"},
                               "--seed takes a whole number from 0 to 9223372036854775807, not \"-1\""},
                      UsageRow{"bad_hurdle",
                               {"--risk", "100", "--hurdle", "ten"},
                               "--hurdle takes a rate such as 0.1 or 10%, not \"ten\""},
                      UsageRow{"seed_alone", {"--seed", "3"}, "--seed and --hurdle go with --risk"},
                      UsageRow{"with_batch",
                               {"--risk", "100", "--batch"},
                               "--risk analyses one project; --batch does not go with it"},
                      UsageRow{"with_csv",
                               {"--risk", "100", "--format", "csv"},
                               "--risk writes JSON; --format csv does not go with it"}),
    test::RowName<UsageRow>);

}  // namespace
}  // namespace ventaro
