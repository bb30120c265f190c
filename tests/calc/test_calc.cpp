// ventaro-calc in-process through RunCalc, and the real program through QProcess.
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/resource.h>

#include <csignal>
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

// Builds the expected side of a comparison: it starts from DefaultProject(), so a test names just
// the fields that differ, and the caller gets its own document to alter further.
ProjectDocument DefaultsWith(const std::function<void(ProjectDocument&)>& change)
{
    ProjectDocument document = DefaultProject();
    change(document);
    return document;
}

std::string Text(const QByteArray& bytes) { return bytes.toStdString(); }
// Gives the expected JSON by calling RunScenario and ResultsJson directly, past the command line.
// The newline added here is part of the exact comparison, and it lets the batch tests join several
// results with + to form the expected output lines.
std::string JsonOf(const ProjectDocument& document)
{
    return Text(ResultsJson(RunScenario(document))) + "\n";
}

// An eight-year project file in a temporary folder.
class CalcWithFile : public ::testing::Test {
protected:
    // WriteProjectFile's result is true on failure, hence ASSERT_FALSE. A fatal failure here keeps
    // the test body from running against a file that was not written.
    void SetUp() override
    {
        document_.constructionYears = 8;
        // The eight positions differ from one another, so a reader that swapped or shifted two of
        // them would compute from a different plan than document_ holds.
        document_.yearSliders = {2, 5, 9, 1, 0, 12, 7, 4};
        document_.capacity = "80";
        ASSERT_FALSE(WriteProjectFile(path_, document_));
    }
    // Must stay above path_: members are initialised in the order they are declared, and path_
    // asks dir_ for its folder. The folder and the file in it go when the fixture is destroyed.
    QTemporaryDir dir_;
    QString path_ = dir_.filePath("eight.ventaro");
    // The same project as the file, held in memory. Tests change it after the run to state what
    // the command should have computed.
    ProjectDocument document_ = DefaultProject();
};

struct CalcCase {
    std::string name;
    QStringList arguments;
    int status;
    // A function rather than a string, so the expected figures are computed when the case runs and
    // not while the table of cases is being built.
    std::function<std::string()> out;  // the whole standard output
    std::string err;                   // the whole error stream
};

class CalcCommand : public ::testing::TestWithParam<CalcCase> {};

// Compares both streams whole, so a refused run must also leave standard output empty and a good
// run must leave the error stream empty. EXPECT rather than ASSERT lets one failing case show its
// status and both texts together.
TEST_P(CalcCommand, WritesItsResultsOrSaysWhyNot)
{
    const CalcOutcome outcome = RunCalcInProcess(GetParam().arguments);
    EXPECT_EQ(outcome.status, GetParam().status);
    EXPECT_EQ(outcome.out, GetParam().out());
    EXPECT_EQ(outcome.err, GetParam().err);
}

// The expected output of the refused and failed rows. It is a function because CalcCase::out holds
// one.
std::string Nothing() { return ""; }

// The rows pin the difference between status 1, where the command line is accepted but the
// calculation fails on a value such as capacity "abc", and status 2, where an option, key or file
// is refused before anything is computed.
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
                         // The later of two settings for one key wins: 80 followed by 70 leaves
                         // "70". The row also covers the joined form --format=csv beside the
                         // separate form the other rows use.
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
        // 4 + 10/10 (5.5 - 4): the slider's value, as the window shows it at that position.
        CalcCase{"SliderPositionMovesTheValue",
                 {"--format", "json", "--set", "investmentMUSDPerMW.position=10"},
                 0,
                 [] {
                     // Setting the position alone has to rewrite the value text as well: position
                     // 10 is the upper end, so the value becomes "5.5", the same as the upper
                     // limit. Setting the plain key, as the CSV row does, is expected to change
                     // the value and leave the position.
                     return JsonOf(DefaultsWith([](ProjectDocument& d) { d.investment = {"4", "5.5", 10, "5.5"}; }));
                 },
                 ""},
        CalcCase{"EmptyFileName", {""}, 2, Nothing, "ventaro-calc: the project file's name is empty\n"},
        CalcCase{"ControlCharacterShown",
                 {"--format", "t\x1bxt"},
                 2,
                 Nothing,
                 "ventaro-calc: --format must be text, json or csv, not \"t\\u001bxt\"\n"},
        CalcCase{"Version",
                 {"--version"},
                 0,
                 [] { return std::string("ventaro-calc ") + VENTARO_VERSION + "\n"; },
                 ""}),
    test::RowName<CalcCase>);

