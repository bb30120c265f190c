// ventaro-calc --steam-field: the schedule of the project's steam field in each output format.
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>

#include "CalcInProcess.h"
#include "MetricTexts.h"
#include "ProjectFile.h"
#include "Scenario.h"
#include "SteamFieldExport.h"
#include "SteamFieldRun.h"
#include "TestRows.h"

namespace ventaro {
namespace {

using test::RunCalcInProcess;

// Tests the steam-field schedule in two places: as the whole output of --steam-field, and as extra
// figures in the ordinary output when steamField.useSchedule is on. The expected texts come from
// running RunSteamField directly and passing its schedule to the same exporters, so the table
// checks that options reach the document and the right format, not the figures themselves.
// DefaultsWith and ScheduleOf build that expected side. The later tests pin the JSON's keys, add
// up the years against the totals, and show that turning the option on leaves the other figures
// unchanged.
ProjectDocument DefaultsWith(const std::function<void(ProjectDocument&)>& change)
{
    ProjectDocument document = DefaultProject();
    change(document);
    return document;
}

// The schedule is dereferenced unchecked, so pass only documents whose inputs are accepted; the
// rows for refused inputs give no expected output instead.
SteamFieldSchedule ScheduleOf(const ProjectDocument& document) { return *RunSteamField(document).schedule; }

// One command line with its complete result: status, standard output and standard error.
struct SteamCase {
    std::string name;
    QStringList arguments;
    // 0 when the schedule is written, 1 when an input of the project is refused, 2 when the
    // options do not go together.
    int status;
    // A function rather than a string, so the schedule is worked out when the case runs and not
    // while the table is being built. A null one means that nothing may be written.
    std::function<std::string()> out;  // the whole standard output
    std::string err;
};

class SteamFieldCommand : public ::testing::TestWithParam<SteamCase> {};

TEST_P(SteamFieldCommand, WritesTheScheduleOrSaysWhyNot)
{
    const SteamCase& row = GetParam();
    const test::CalcOutcome outcome = RunCalcInProcess(row.arguments);
    EXPECT_EQ(outcome.status, row.status);
    // An empty std::function must not be called, so it is tested first and stands for empty
    // output.
    EXPECT_EQ(outcome.out, row.out ? row.out() : "");
    EXPECT_EQ(outcome.err, row.err);
}

// Refused inputs start with "Steam field:" and name the field, while a refused combination of
// options starts with "ventaro-calc:". A double ends near 1.8E308, so the 4E308 and 1.7E309 in the
// last rows are past its range although the inputs, 1e308, are not. The three overflow rows each
// use another format, because none of them may print part of a schedule.
INSTANTIATE_TEST_SUITE_P(
    Calc, SteamFieldCommand,
    ::testing::Values(
        SteamCase{"Text", {"--steam-field"}, 0,
                  [] { return SteamFieldText(ScheduleOf(DefaultProject())).toStdString(); }, ""},
        SteamCase{"Csv", {"--steam-field", "--format", "csv"}, 0,
                  [] { return SteamFieldTable(ScheduleOf(DefaultProject())).toStdString(); }, ""},
        SteamCase{"SetDeclineRate", {"--steam-field", "--format", "json", "--set", "steamField.declineRate=0.15"}, 0,
                  [] {
                      return SteamFieldJson(ScheduleOf(DefaultsWith([](ProjectDocument& d) {
                                 // The document holds the rate as text, so it is given here
                                 // exactly as on the command line.
                                 d.steamField.declineRate = "0.15";
                             }))).toStdString();
                  },
                  ""},
        SteamCase{"BadInputNamesTheField", {"--steam-field", "--set", "steamField.successRate=0"}, 1, nullptr,
                  "Steam field: successRate must be a fraction above 0 and at most 1, not \"0\"\n"},
        SteamCase{"BadPlantInputNamesTheField", {"--steam-field", "--set", "capacityMW=x"}, 1, nullptr,
                  "Steam field: capacityMW: 'x' is not a valid floating point value\n"},
        SteamCase{"NotWithRisk", {"--steam-field", "--risk", "100"}, 2, nullptr,
                  "ventaro-calc: --steam-field does not go with --risk\n"},
        // Figures beyond a double's range: named as a refused input is, in every format.
        SteamCase{"DepthOverflowText",
                  {"--steam-field", "--set", "steamField.wellCost=depth", "--set", "steamField.wellDepthM=1e300"}, 1,
                  nullptr,
                  "Steam field: wellDepthM and costCoefficients give a well cost beyond the range of a figure "
                  "(2.818E593 M USD)\n"},
        SteamCase{"CoefficientOverflowJson",
                  {"--steam-field", "--format", "json", "--set", "steamField.wellCost=depth", "--set",
                   "steamField.costCoefficients=1e308,0,0"},
                  1, nullptr,
                  "Steam field: wellDepthM and costCoefficients give a well cost beyond the range of a figure "
                  "(4E308 M USD)\n"},
        SteamCase{"InjectorsOverflowCsv",
                  {"--steam-field", "--format", "csv", "--set", "steamField.injectorsPerProducer=1e308"}, 1, nullptr,
                  "Steam field: injectorsPerProducer gives a count of injection wells beyond the range of a figure "
                  "(1.7E309 wells)\n"}),
    test::RowName<SteamCase>);

// A set lets the expected keys be written in the order that reads best, and comparing whole sets
// catches both a missing and an additional key.
std::set<QString> KeysOf(const QJsonObject& object)
{
    const QStringList keys = object.keys();
    return {keys.begin(), keys.end()};
}

TEST(SteamFieldJson, HasExactlyItsKeysAndAYearPerCommercialYear)
{
    const test::CalcOutcome outcome = RunCalcInProcess({"--steam-field", "--format", "json"});
    ASSERT_EQ(outcome.status, 0) << outcome.err;
    const QJsonObject report = QJsonDocument::fromJson(QByteArray::fromStdString(outcome.out)).object();
    EXPECT_EQ(KeysOf(report), (std::set<QString>{"years", "totals", "bestCampaign"}));
    const QJsonArray years = report["years"].toArray();
    // Asserted, because years[29] is read below. The default project has 30 commercial years.
    ASSERT_EQ(years.size(), 30);
    EXPECT_EQ(KeysOf(years[0].toObject()), (std::set<QString>{"year", "projectYear", "deliverabilityMW", "outputMW",
                                                              "wellsDrilled", "dryWells", "makeUpCostMUSD", "energyMWh"}));
    // year counts from 1 at the start of commercial operation; projectYear counts construction
    // too, so the last one is 30 + 6 = 36.
    EXPECT_EQ(years[29].toObject()["year"].toInt(), 30);
    EXPECT_EQ(years[29].toObject()["projectYear"].toInt(), 36);  // after six years of construction
    EXPECT_EQ(KeysOf(report["totals"].toObject()),
              (std::set<QString>{"wellsDrilled", "dryWells", "makeUpCapitalMUSD", "averageCapacityFactor"}));
    const QJsonObject best = report["bestCampaign"].toObject();
    EXPECT_EQ(KeysOf(best), (std::set<QString>{"wellsPerCampaign", "yearsBetweenCampaigns", "shortYears",
                                               "energyNotDeliveredMWh", "neverShort"}));
    // The list has to be an array even when no year falls short.
    EXPECT_TRUE(best["shortYears"].isArray());
    const SteamFieldSchedule schedule = ScheduleOf(DefaultProject());
    EXPECT_EQ(KeysOf(best["neverShort"].toObject()), (std::set<QString>{"wellsPerCampaign", "yearsBetweenCampaigns"}));
    // JSON numbers are read as doubles, so the schedule's own figure is converted to the same type
    // before the exact comparison.
    EXPECT_EQ(best["neverShort"]["wellsPerCampaign"].toDouble(), static_cast<double>(schedule.neverShort.wellsPerCampaign));
    EXPECT_EQ(best["neverShort"]["yearsBetweenCampaigns"].toInt(), schedule.neverShort.yearsBetweenCampaigns);
    EXPECT_EQ(best["energyNotDeliveredMWh"].toDouble(), static_cast<double>(schedule.bestCampaign.energyShortMWh));
    // The totals add up the years.
    double wells = 0;
    // Summed from the printed years rather than from the schedule, so the check covers what a
    // reader of the JSON would add up.
    double cost = 0;
    for (const QJsonValue& year : years) {
        wells += year["wellsDrilled"].toDouble();
        cost += year["makeUpCostMUSD"].toDouble();
    }
    EXPECT_EQ(report["totals"]["wellsDrilled"].toDouble(), wells);
    // Well counts must match exactly, but sums of costs can differ in the last bits with rounding,
    // hence the small tolerance.
    EXPECT_NEAR(report["totals"]["makeUpCapitalMUSD"].toDouble(), cost, 1e-9);
}

// The calculation's JSON carries the figures on the schedule under "value" only with the option on;
// the uniform campaign's stay as they are. Checked against the scenario runner, as --batch has it.
TEST(SteamFieldJson, ValueGainsTheScheduleSetOnlyWhenAsked)
{
    // Returns the "value" object of a run. It uses EXPECT because ASSERT expands to a return
    // without a value, which does not compile in a lambda that returns an object.
    const auto value = [](const QStringList& arguments) {
        const test::CalcOutcome outcome = RunCalcInProcess(arguments);
        EXPECT_EQ(outcome.status, 0) << outcome.err;
        return QJsonDocument::fromJson(QByteArray::fromStdString(outcome.out)).object()["value"].toObject();
    };
    const QJsonObject off = value({"--format", "json"});
    const QJsonObject on = value({"--format", "json", "--set", "steamField.useSchedule=true"});
    EXPECT_FALSE(off.contains("steamFieldSchedule"));
    // Asserted, since the rest of the test reads inside this object.
    ASSERT_TRUE(on.contains("steamFieldSchedule"));
    // Taking the one new key out and comparing the whole objects shows that no other figure
    // changed, without naming them one by one.
    QJsonObject uniform = on;
    uniform.remove("steamFieldSchedule");
    EXPECT_EQ(uniform, off);

    const QJsonObject schedule = on["steamFieldSchedule"].toObject();
    EXPECT_EQ(KeysOf(schedule), (std::set<QString>{"lcoeUSDPerKWh", "breakEvenPriceUSDPerKWh", "project"}));
    EXPECT_EQ(KeysOf(schedule["project"].toObject()),
              (std::set<QString>{"npvMUSD", "paybackYears", "discountedPaybackYears", "profitabilityIndex"}));
    ProjectDocument document = DefaultProject();
    document.steamField.useSchedule = true;
    // The schedule's figures are dereferenced here, which relies on useSchedule having been set on
    // the line before.
    const ScheduleValue expected = *RunScenarioWithSchedule(document).value.schedule;
    EXPECT_EQ(schedule["lcoeUSDPerKWh"].toDouble(), expected.lcoeUSDPerKWh);
    EXPECT_EQ(schedule["breakEvenPriceUSDPerKWh"].toDouble(), expected.breakEvenPriceUSDPerKWh);
    EXPECT_EQ(schedule["project"]["npvMUSD"].toDouble(), expected.project.npvMUSD);
    // The default field declines and is held at demand by more wells than the uniform campaign buys.
    EXPECT_GT(schedule["lcoeUSDPerKWh"].toDouble(), on["lcoeUSDPerKWh"].toDouble());
}

// The text output gives the figures on the schedule too when the project uses it, as the JSON does.
TEST(SteamFieldText, ResultsGainTheScheduleLinesOnlyWhenAsked)
{
    const test::CalcOutcome off = RunCalcInProcess({});
    const test::CalcOutcome on = RunCalcInProcess({"--set", "steamField.useSchedule=true"});
    ASSERT_EQ(on.status, 0) << on.err;
    // The phrase is common to both lines looked for below, so its absence covers them together.
    EXPECT_EQ(off.out.find("on the steam-field schedule"), std::string::npos);
    ProjectDocument document = DefaultProject();
    document.steamField.useSchedule = true;
    const ScheduleValue expected = *RunScenarioWithSchedule(document).value.schedule;
    // The line end is part of the text, so the amount must match in full: a number with further
    // digits would not be found. The 8 % is the default project's discount rate.
    const std::string npv = "Net present value at 8 %, end-of-year, on the steam-field schedule (M USD): " +
                            MoneyText(expected.project.npvMUSD) + "\n";
    EXPECT_NE(on.out.find(npv), std::string::npos) << on.out;
    EXPECT_NE(on.out.find("Break-even electricity price at 8 %, end-of-year, on the steam-field schedule (USD/kWh): " +
                          PriceText(expected.breakEvenPriceUSDPerKWh)),
              std::string::npos);
    // The rest is the uniform campaign's output, unchanged.
    EXPECT_EQ(on.out.substr(0, off.out.size()), off.out);
}

}  // namespace
}  // namespace ventaro
