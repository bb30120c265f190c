// The report's PDF read back as text: its pages and the parts it should hold, a part there is
// nothing for said in words, the page size the locale asks for, and the same report made from
// the command line without a display, with ventaro-calc's exit status.
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include "GuiTestSupport.h"
#include "PinnedCases.h"
#include "ProjectFile.h"
#include "ReportPdf.h"
#include "TestRows.h"

namespace ventaro {
namespace {

using test::RowName;

// The text of every page, pages apart by a form feed (pdftotext's own).
QString PdfText(const QString& path)
{
    // The "-" sends the text to standard output, where it is read below, and -layout keeps a table
    // row's cells on one line, which the row patterns of FigureTables need. Nothing is asserted
    // here: a tool that does not start leaves the text empty, which Pages counts as 0, so the
    // caller's page count fails.
    QProcess tool;
    tool.start("pdftotext", {"-layout", path, "-"});
    tool.waitForFinished(30000);
    return QString::fromUtf8(tool.readAllStandardOutput());
}

// pdftotext ends each page with a form feed, the last one too, so the count needs no plus one:
// three pages give three.
int Pages(const QString& text) { return static_cast<int>(text.count('\f')); }

class ReportTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // A skip or a fatal failure in SetUp keeps the test body from running. This holds for
        // every suite built on this fixture, so the command's refusals are skipped as well where
        // the tool is not installed.
        if (QStandardPaths::findExecutable("pdftotext").isEmpty()) GTEST_SKIP() << "pdftotext is not installed";
        ASSERT_TRUE(folder.isValid());
    }
    // Only joins the names and creates nothing, so "missing/out.pdf" gives a path in a folder that
    // does not exist.
    QString Path(const QString& name) const { return folder.filePath(name); }
    QTemporaryDir folder;
};

struct ReportCase {
    std::string name;
    int pins;
    // Text as the document holds it, not a number, so that a row can give "abc" and stop the
    // calculation.
    const char* capacity;
    int pages;
    std::vector<QString> texts;  // each somewhere in the report
};

// WithParamInterface rather than TestWithParam, because ReportTest already brings in
// ::testing::Test and a second copy of that base would be ambiguous.
class ReportParts : public ReportTest, public ::testing::WithParamInterface<ReportCase> {};

TEST_P(ReportParts, HoldTheirPagesAndTexts)
{
    ProjectDocument document = DefaultProject();
    // Each pin gets its own capacity, from 50 up: with seven pins "Case 7" has 50 + 6, the 56 that
    // the SevenPins row looks for.
    for (int i = 0; i < GetParam().pins; ++i) {
        document.capacity = std::to_string(50 + i);
        PinCurrentCase(document, "Case " + std::to_string(i + 1));
    }
    // Set after the pins, because the loop leaves its last capacity in the document: after seven
    // pins that would be 56, not the row's 55.
    document.capacity = GetParam().capacity;
    const QString path = Path("report.pdf");
    // No value means the report was written. The row with capacity "abc" must pass here too: a
    // stopped calculation is told in the pages and does not keep the report from being made. The
    // date is fixed so that the "Made on" text can be matched.
    ASSERT_EQ(WriteReport(path, ReportOf("plant.ventaro", QDate(2024, 5, 17), document), QPageSize::A4),
              std::nullopt);
    const QString text = PdfText(path);
    EXPECT_EQ(Pages(text), GetParam().pages) << text.toStdString();
    for (const QString& part : {QString("Ventaro report: plant.ventaro"), QString("Made on 2024-05-17"),
                                QString("No risk analysis was run for this report.")})
        EXPECT_TRUE(text.contains(part)) << part.toStdString();
    for (const QString& part : GetParam().texts) EXPECT_TRUE(text.contains(part)) << part.toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Report, ReportParts,
    ::testing::Values(
        ReportCase{"NoPins", 0, "55", 1,
                   {"Capacity (MW)", "Internal Rate of Return 8.63 percent", "Total investment 220 M USD",
                    "Exploration cycle 16 years", "Solid blue bars", "Cumulative cash flow", "Payback 15.40 years",
                    "No scenario is pinned in this project."}},
        // Five cases to a page: seven pins take two pages after the first.
        ReportCase{"SevenPins", 7, "55", 3,
                   {"Pinned scenarios: 7, compared on the following pages, 5 to a page.",
                    "Pinned scenarios compared (6 to 7 of 7)", "Case 7", "56 *", "differ from \"Case 1\""}},
        ReportCase{"CalculationStops", 0, "abc", 1,
                   {"The calculation stopped: 'abc' is not a valid floating point value",
                    "No cash-flow chart: the calculation stopped."}}),
    RowName<ReportCase>);

