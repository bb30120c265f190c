// ventaro-calc in-process through RunCalc, and the real program through QProcess.
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "CalcInProcess.h"
#include "CalcRun.h"
#include "ProjectFile.h"
#include "ResultsExport.h"
#include "TestRows.h"

namespace ventaro {
namespace {

using test::CalcOutcome;
using test::RunCalcInProcess;

ProjectDocument DefaultsWith(const std::function<void(ProjectDocument&)>& change)
{
    ProjectDocument document = DefaultProject();
    change(document);
    return document;
}

std::string Text(const QByteArray& bytes) { return bytes.toStdString(); }
std::string JsonOf(const ProjectDocument& document)
{
    return Text(ResultsJson(RunScenario(document))) + "\n";
}

// An eight-year project file in a temporary folder.
class CalcWithFile : public ::testing::Test {
protected:
    void SetUp() override
    {
        document_.constructionYears = 8;
        document_.yearSliders = {2, 5, 9, 1, 0, 12, 7, 4};
        document_.capacity = "80";
        ASSERT_FALSE(WriteProjectFile(path_, document_));
    }
    QTemporaryDir dir_;
    QString path_ = dir_.filePath("eight.ventaro");
    ProjectDocument document_ = DefaultProject();
};

struct CalcCase {
    std::string name;
    QStringList arguments;
    int status;
    std::function<std::string()> out;  // the whole standard output
    std::string err;                   // the whole error stream
};

class CalcCommand : public ::testing::TestWithParam<CalcCase> {};

TEST_P(CalcCommand, WritesItsResultsOrSaysWhyNot)
{
    const CalcOutcome outcome = RunCalcInProcess(GetParam().arguments);
    EXPECT_EQ(outcome.status, GetParam().status);
    EXPECT_EQ(outcome.out, GetParam().out());
    EXPECT_EQ(outcome.err, GetParam().err);
}

std::string Nothing() { return ""; }

INSTANTIATE_TEST_SUITE_P(
    Calc, CalcCommand,
    ::testing::Values(
        CalcCase{
            "DefaultsAsText", {}, 0, [] { return Text(ResultsText(RunScenario(DefaultProject()))); }, ""},
        CalcCase{"Json", {"--format", "json"}, 0, [] { return JsonOf(DefaultProject()); }, ""},
        CalcCase{"CsvWithSettingsInOrder",
                 {"--format=csv", "--set", "capacityMW=80", "--set", "capacityMW=70", "--set",
                  "investmentMUSDPerMW=4.5"},
                 0,
                 [] {
                     return Text(CashFlowCsv(RunScenario(DefaultsWith([](ProjectDocument& d) {
                         d.capacity = "70";
                         d.investment.value = "4.5";
                     }))));
                 },
                 ""},
        CalcCase{"CalculationError",
                 {"--set", "capacityMW=abc"},
                 1,
                 Nothing,
                 "'abc' is not a valid floating point value.\n"},
        CalcCase{"UnknownKey",
                 {"--set", "capacity=80"},
                 2,
                 Nothing,
                 "ventaro-calc: --set capacity=80: unknown key \"capacity\"; did you mean capacityMW?\n"},
        CalcCase{"BadFormat",
                 {"--format", "xml"},
                 2,
                 Nothing,
                 "ventaro-calc: --format must be text, json or csv, not \"xml\"\n"},
        CalcCase{"BatchWithCsv",
                 {"--batch", "--format", "csv"},
                 2,
                 Nothing,
                 "ventaro-calc: --batch writes JSON lines; --format csv does not go with it\n"},
        CalcCase{"TwoFiles",
                 {"a.ventaro", "b.ventaro"},
                 2,
                 Nothing,
                 "ventaro-calc: one project file at most, not 2\n"},
        CalcCase{"MissingFile",
                 {"no/such.ventaro"},
                 2,
                 Nothing,
                 "ventaro-calc: no/such.ventaro: cannot be read (No such file or directory)\n"},
        CalcCase{"UnknownOption",
                 {"--sett", "capacityMW=80"},
                 2,
                 Nothing,
                 "ventaro-calc: Unknown option 'sett'.\n"},
        CalcCase{"Version",
                 {"--version"},
                 0,
                 [] { return std::string("ventaro-calc ") + VENTARO_VERSION + "\n"; },
                 ""}),
    test::RowName<CalcCase>);

TEST(Calc, HelpNamesEveryOption)
{
    const CalcOutcome outcome = RunCalcInProcess({"--help"});
    EXPECT_EQ(outcome.status, 0);
    for (const char* option : {"--format <format>", "--set <KEY=TEXT>", "--keys", "--batch", "--version", "[FILE]"})
        EXPECT_NE(outcome.out.find(option), std::string::npos) << option;
}

// Every key listed is one that --set takes, each with its unit.
TEST(Calc, KeysListsEveryKeyThatSetTakesWithItsUnit)
{
    const CalcOutcome outcome = RunCalcInProcess({"--keys"});
    EXPECT_EQ(outcome.status, 0);
    EXPECT_NE(outcome.out.find("\n  capacityMW "), std::string::npos) << outcome.out;
    EXPECT_NE(outcome.out.find("  investmentMUSDPerMW.max "), std::string::npos) << outcome.out;
    int listed = 0;
    for (const QString& line : QString::fromStdString(outcome.out).split('\n').mid(1)) {
        if (line.isEmpty()) continue;
        ++listed;
        const QStringList parts = line.trimmed().split(' ', Qt::SkipEmptyParts);
        ASSERT_GE(parts.size(), 2) << line.toStdString();  // a key and its unit
        const ProjectReadResult set = SetProjectKey(parts.front() + "=1", DefaultProject());
        EXPECT_FALSE(set.error.message.contains("unknown key")) << set.error.message.toStdString();
    }
    EXPECT_GT(listed, 0);
}

TEST_F(CalcWithFile, ComputesTheFileWithSettingsOverIt)
{
    const CalcOutcome outcome = RunCalcInProcess({path_, "--format", "json", "--set", "taxRate=0.3"});
    EXPECT_EQ(outcome.status, 0) << outcome.err;
    document_.taxRate = "0.3";
    EXPECT_EQ(outcome.out, JsonOf(document_));
}

TEST_F(CalcWithFile, RefusesABadFileByName)
{
    QFile file(path_);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("{\"format\": \"ventaro-project\", \"yearSliderPositions\": [1]}\n");
    file.close();
    const CalcOutcome outcome = RunCalcInProcess({path_});
    EXPECT_EQ(outcome.status, 2);
    EXPECT_EQ(outcome.out, "");
    EXPECT_EQ(outcome.err, "ventaro-calc: " + path_.toStdString() +
                               ": \"yearSliderPositions\" must be a list of 8 whole numbers from 0 to 16\n");
}

TEST_F(CalcWithFile, BatchLaysEachLineOverTheFileAndGoesOnAfterAFailure)
{
    const QByteArray cases =
        "{}\n"
        "{\"capacityMW\": 60, \"omCostUSDPerKWh\": {\"value\": \"0.009\"}}\r\n"
        "{\"capacityMW\": \"abc\"}\n"
        "not json\n"
        "\n"
        "[1]\n"
        "{\"constructionYears\": 9}\n"
        "{\"taxRate\": 0.25}";  // the last line needs no line end
    const CalcOutcome outcome = RunCalcInProcess({path_, "--batch", "--set", "taxRate=0.3"}, cases);
    EXPECT_EQ(outcome.status, 0);
    EXPECT_EQ(outcome.err, "");
    document_.taxRate = "0.3";
    ProjectDocument second = document_;
    second.capacity = "60";
    second.omCost.value = "0.009";
    ProjectDocument last = document_;
    last.taxRate = "0.25";
    EXPECT_EQ(outcome.out, JsonOf(document_) + JsonOf(second) +
                               "{\"error\":\"'abc' is not a valid floating point value.\"}\n"
                               "{\"error\":\"line 4: not JSON: illegal value at column 2\"}\n"
                               "{\"error\":\"line 5: not JSON: illegal value at column 1\"}\n"
                               "{\"error\":\"line 6: not a JSON object\"}\n"
                               "{\"error\":\"line 7: \\\"constructionYears\\\" must be 6, 7 or 8\"}\n" +
                               JsonOf(last));
}

// The real program: exit statuses and streams as a shell sees them.
CalcOutcome RunProgram(const QStringList& arguments, const QByteArray& input = {})
{
    QProcess process;
    process.start(VENTARO_CALC_PROGRAM, arguments);
    process.write(input);
    process.closeWriteChannel();
    CalcOutcome outcome;
    if (!process.waitForFinished(60000)) return outcome;
    outcome.status = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    outcome.out = process.readAllStandardOutput().toStdString();
    outcome.err = process.readAllStandardError().toStdString();
    return outcome;
}

TEST(CalcProgram, ExitsAsRunCalcSays)
{
    for (const QStringList& arguments : {QStringList{}, QStringList{"--format", "csv"},
                                         QStringList{"--set", "taxRate=x"}, QStringList{"missing.ventaro"}}) {
        const CalcOutcome program = RunProgram(arguments);
        const CalcOutcome inProcess = RunCalcInProcess(arguments);
        EXPECT_EQ(program.status, inProcess.status) << arguments.join(' ').toStdString();
        EXPECT_EQ(program.out, inProcess.out) << arguments.join(' ').toStdString();
        EXPECT_EQ(program.err, inProcess.err) << arguments.join(' ').toStdString();
    }
}

TEST(CalcProgram, BatchReadsStandardInput)
{
    const CalcOutcome program = RunProgram({"--batch"}, "{\"capacityMW\": 70}\n{\"taxRate\": \"t\"}\n");
    EXPECT_EQ(program.status, 0);
    EXPECT_EQ(program.out, JsonOf(DefaultsWith([](ProjectDocument& d) { d.capacity = "70"; })) +
                               "{\"error\":\"'t' is not a valid floating point value.\"}\n");
    EXPECT_EQ(program.err, "");
}

}  // namespace
}  // namespace ventaro
