// ventaro-calc and the finance view: its figures in the results where the project uses it, the
// pro forma of --finance in each format, --batch, and finance input it refuses.
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <utility>

#include "CalcInProcess.h"
#include "ProjectFile.h"
#include "TestRows.h"

namespace ventaro {
namespace {

using test::CalcOutcome;
using test::RunCalcInProcess;

// Text that is not one JSON object gives an empty object, whose figures read as 0. Output of
// several lines must therefore be cut into single lines before it comes here.
QJsonObject JsonOf(const std::string& text) { return QJsonDocument::fromJson(QByteArray::fromStdString(text)).object(); }

// Turns on inflation, depreciation, a tax credit, loss carrying and debt together, so the finance
// figures have something to show in each part. The discount rate stays at its default of 8 %.
// Tests append it to their own arguments.
const QStringList kUsCase = {"--set", "finance.inflationRate=0.025", "--set", "finance.depreciation=macrs5",
                             "--set", "finance.credit=itc",          "--set", "finance.lossTreatment=carriedForward",
                             "--set", "finance.debt=share"};

// The members of the finance figures, as the results name them.
TEST(CalcFinance, ResultsGainTheFinanceFiguresWhereTheProjectUsesThem)
{
    // A project that does not use the finance view has no such member at all, not even a null one.
    EXPECT_FALSE(JsonOf(RunCalcInProcess({"--format", "json"}).out).contains("finance"));

    const CalcOutcome levered = RunCalcInProcess(QStringList{"--format", "json"} + kUsCase);
    ASSERT_EQ(levered.status, 0) << levered.err;
    const QJsonObject finance = JsonOf(levered.out).value("finance").toObject();
    // keys() comes back sorted, so the expected names stand in alphabetical order and not in the
    // order of writing. An added, dropped or renamed member fails the comparison.
    EXPECT_EQ(finance.keys(), (QStringList{"breakEvenPriceUSDPerKWh", "bridge", "creditsMUSD", "debt", "equityIRR",
                                           "equityNPVMUSD", "equityPaybackYears", "lcoe", "nominalDiscountRate",
                                           "projectIRR", "projectNPVMUSD"}));
    EXPECT_EQ(finance["equityIRR"].toObject().keys(), (QStringList{"nominal", "real"}));
    EXPECT_EQ(finance["lcoe"].toObject().keys(), (QStringList{"nominalUSDPerKWh", "realUSDPerKWh"}));
    const QJsonObject debt = finance["debt"].toObject();
    EXPECT_EQ(debt.keys(), (QStringList{"atOperationMUSD", "averageDSCR", "constructionInterestMUSD", "minDSCR",
                                        "minDSCRYear", "share"}));
    EXPECT_GT(debt["atOperationMUSD"].toDouble(), 0);
    EXPECT_EQ(debt["share"].toDouble(), 0.6);
    // The default project has 6 construction years, so year 7 is the first in which operation can
    // pay debt service.
    EXPECT_GE(debt["minDSCRYear"].toInt(), 7);
    // Real rate and inflation multiply: 1.08 * 1.025 - 1 = 0.107. The text output further down
    // shows the same rate as 10.7 %.
    EXPECT_NEAR(finance["nominalDiscountRate"].toDouble(), 1.08 * 1.025 - 1, 1e-15);
    QStringList steps;
    for (const QJsonValue step : finance["bridge"].toArray()) steps << step.toObject()["step"].toString();
    EXPECT_EQ(steps, (QStringList{"core", "money", "tax", "credits", "debt"}));
    // The bridge adds one effect at a time and debt comes last, so its final real rate must be
    // exactly the equity's.
    EXPECT_EQ(finance["bridge"].toArray()[4].toObject()["realIRR"], finance["equityIRR"].toObject()["real"]);

    // Without debt the debt's amounts are 0 and its ratios null.
    const QJsonObject unlevered = JsonOf(RunCalcInProcess({"--format", "json", "--set", "finance.inflationRate=0.02"}).out)
                                      .value("finance")
                                      .toObject()
                                      .value("debt")
                                      .toObject();
    // Inflation alone is enough to bring in the finance view. A missing member would be undefined,
    // which is neither 0 nor null, so these checks also prove that the members are present.
    EXPECT_EQ(unlevered["atOperationMUSD"], QJsonValue(0));
    EXPECT_EQ(unlevered["share"], QJsonValue(0));
    for (const char* ratio : {"minDSCR", "minDSCRYear", "averageDSCR"}) EXPECT_TRUE(unlevered[ratio].isNull()) << ratio;

    const CalcOutcome text = RunCalcInProcess(kUsCase);
    EXPECT_NE(text.out.find("\nEquity net present value at 10.7 %, end-of-year, the nominal rate (M USD): "),
              std::string::npos)
        << text.out;
}

TEST(CalcFinance, AProjectFileWithAFinanceObjectUsesTheFinanceView)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("levered.ventaro");
    ProjectDocument document = DefaultProject();
    // An engaged optional with default settings becomes the file's finance object, and that alone
    // brings in the view: the command line below sets no finance key.
    document.finance = FinanceSettings{};
    document.finance->debt = DebtKind::Dscr;
    ASSERT_FALSE(WriteProjectFile(path, document));
    const QJsonObject finance = JsonOf(RunCalcInProcess({path, "--format", "json"}).out).value("finance").toObject();
    // The default cap of 0.8 binds on the default project.
    EXPECT_EQ(finance.value("debt").toObject().value("share"), QJsonValue(0.8));
}

// A batch line gives the single run's result to the last bit, finance and all, and a refused
// finance field is its line's error while the run goes on.
TEST(CalcFinance, BatchLinesCarryTheFinanceFigures)
{
    const CalcOutcome single = RunCalcInProcess(QStringList{"--format", "json"} + kUsCase);
    // Three lines: the settings of kUsCase as a finance object, a tenor one year past the default
    // 30-year commercial period, and a line without finance.
    const CalcOutcome batch = RunCalcInProcess(
        {"--batch"}, R"({"finance": {"inflationRate": "0.025", "depreciation": "macrs5", "credit": "itc", "lossTreatment": "carriedForward", "debt": "share"}}
{"finance": {"debt": "share", "tenorYears": "31"}}
{"capacityMW": "60"}
)");
    ASSERT_EQ(batch.status, 0);
    const QStringList lines = QString::fromStdString(batch.out).split('\n');
    // Three output lines, each ended by a newline, split into four parts, the last one empty.
    ASSERT_EQ(lines.size(), 4);
    // Compares the whole line as text, with the newline that split() removed put back, so a
    // difference in the last digit of one figure would show.
    EXPECT_EQ(lines[0].toStdString() + '\n', single.out);
    EXPECT_EQ(lines[1].toStdString(),
              R"({"error":"Debt tenor, years: a whole number from 1 to the commercial period (30), not '31'"})");
    // The finance object of an earlier line must not carry over to a later one.
    EXPECT_FALSE(JsonOf(lines[2].toStdString()).contains("finance"));
}

// A sweep over a finance number shows the finance view's metrics, each the double the --batch line
// of its inputs writes.
TEST(CalcFinance, SweptFinanceMetricsEqualTheBatchLinesBitForBit)
{
    // The range is low, high and count: 0:0.04:3 gives the rates 0, 0.02 and 0.04, one output line
    // for each.
    const CalcOutcome sweep = RunCalcInProcess(
        {"--sweep", "finance.inflationRate=0:0.04:3", "--set", "finance.debt=dscr", "--format", "json"});
    ASSERT_EQ(sweep.status, 0) << sweep.err;
    const QStringList cells = QString::fromStdString(sweep.out).split('\n', Qt::SkipEmptyParts);
    ASSERT_EQ(cells.size(), 3);
    for (const QString& line : cells) {
        const QJsonObject cell = JsonOf(line.toStdString());
        // Six significant digits turn the rate back into short text such as "0.02", which the
        // batch line then parses as a user's input would be.
        const QString rate = QString::number(cell["finance.inflationRate"].toDouble());
        const CalcOutcome batch = RunCalcInProcess(
            {"--batch", "--set", "finance.debt=dscr"},
            QString(R"({"finance": {"inflationRate": "%1"}})").arg(rate).toUtf8());
        const QJsonObject finance = JsonOf(batch.out).value("finance").toObject();
        // Without this, an absent finance object would read as zeros and could match sweep columns
        // that were empty too.
        ASSERT_FALSE(finance.isEmpty()) << batch.out;
        // The sweep's columns are flat, the batch's figures nested: equityIRR is the real rate,
        // while financeLcoeNominal is the nominal cost.
        for (const auto& [column, figure] :
             {std::pair{"equityIRR", finance["equityIRR"].toObject()["real"]},
              std::pair{"minDSCR", finance["debt"].toObject()["minDSCR"]},
              std::pair{"financeLcoeNominal", finance["lcoe"].toObject()["nominalUSDPerKWh"]}}) {
            const double a = cell[column].toDouble();
            const double b = figure.toDouble();
            // Compares the bytes because == would let 0.0 equal -0.0.
            EXPECT_EQ(std::memcmp(&a, &b, sizeof a), 0) << column << " at " << rate.toStdString();
        }
    }
    // Without the finance view the columns hold nothing.
    const CalcOutcome plain = RunCalcInProcess({"--sweep", "taxRate=0.2:0.3:2", "--format", "json"});
    // The output holds one object a line, and two together are not a JSON document, so just the
    // first is parsed.
    EXPECT_TRUE(JsonOf(plain.out.substr(0, plain.out.find('\n')))["equityIRR"].isNull());
}

// --risk summarises the equity's real rate and the lowest DSCR of the draws where the project uses
// the finance view; the base is the single run's.
TEST(CalcFinance, RiskSummarisesTheEquityRateAndTheLowestDSCR)
{
    const QStringList levered{"--set", "finance.debt=share", "--set", "finance.inflationRate=0.02"};
    const CalcOutcome risk = RunCalcInProcess(QStringList{"--risk", "100"} + levered);
    ASSERT_EQ(risk.status, 0) << risk.err;
    const QJsonObject finance = JsonOf(risk.out).value("project").toObject().value("finance").toObject();
    const QJsonObject single = JsonOf(RunCalcInProcess(QStringList{"--format", "json"} + levered).out).value("finance").toObject();
    // The base is computed from the undisturbed inputs, so it can be compared exactly with the
    // single run. The figures drawn from the 100 samples are checked for order and range alone.
    EXPECT_EQ(finance["equityIRR"].toObject()["base"], single["equityIRR"].toObject()["real"]);
    EXPECT_EQ(finance["minDSCR"].toObject()["base"], single["debt"].toObject()["minDSCR"]);
    const QJsonObject dscr = finance["minDSCR"].toObject();
    EXPECT_LE(dscr["p10"].toDouble(), dscr["p90"].toDouble());
    const double reaching = finance["minDSCRReachesTargetProbability"].toDouble();
    EXPECT_GE(reaching, 0);
    EXPECT_LE(reaching, 1);
    // The same run without finance settings must leave the member out.
    EXPECT_FALSE(JsonOf(RunCalcInProcess({"--risk", "100"}).out).value("project").toObject().contains("finance"));
}

struct ProFormaCase {
    std::string name;
    QStringList arguments;
};

class ProFormaCommand : public ::testing::TestWithParam<ProFormaCase> {};

// The pro forma has a row a year (36 on the default project) under the columns named as the
// format's members.
TEST_P(ProFormaCommand, WritesARowAYear)
{
    // Nineteen names, which the counts below rely on; dscr is the seventeenth, so it has index 16.
    const QString columns =
        "year,investmentMUSD,revenueMUSD,omMUSD,makeUpMUSD,depreciationMUSD,interestMUSD,taxableIncomeMUSD,"
        "lossCarriedMUSD,taxMUSD,creditsMUSD,cfadsMUSD,drawMUSD,constructionInterestMUSD,debtServiceMUSD,"
        "balanceMUSD,dscr,projectFlowMUSD,equityFlowMUSD";
    const CalcOutcome outcome = RunCalcInProcess(GetParam().arguments + kUsCase);
    ASSERT_EQ(outcome.status, 0) << outcome.err;
    const QString out = QString::fromStdString(outcome.out);
    // contains() looks for a whole argument equal to "csv" or "json"; the case that names no
    // format falls through to the text branch.
    if (GetParam().arguments.contains("csv")) {
        const QStringList lines = out.split("\r\n");
        EXPECT_EQ(lines.front(), columns);
        // The header, 36 years (6 of construction and 30 of operation) and the empty part after
        // the last line end.
        EXPECT_EQ(lines.size(), 36 + 2);
        EXPECT_EQ(lines[7].split(',').size(), 19);
        EXPECT_EQ(lines[1].split(',')[16], "");  // no DSCR in a construction year
    } else if (GetParam().arguments.contains("json")) {
        const QJsonObject json = JsonOf(outcome.out);
        const QJsonArray years = json["years"].toArray();
        ASSERT_EQ(years.size(), 36);
        EXPECT_EQ(years[6].toObject().keys().size(), 19);
        EXPECT_TRUE(years[0].toObject()["dscr"].isNull());
        EXPECT_EQ(json["discounting"], QJsonValue("end-of-year"));
        // The pro forma must carry the same finance figures as the plain results, so the whole
        // object is compared with that of a separate run.
        EXPECT_EQ(json["finance"].toObject(),
                  JsonOf(RunCalcInProcess(QStringList{"--format", "json"} + kUsCase).out).value("finance").toObject());
    } else {
        EXPECT_TRUE(out.startsWith("year  investmentMUSD  revenueMUSD")) << outcome.out;
        EXPECT_NE(out.indexOf("\nReal rate of return, step by step: core 8.63 %, "), -1) << outcome.out;
    }
}

INSTANTIATE_TEST_SUITE_P(Calc, ProFormaCommand,
                         ::testing::Values(ProFormaCase{"Text", {"--finance"}},
                                           ProFormaCase{"Csv", {"--finance", "--format", "csv"}},
                                           ProFormaCase{"Json", {"--finance", "--format", "json"}}),
                         test::RowName<ProFormaCase>);

struct RefusedCase {
    std::string name;
    QStringList arguments;
    std::string err;
};

class RefusedFinance : public ::testing::TestWithParam<RefusedCase> {};

// A refusal must come before anything is written, so standard output stays empty even where
// --finance asked for a table.
TEST_P(RefusedFinance, ExitsTwoNamingTheField)
{
    const CalcOutcome outcome = RunCalcInProcess(GetParam().arguments);
    EXPECT_EQ(outcome.status, 2);
    EXPECT_EQ(outcome.out, "");
    EXPECT_EQ(outcome.err, GetParam().err);
}

// A number out of range is refused with the field's title and the range worked out for this
// project, such as 1 to 6 for the draw year. An unknown word or a clash of options is refused with
// the program's name in front. The rows pin both forms to the letter.
INSTANTIATE_TEST_SUITE_P(
    Calc, RefusedFinance,
    ::testing::Values(
        RefusedCase{"RateNoNumber", {"--set", "finance.inflationRate=2%"}, "Inflation rate: '2%' is not a number\n"},
        RefusedCase{"DrawYear",
                    {"--finance", "--set", "finance.debt=dscr", "--set", "finance.drawFromYear=0"},
                    "Debt drawn from year: a whole number from 1 to the construction years (6), not '0'\n"},
        RefusedCase{"UnknownWord",
                    {"--set", "finance.credit=grant"},
                    "ventaro-calc: --set finance.credit=grant: \"finance.credit\": Tax credit: one of none, itc, ptc, "
                    "not 'grant'\n"},
        RefusedCase{"WithBatch", {"--finance", "--batch"}, "ventaro-calc: --finance does not go with --batch\n"}),
    test::RowName<RefusedCase>);

}  // namespace
}  // namespace ventaro