// Both discountings from the command line and from a batch line: the same flows, every
// discounted figure one year's factor apart, and each output names what it used.
TEST(Calc, EachDiscountingEndToEnd)
{
    // A line that does not parse becomes an empty object, whose figures read as 0 and texts as
    // empty. That is why the exit statuses are asserted before the outputs are read.
    const auto value = [](const QByteArray& line) { return QJsonDocument::fromJson(line).object(); };
    const QStringList rate = {"--format", "json", "--set", "discountRate=0.1"};
    const CalcOutcome end = RunCalcInProcess(rate + QStringList{"--set", "discounting=end-of-year"});
    const CalcOutcome start = RunCalcInProcess(rate + QStringList{"--set", "discounting=first-year-undiscounted"});
    ASSERT_EQ(end.status, 0) << end.err;
    ASSERT_EQ(start.status, 0) << start.err;
    const QJsonObject endJson = value(QByteArray::fromStdString(end.out));
    const QJsonObject startJson = value(QByteArray::fromStdString(start.out));
    EXPECT_EQ(endJson.value("discounting").toString(), "end-of-year");
    EXPECT_EQ(startJson.value("discounting").toString(), "first-year-undiscounted");
    EXPECT_EQ(startJson.value("discountRate").toDouble(), 0.1);
    const auto npv = [](const QJsonObject& json) {
        return json.value("value").toObject().value("project").toObject().value("npvMUSD").toDouble();
    };
    // End-of-year divides year t's flow by 1.1^t, the other convention by 1.1^(t-1). Year 3, for
    // example, is divided by 1.331 or by 1.21, so the whole sum differs by the factor 1.1. The
    // tolerance covers rounding in the two separate sums.
    EXPECT_NEAR(npv(startJson), npv(endJson) * 1.1, 1e-9);
    // The yearly flows are taken before discounting, so they must match exactly and not just
    // closely.
    EXPECT_EQ(startJson.value("projectCashFlowMUSD"), endJson.value("projectCashFlowMUSD"));

    // The first line repeats the settings of the start run, with the rate as text; the second has
    // an unknown word, to show that its error names the line and the accepted words.
    QByteArray lines = R"({"discountRate": "0.1", "discounting": "first-year-undiscounted"})"
                       "\n"
                       R"({"discounting": "middle"})"
                       "\n";
    const CalcOutcome batch = RunCalcInProcess({"--batch"}, lines);
    ASSERT_EQ(batch.status, 0) << batch.err;
    const QList<QByteArray> results = QByteArray::fromStdString(batch.out).split('\n');
    // Two output lines, each ended by a newline, split into three parts, the last one empty.
    ASSERT_EQ(results.size(), 3);
    EXPECT_EQ(npv(value(results[0])), npv(startJson));
    EXPECT_EQ(value(results[1]).value("error").toString(),
              R"(line 2: "discounting" must be "end-of-year" or "first-year-undiscounted")");

    // No rate is set here, so the heading shows the default 8 % together with the chosen
    // convention.
    const CalcOutcome text = RunCalcInProcess({"--set", "discounting=first-year-undiscounted"});
    EXPECT_NE(text.out.find("\nNet present value at 8 %, first year undiscounted (M USD): "), std::string::npos);
}

