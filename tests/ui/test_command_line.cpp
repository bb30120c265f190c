// The window program's command line: what it asks for, the check for a display, and the real
// program answering --help, --version and a missing display without opening a window.
#include <QApplication>
#include <QIcon>
#include <QProcess>

#include <gtest/gtest.h>

#include "GuiTestSupport.h"
#include "TestRows.h"
#include "Application.h"
#include "CommandLine.h"

namespace ventaro {
namespace {

using test::RowName;

// One row of the table below: the arguments a person types and the request they must give. The
// rows fill the fields by position, so a new field belongs at the end or every row needs changing.
struct ParseCase {
    const char* name;
    QStringList arguments;  // after the program's path
    bool openWindow;
    const char* file;
    int exitCode;
    // Matched with contains(), so a row pins down the telling words and leaves the rest of the
    // wording free.
    const char* output;  // a part of what is printed
    bool toError;
};

class Parse : public ::testing::TestWithParam<ParseCase> {};

TEST_P(Parse, SaysWhatToDo)
{
    const ParseCase& row = GetParam();
    // The parser takes the whole argument list, program path first, so the path is put back before
    // the row's arguments.
    const LaunchRequest request = ParseCommandLine(QStringList{"/usr/bin/ventaro"} + row.arguments);
    EXPECT_EQ(request.openWindow, row.openWindow);
    EXPECT_EQ(request.file, row.file);
    EXPECT_EQ(request.exitCode, row.exitCode);
    EXPECT_TRUE(request.output.contains(row.output)) << request.output.toStdString();
    EXPECT_EQ(request.toError, row.toError);
}

// Bad arguments give 2 and go to the error stream; help and version give 0 and go to the normal
// one. In QtOptionsLeftToQt, "offscreen" and "fusion" are values of the options before them:
// counted as files they would make three names and end as TwoFiles does. -reverse takes no value,
// so the name after it is still the file.
INSTANTIATE_TEST_SUITE_P(
    Arguments, Parse,
    ::testing::Values(
        ParseCase{"None", {}, true, "", 0, "", false},
        ParseCase{"File", {"plant.ventaro"}, true, "plant.ventaro", 0, "", false},
        ParseCase{"QtOptionsLeftToQt",
                  {"-platform", "offscreen", "-style", "fusion", "-reverse", "plant.ventaro"},
                  true,
                  "plant.ventaro",
                  0,
                  "",
                  false},
        ParseCase{"Help", {"--help"}, false, "", 0, "Usage: ventaro [options] [FILE]", false},
        ParseCase{"ShortHelp", {"-h", "plant.ventaro"}, false, "", 0, "--version", false},
        ParseCase{"Version", {"--version"}, false, "", 0, "ventaro " VENTARO_VERSION "\n", false},
        ParseCase{"TwoFiles", {"a.ventaro", "b.ventaro"}, false, "", 2, "one project file at most", true},
        ParseCase{"UnknownOption", {"--bogus"}, false, "", 2, "bogus", true},
        ParseCase{"EmptyFile", {""}, false, "", 2, "the project file's name is empty", true},
        ParseCase{"ReportOfAnEmptyFile", {"--report", "r.pdf", ""}, false, "", 2, "name is empty", true},
        ParseCase{"ReportToAnEmptyName", {"--report", "", "plant.ventaro"}, false, "plant.ventaro", 2,
                  "--report needs the name of the PDF to write", true}),
    RowName<ParseCase>);

// At most one environment variable, plus arguments, and whether the two together promise a
// display.
struct DisplayCase {
    const char* name;
    const char* variable;  // set in the environment, unless empty
    const char* value;
    QStringList arguments;
    bool display;
};

class Display : public ::testing::TestWithParam<DisplayCase> {};

TEST_P(Display, IsFoundInTheEnvironmentOrArguments)
{
    // Starts out empty rather than as a copy of the system's, so the desktop the tests run on
    // can't change a row's result.
    QProcessEnvironment environment;
    if (*GetParam().variable) environment.insert(GetParam().variable, GetParam().value);
    EXPECT_EQ(HasDisplay(environment, QStringList{"ventaro"} + GetParam().arguments), GetParam().display);
}

// A platform named to Qt counts as a display whichever way it is named: by QT_QPA_PLATFORM, or by
// -platform with no variable set at all.
INSTANTIATE_TEST_SUITE_P(Environments, Display,
                         ::testing::Values(DisplayCase{"Nothing", "", "", {"plant.ventaro"}, false},
                                           DisplayCase{"EmptyDisplay", "DISPLAY", "", {}, false},
                                           DisplayCase{"X11", "DISPLAY", ":0", {}, true},
                                           DisplayCase{"Wayland", "WAYLAND_DISPLAY", "wayland-0", {}, true},
                                           DisplayCase{
                                               "QtPlatform", "QT_QPA_PLATFORM", "offscreen", {}, true},
                                           DisplayCase{"PlatformOption", "", "", {"-platform", "vnc"}, true}),
                         RowName<DisplayCase>);

// What one finished run left behind. The exit code means something only when the status is
// NormalExit.
struct ProgramRun {
    int exitCode;
    QProcess::ExitStatus status;
    QString out;
    QString err;
};

ProgramRun RunProgram(const QStringList& arguments, const QProcessEnvironment& environment)
{
    QProcess program;
    // Must come before start(), which hands the environment to the new process.
    program.setProcessEnvironment(environment);
    program.start(VENTARO_PROGRAM, arguments);
    // A program that opened its window instead would still be running.
    if (!program.waitForFinished(20000)) {
        // The second wait lets the killed process really end before its results are read and the
        // QProcess is destroyed.
        program.kill();
        program.waitForFinished();
        // ADD_FAILURE rather than FAIL, which returns without a value and so can't be used in a
        // function that returns one.
        ADD_FAILURE() << "ventaro did not exit";
    }
    return {program.exitCode(), program.exitStatus(), QString::fromLocal8Bit(program.readAllStandardOutput()),
            QString::fromLocal8Bit(program.readAllStandardError())};
}

QProcessEnvironment WithoutDisplay()
{
    // Keeps the rest of the environment, such as library paths the program may need to start, and
    // takes out just the variables that the Display rows accept.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char* variable : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        environment.remove(variable);
    return environment;
}

TEST(Program, HelpAndVersionPrintAndExitWithoutADisplay)
{
    // Exit code 0 here, against 1 in the next test, shows that these options are answered before
    // the display is checked.
    const ProgramRun help = RunProgram({"--help"}, WithoutDisplay());
    EXPECT_EQ(help.exitCode, 0);
    EXPECT_TRUE(help.out.startsWith("Usage: ventaro [options] [FILE]\n")) << help.out.toStdString();
    EXPECT_TRUE(help.err.isEmpty()) << help.err.toStdString();

    const ProgramRun version = RunProgram({"--version"}, WithoutDisplay());
    EXPECT_EQ(version.exitCode, 0);
    EXPECT_EQ(version.out, "ventaro " VENTARO_VERSION "\n");
}

TEST(Program, WithoutADisplaySaysSoInOneLineAndPointsToTheCalculator)
{
    const ProgramRun run = RunProgram({}, WithoutDisplay());
    // Qt aborts when it can't start a platform plugin, and QProcess would report that as
    // CrashExit.
    EXPECT_EQ(run.status, QProcess::NormalExit);  // no abort, no core dump
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_TRUE(run.out.isEmpty());
    // One line break in all, and it stands at the end: together the two checks mean exactly one
    // line.
    EXPECT_EQ(run.err.count('\n'), 1) << run.err.toStdString();
    EXPECT_TRUE(run.err.endsWith('\n'));
    EXPECT_TRUE(run.err.contains("display") && run.err.contains("ventaro-calc")) << run.err.toStdString();
}

TEST(Program, BadArgumentsExitWithTwo)
{
    // With no display either, 2 instead of 1 shows that the arguments are judged first.
    const ProgramRun run = RunProgram({"--bogus"}, WithoutDisplay());
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_TRUE(run.err.contains("bogus")) << run.err.toStdString();
}

TEST(Application, NamesItsDesktopFileAndShowsItsIcon)
{
    SetUpApplication();
    EXPECT_EQ(QGuiApplication::desktopFileName(), "ventaro");
    EXPECT_EQ(QApplication::applicationVersion(), VENTARO_VERSION);
    const QPixmap icon = QApplication::windowIcon().pixmap(64, 64);
    ASSERT_FALSE(icon.isNull());
    // QIcon may hand back a smaller pixmap than asked for, so the size shows that the icon really
    // has 64 pixels to offer.
    EXPECT_EQ(icon.size(), QSize(64, 64));
}

}  // namespace
}  // namespace ventaro