// The investor figures as a table, a row a figure and a column a flow, and a part for the steam
// field with the schedule's column beside them when the project uses the schedule; each row read as
// pdftotext lays it out.
struct FiguresCase {
    std::string name;
    bool useSchedule;
    int pages;
    // Regular expressions, with " +" between cells because the width of the gaps depends on the
    // layout; the order of the columns and the figures are what they hold fast.
    std::vector<const char*> rows;  // patterns, each on one line of the text
    bool steamFieldPart;
};

class FigureTables : public ReportTest, public ::testing::WithParamInterface<FiguresCase> {};

TEST_P(FigureTables, HoldEveryFigureByFlow)
{
    ProjectDocument document = DefaultProject();
    document.steamField.useSchedule = GetParam().useSchedule;
    const QString path = Path("report.pdf");
    ASSERT_EQ(WriteReport(path, ReportOf("plant.ventaro", QDate(2024, 5, 17), document), QPageSize::A4), std::nullopt);
    const QString text = PdfText(path);
    EXPECT_EQ(Pages(text), GetParam().pages);
    for (const char* row : GetParam().rows)
        EXPECT_TRUE(text.contains(QRegularExpression(row))) << row << "\n" << text.toStdString();
    // With the multiline option ^ and $ match at each line's ends, so only a line holding the
    // heading alone counts, not a sentence naming the steam field. The optional form feed is there
    // because the one ending a page comes just before the next page's first line. Comparing with
    // the row's flag also checks that the part is absent without the schedule.
    EXPECT_EQ(text.contains(QRegularExpression("^\\f? *Steam field$", QRegularExpression::MultilineOption)),
              GetParam().steamFieldPart);
}

// A label is matched only as far as its first line goes: with the schedule's extra column the NPV
// label breaks after "(M", so that pattern goes straight on to the figures. The \d+ for the fewest
// wells leaves those two numbers open, while the closest campaign is held to 3 wells every 5
// years.
INSTANTIATE_TEST_SUITE_P(
    Report, FigureTables,
    ::testing::Values(
        FiguresCase{"Uniform", false, 1,
                    {R"(Without new\s+With one exploration)",
                     R"(Rate of return, after tax \(per year\) +8\.63 % +7\.86 %)",
                     R"(NPV at 8 %, end-of-year \(M USD\) +10\.57 +-2\.40)",
                     R"(Payback, end-of-year \(years\) +15\.40 +16\.61)",
                     R"(Profitability index at 8 %, end-of-year +1\.068 +0\.984)",
                     R"(Levelised cost at 8 %, end-of-year, +0\.0605 +—)"},
                    false},
        FiguresCase{"Schedule", true, 2,
                    {R"(Steam-field)", R"(NPV at 8 %, end-of-year \(M +10\.57 +-2\.40 +3\.81)",
                     R"(Closest uniform campaign +3 wells every 5 years: short in 1 year)",
                     R"(Fewest wells never short +\d+ wells every \d+ years: never short)",
                     R"(Initial production wells +13)", R"(last column values the project flow)"},
                    true}),
    RowName<FiguresCase>);

struct PageCase {
    std::string name;
    const char* locale;
    QPageSize::PageSizeId page;
};
class ReportPage : public ::testing::TestWithParam<PageCase> {};
// The territory decides, not the language: en_GB gives A4 and en_US Letter, and fr_CA gives Letter
// too. No PDF is read, so this suite runs without pdftotext.
TEST_P(ReportPage, FollowsTheLocale) { EXPECT_EQ(ReportPageSize(QLocale(GetParam().locale)), GetParam().page); }
INSTANTIATE_TEST_SUITE_P(Report, ReportPage,
                         ::testing::Values(PageCase{"German", "de_DE", QPageSize::A4},
                                           PageCase{"British", "en_GB", QPageSize::A4},
                                           PageCase{"American", "en_US", QPageSize::Letter},
                                           PageCase{"Canadian", "fr_CA", QPageSize::Letter}),
                         RowName<PageCase>);