TEST(Calc, HelpNamesEveryOption)
{
    const CalcOutcome outcome = RunCalcInProcess({"--help"});
    EXPECT_EQ(outcome.status, 0);
    for (const char* option : {"--format <format>", "--set <KEY=TEXT>", "--keys", "--batch", "--version", "[FILE]",
                               "3 standard input could not be read or standard output not written"})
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
    // The first line is skipped as a heading, and blank lines are not counted as keys.
    for (const QString& line : QString::fromStdString(outcome.out).split('\n').mid(1)) {
        if (line.isEmpty()) continue;
        ++listed;
        // The columns are padded with runs of spaces, so empty parts are dropped to leave the key
        // first and its unit after it.
        const QStringList parts = line.trimmed().split(' ', Qt::SkipEmptyParts);
        ASSERT_GE(parts.size(), 2) << line.toStdString();  // a key and its unit
        // The text "1" need not suit the key, as with discounting, which takes a word. So other
        // errors are allowed here, and just the "unknown key" wording counts as a failure.
        const ProjectReadResult set = SetProjectKeys({parts.front() + "=1"}, DefaultProject());
        EXPECT_FALSE(set.error.message.contains("unknown key")) << set.error.message.toStdString();
    }
    // Without this the test would pass on an empty list, since the loop would then check nothing.
    EXPECT_GT(listed, 0);
}

TEST_F(CalcWithFile, ComputesTheFileWithSettingsOverIt)
{
    const CalcOutcome outcome = RunCalcInProcess({path_, "--format", "json", "--set", "taxRate=0.3"});
    EXPECT_EQ(outcome.status, 0) << outcome.err;
    // Changed after the run, so the file on disk still has its old tax rate and 0.3 can reach the
    // result through --set alone.
    document_.taxRate = "0.3";
    EXPECT_EQ(outcome.out, JsonOf(document_));
}

TEST_F(CalcWithFile, RefusesABadFileByName)
{
    // Opening for writing empties the file that SetUp wrote. It must be closed before the run, or
    // the text might still sit in the buffer when the command reads the file.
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
    // Mixes the forms a line may take: a bare number or text for a value, CRLF or LF, and a
    // missing final line end. The blank fifth line still gets its own error, so output lines stay
    // matched to input lines and the later line numbers stay right.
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
    // The layers go file, then --set, then the line: 0.3 replaces the file's tax rate for the
    // whole batch, and the last line's 0.25 replaces 0.3 for itself.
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

// Where the real program's standard streams lead, when not to the test.
struct Streams {
    QString inputFile;
    QString outputFile;
    // Runs between fork and exec, so it should make none but simple system calls; ignored signals
    // and resource limits set there stay in force in the started program.
    std::function<void()> inChild;  // run in the child before the program starts
    bool closeOutputEarly = false;  // the reader goes away before the program has written
};

// The real program: exit statuses and streams as a shell sees them.
CalcOutcome RunProgram(const QStringList& arguments, const QByteArray& input = {}, const Streams& streams = {})
{
    QProcess process;
    // A stream without a file name stays a pipe to the test, and an empty inChild is not
    // installed.
    if (!streams.inputFile.isEmpty()) process.setStandardInputFile(streams.inputFile);
    if (!streams.outputFile.isEmpty()) process.setStandardOutputFile(streams.outputFile);
    if (streams.inChild) process.setChildProcessModifier(streams.inChild);
    process.start(VENTARO_CALC_PROGRAM, arguments);
    if (streams.closeOutputEarly) process.closeReadChannel(QProcess::StandardOutput);
    process.write(input);
    // Ends the program's standard input once the pending bytes are written. Without it --batch
    // would go on waiting for more lines until the timeout.
    process.closeWriteChannel();
    CalcOutcome outcome;
    // A program that cannot start or runs past 60 seconds gives a default outcome; one still
    // running is killed when process is destroyed.
    if (!process.waitForFinished(60000)) return outcome;
    // The exit code means something only after a normal exit, so an end by a signal is reported as
    // -1.
    outcome.status = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    outcome.out = process.readAllStandardOutput().toStdString();
    outcome.err = process.readAllStandardError().toStdString();
    return outcome;
}

// A batch line takes the keys --set takes, in either form, and gives what --set gives; a key
// that is none of them is refused by name with the nearest one, never computed as the defaults.
struct BatchKeyCase {
    std::string name;
    QByteArray line;
    QStringList settings;  // the same case through --set; empty for an error line
    std::string error;
};

class BatchKeys : public ::testing::TestWithParam<BatchKeyCase> {};

TEST_P(BatchKeys, AreThoseSetTakesOrRefusedWithTheNearest)
{
    const CalcOutcome batch = RunCalcInProcess({"--batch"}, GetParam().line);
    EXPECT_EQ(batch.status, 0);
    // A refused key is an error on its output line and leaves the batch's status at 0. The
    // expected texts are written with their quotes already escaped, as they stand inside the JSON
    // string.
    if (GetParam().settings.isEmpty()) {
        EXPECT_EQ(batch.out, "{\"error\":\"line 1: " + GetParam().error + "\"}\n");
        return;
    }
    QStringList arguments{"--format", "json"};
    for (const QString& setting : GetParam().settings) arguments << "--set" << setting;
    const CalcOutcome set = RunCalcInProcess(arguments);
    ASSERT_EQ(set.status, 0) << set.err;
    EXPECT_EQ(batch.out, set.out);
    // Guards against both routes ignoring the key in the same way: they would then agree with each
    // other, but on the defaults.
    EXPECT_NE(batch.out, JsonOf(DefaultProject()));
}

// A misspelt member of a nested object is reported by its dotted name, the form --set takes, so
// the suggestion can be used in either place.
INSTANTIATE_TEST_SUITE_P(
    Calc, BatchKeys,
    ::testing::Values(
        BatchKeyCase{"MisspeltKey", R"({"capacity": 80})", {},
                     R"(unknown key \"capacity\"; did you mean capacityMW?)"},
        BatchKeyCase{"MisspeltPartOfARow", R"({"investmentMUSDPerMW": {"postion": 10}})", {},
                     R"(unknown key \"investmentMUSDPerMW.postion\"; did you mean investmentMUSDPerMW.position?)"},
        BatchKeyCase{"MisspeltSteamFieldMember", R"({"steamField": {"wellOutput": 5}})", {},
                     R"(unknown key \"steamField.wellOutput\"; did you mean steamField.wellOutputMW?)"},
        BatchKeyCase{"DottedPosition", R"({"investmentMUSDPerMW.position": 10})", {"investmentMUSDPerMW.position=10"}, {}},
        BatchKeyCase{"DottedSteamField", R"({"steamField.wellOutputMW": 4, "steamField.useSchedule": true})",
                     {"steamField.wellOutputMW=4", "steamField.useSchedule=true"}, {}},
        BatchKeyCase{"ValueAndDottedLimit", R"({"omCostUSDPerKWh": "0.009", "omCostUSDPerKWh.max": "0.02"})",
                     {"omCostUSDPerKWh=0.009", "omCostUSDPerKWh.max=0.02"}, {}}),
    test::RowName<BatchKeyCase>);

TEST(CalcProgram, ExitsAsRunCalcSays)
{
    // Covers success in two formats, a value that fails the calculation and a missing file, so the
    // real main must pass on the status and both streams unchanged in each kind of ending.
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

TEST(CalcProgram, BatchGivesALineForALineThatHoldsANul)
{
    // The length is given because a plain string literal would end at the leading NUL: 4 bytes for
    // the first line and 19 for the second make 23. The good line after it shows that reading goes
    // on past the NUL.
    const CalcOutcome program = RunProgram({"--batch"}, QByteArray::fromRawData("\0{}\n{\"capacityMW\": 70}\n", 23));
    EXPECT_EQ(program.status, 0);
    EXPECT_EQ(program.out, "{\"error\":\"line 1: not JSON: illegal value at column 2\"}\n" +
                               JsonOf(DefaultsWith([](ProjectDocument& d) { d.capacity = "70"; })));
    EXPECT_EQ(program.err, "");
}

// Makes 2000 lines with capacities that run from 20 to 119 and start over, so the batch results go
// far past the 100 bytes FullDisk allows.
QByteArray ManyCases()
{
    QByteArray cases;
    for (int mw = 0; mw < 2000; ++mw) cases += "{\"capacityMW\": " + QByteArray::number(20 + mw % 100) + "}\n";
    return cases;
}

// A disk with 100 bytes left, as a file-size limit (which binds root too) gives it.
void FullDisk()
{
    // By default, passing the limit ends the process with this signal. Ignored, it lets the write
    // fail with "File too large", which the program can then report.
    std::signal(SIGXFSZ, SIG_IGN);
    rlimit tiny{};
    // Reads the present limits first so that the hard limit is kept; lowering the soft one needs
    // no privilege.
    getrlimit(RLIMIT_FSIZE, &tiny);
    tiny.rlim_cur = 100;
    setrlimit(RLIMIT_FSIZE, &tiny);
}

struct StreamCase {
    std::string name;
    QStringList arguments;
    // Takes the folder as an argument because the test body creates it, long after the table of
    // cases is built.
    std::function<Streams(const QTemporaryDir&)> streams;
    std::string err;  // empty: none, and the run's own status
};

class CalcStreamFault : public ::testing::TestWithParam<StreamCase> {};

TEST_P(CalcStreamFault, EndsWithTheSystemsReasonAndItsOwnStatus)
{
    QTemporaryDir dir;
    const CalcOutcome program = RunProgram(GetParam().arguments, ManyCases(), GetParam().streams(dir));
    EXPECT_EQ(program.err, GetParam().err);
    EXPECT_EQ(program.status, GetParam().err.empty() ? kExitOk : kExitStreamError);
}

constexpr const char* kNotWritten = "ventaro-calc: the results could not be written to standard output";

// /dev/full refuses a write outright with "No space left on device", while the limited file takes
// its first 100 bytes and then fails, so both an immediate and a partial failure are covered. A
// folder can be opened as standard input, but reading from it fails.
INSTANTIATE_TEST_SUITE_P(
    CalcProgram, CalcStreamFault,
    ::testing::Values(
        StreamCase{"TextToAFullDevice", {}, [](const QTemporaryDir&) { return Streams{{}, "/dev/full", {}, false}; },
                   std::string(kNotWritten) + " (No space left on device)\n"},
        StreamCase{"BatchToAFullDevice",
                   {"--batch"},
                   [](const QTemporaryDir&) { return Streams{{}, "/dev/full", {}, false}; },
                   std::string(kNotWritten) + " (No space left on device)\n"},
        StreamCase{"BatchToAFullDisk",
                   {"--batch"},
                   [](const QTemporaryDir& dir) { return Streams{{}, dir.filePath("out"), FullDisk, false}; },
                   std::string(kNotWritten) + " (File too large)\n"},
        StreamCase{"SweepToAFullDevice",
                   {"--sweep", "capacityMW=40:80:9"},
                   [](const QTemporaryDir&) { return Streams{{}, "/dev/full", {}, false}; },
                   std::string(kNotWritten) + " (No space left on device)\n"},
        StreamCase{"SweepJsonToAFullDisk",
                   {"--sweep", "capacityMW=40:80:9", "--format", "json"},
                   [](const QTemporaryDir& dir) { return Streams{{}, dir.filePath("out"), FullDisk, false}; },
                   std::string(kNotWritten) + " (File too large)\n"},
        StreamCase{"SteamFieldToAFullDevice",
                   {"--steam-field"},
                   [](const QTemporaryDir&) { return Streams{{}, "/dev/full", {}, false}; },
                   std::string(kNotWritten) + " (No space left on device)\n"},
        StreamCase{"SteamFieldCsvToAFullDisk",
                   {"--steam-field", "--format", "csv", "--set", "commercialPeriodYears=500"},
                   [](const QTemporaryDir& dir) { return Streams{{}, dir.filePath("out"), FullDisk, false}; },
                   std::string(kNotWritten) + " (File too large)\n"},
        StreamCase{"BatchFromAFolder",
                   {"--batch"},
                   [](const QTemporaryDir& dir) { return Streams{dir.path(), {}, {}, false}; },
                   "ventaro-calc: standard input could not be read (Is a directory)\n"},
        // A reader that has had enough is not an error, as a shell's "| head -1" would have it.
        StreamCase{"BatchToAReaderThatHasGone",
                   {"--batch"},
                   [](const QTemporaryDir&) {
                       // With SIGPIPE ignored, writing to the closed pipe returns an error instead
                       // of ending the process, so the program itself must take it as a quiet,
                       // successful end.
                       return Streams{{}, {}, [] { std::signal(SIGPIPE, SIG_IGN); }, true};
                   },
                   ""}),
    test::RowName<StreamCase>);

}  // namespace
}  // namespace ventaro