struct CommandCase {
    std::string name;
    QByteArray project;  // written as p.ventaro and given as FILE; empty for none
    const char* output;  // relative to the folder
    int exitCode;
    // A part of the message is enough; left empty it checks nothing, since any text contains the
    // empty one.
    QString said;                  // on standard error
    const char* display = nullptr;  // DISPLAY, unless none
};

class ReportCommand : public ReportTest, public ::testing::WithParamInterface<CommandCase> {};

TEST_P(ReportCommand, WritesTheReportWithoutADisplay)
{
    QStringList arguments = {"--report", Path(GetParam().output)};
    if (!GetParam().project.isEmpty()) {
        QFile file(Path("p.ventaro"));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(GetParam().project);
        // Closing flushes the buffered bytes to disk before the program is started on the file.
        file.close();
        arguments << Path("p.ventaro");
    }
    QProcess program;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // Values inherited from the test's own session could give the program a display or a platform
    // plugin and hide that it needs one, so all three go before the row's DISPLAY is put in.
    for (const char* variable : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) environment.remove(variable);
    if (GetParam().display) environment.insert("DISPLAY", GetParam().display);
    program.setProcessEnvironment(environment);
    program.start(VENTARO_PROGRAM, arguments);
    // Also false when the program could not be started. The test ends here then, as the exit
    // status and code below mean something only for a finished process.
    ASSERT_TRUE(program.waitForFinished(60000));
    EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(program.exitCode(), GetParam().exitCode);
    const QString said = QString::fromLocal8Bit(program.readAllStandardError());
    EXPECT_TRUE(said.contains(GetParam().said)) << said.toStdString();
    if (GetParam().exitCode == 0) {
        const QString text = PdfText(Path(GetParam().output));
        EXPECT_EQ(Pages(text), 1);
        EXPECT_TRUE(text.contains(GetParam().project.isEmpty() ? "Default project" : "p.ventaro"));
    } else if (GetParam().output == std::string("p.ventaro")) {
        QFile project(Path("p.ventaro"));
        ASSERT_TRUE(project.open(QIODevice::ReadOnly));
        EXPECT_EQ(project.readAll(), GetParam().project);
    } else {
        // A failed run leaves no file behind. The "plant.ventaro" row ends here too: no such file
        // was there before, so it is refused for its name alone and must not appear.
        EXPECT_FALSE(QFile::exists(Path(GetParam().output)));
    }
}

// The exit codes tell the failures apart: 1 when the calculation stops, 2 when the project cannot
// be read or the output would go over a project, 3 when the file cannot be saved. Unlike
// WriteReport in the ReportParts suite, the command given "abc" makes no PDF: it exits with 1 and
// out.pdf must not exist.
INSTANTIATE_TEST_SUITE_P(
    Report, ReportCommand,
    ::testing::Values(CommandCase{"Defaults", {}, "out.pdf", 0, {}},
                      CommandCase{"File", R"({"capacityMW": "80"})", "out.pdf", 0, {}},
                      // A display is named and nothing answers: the report needs none.
                      CommandCase{"UnansweredDisplay", {}, "out.pdf", 0, {}, ":4093"},
                      CommandCase{"CalculationFails", R"({"capacityMW": "abc"})", "out.pdf", 1,
                                  "'abc' is not a valid floating point value"},
                      CommandCase{"BadFile", "not json", "out.pdf", 2, "not JSON"},
                      CommandCase{"OverItsOwnProject", R"({"capacityMW": "80"})", "p.ventaro", 2,
                                  "it is the project the report is made of"},
                      CommandCase{"OverAProjectName", {}, "plant.ventaro", 2,
                                  "a report is not written over a project file (.ventaro)"},
                      CommandCase{"NoFolder", {}, "missing/out.pdf", 3, "cannot be saved"}),
    RowName<CommandCase>);

}  // namespace
}  // namespace ventaro
