// Every file the programs write, on a full disk: the file that was there stays whole, nothing is
// left beside it, and the user reads the system's reason.
#include <QDir>
#include <QPushButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTabWidget>

#include <gtest/gtest.h>

#include <sys/resource.h>

#include <csignal>
#include <functional>
#include <string>

#include "ProjectWindowTest.h"
#include "FinancePage.h"
#include "MainWindowHost.h"
#include "ReportCommand.h"
#include "RiskCommand.h"
#include "RiskWindow.h"
#include "SteamFieldPage.h"
#include "SweepCommand.h"
#include "SweepWindow.h"
#include "TestRows.h"

namespace ventaro {
namespace {

using testing::ProjectWindowTest;

// A disk with `bytes` left, as a file-size limit (which binds root too) makes it while it lives.
class FileSizeLimit {
public:
    // A write past the limit raises SIGXFSZ, which ends the process by default. With the signal
    // ignored, the write fails with an error that the program can report. The initialiser keeps
    // the handler that was there before.
    explicit FileSizeLimit(rlim_t bytes) : handler_(std::signal(SIGXFSZ, SIG_IGN))
    {
        getrlimit(RLIMIT_FSIZE, &saved_);
        rlimit tiny = saved_;
        // Lowers the soft limit and leaves the hard one alone, since a process without privileges
        // may raise its soft limit again only up to the hard one.
        tiny.rlim_cur = bytes;
        EXPECT_EQ(setrlimit(RLIMIT_FSIZE, &tiny), 0);
    }
    ~FileSizeLimit()
    {
        // The limit goes back before the handler, so no write can meet the small limit with the
        // default handler in place.
        setrlimit(RLIMIT_FSIZE, &saved_);
        std::signal(SIGXFSZ, handler_);
    }
    // A copy would restore the limit and the handler a second time, perhaps while another limit is
    // in force.
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
    rlimit saved_{};
    void (*handler_)(int);
};

// Writer's function takes a FullDisk, and FullDisk takes Writer as its parameter, so one of them
// has to be declared ahead.
class FullDisk;

struct Writer {
    std::string name;
    const char* file;
    // A plain function pointer: the lambdas in the table convert to it because they capture
    // nothing.
    void (*write)(FullDisk& test, const QString& path);  // the user's way of writing it there
};

// ProjectWindowTest already brings the test fixture, so just the parameter interface is added;
// TestWithParam would bring in a second one.
class FullDisk : public ProjectWindowTest, public ::testing::WithParamInterface<Writer> {
public:
    void WriteAs(const QKeySequence& keys, const QString& path)
    {
        // The path is set before the keys, because the command may ask for it while the key press
        // is still being handled.
        answers.choose(path);
        Press(keys);
    }

    void ExportDraws(const QString& path)
    {
        AddRiskCommand(*new MainWindowHost(*window));
        QTest::keyClick(window.get(), Qt::Key_R, Qt::ControlModifier);
        auto* risk = window->findChild<RiskWindow*>();
        // ASSERT leaves this helper, not the test that called it: the test goes on to its own
        // checks and may report more failures after this one.
        ASSERT_NE(risk, nullptr);
        risk->findChild<QSpinBox*>("drawsBox")->setValue(2000);
        // The spy is connected before the run starts, so that it is listening when the run ends.
        QSignalSpy ran(risk, &RiskWindow::RunFinished);
        risk->Run();
        ASSERT_TRUE(ran.wait(120'000));
        QSignalSpy exported(risk, &RiskWindow::ExportFinished);
        answers.choose(path);
        QTest::mouseClick(risk->findChild<QPushButton*>("exportDrawsButton"), Qt::LeftButton);
        // The caller lifts the size limit as soon as this helper returns, so the export has to
        // finish here, while the disk is still full.
        ASSERT_TRUE(exported.wait(60'000));
    }

    // Nothing here starts the sweep: it runs once its window opens. The button chooses between
    // table and picture; the picture rows differ only in the extension of the path.
    void SaveFromSweep(const QString& path, const char* button)
    {
        AddSweepCommand(*new MainWindowHost(*window));
        QTest::keyClick(window.get(), Qt::Key_W, Qt::ControlModifier | Qt::ShiftModifier);
        auto* sweep = window->findChild<SweepWindow*>();
        ASSERT_NE(sweep, nullptr);
        QSignalSpy finished(sweep, &SweepWindow::RunFinished);
        // wait() sees only signals that arrive while it waits, so the count is looked at first.
        ASSERT_TRUE(finished.count() > 0 || finished.wait(120'000));
        answers.choose(path);
        QTest::mouseClick(sweep->findChild<QPushButton*>(button), Qt::LeftButton);
    }

    // A page's yearly table (the steam field's, the pro forma) opened from its page and exported.
    void ExportPageTable(const QString& path, void (*addPage)(ProjectHost&), const QString& caption,
                         const char* show, const char* exportButton)
    {
        addPage(*new MainWindowHost(*window));
        auto* pages = Find<QTabWidget>("PageControl1");
        // Tab texts may carry an & for their shortcut letter; it is removed so that callers can
        // pass the caption as it is read.
        for (int index = 0; index < pages->count(); ++index)
            if (pages->tabText(index).remove('&') == caption) pages->setCurrentIndex(index);
        QAbstractButton* opener = nullptr;
        ASSERT_TRUE(QTest::qWaitFor(
            [&] {
                // Looked up again at each try, as the button may not exist yet, and null until it
                // does. Enabled counts too, because a click on a disabled button does nothing.
                opener = window->findChild<QAbstractButton*>(show);
                return opener && opener->isEnabled();
            },
            10000));
        QTest::mouseClick(opener, Qt::LeftButton);
        QAbstractButton* save = nullptr;
        ASSERT_TRUE(QTest::qWaitFor(
            [&] {
                save = window->findChild<QAbstractButton*>(exportButton);
                // Visible as well as enabled: the button can be found while the table around it is
                // still hidden.
                return save && save->isVisible() && save->isEnabled();
            },
            10000));
        answers.choose(path);
        QTest::mouseClick(save, Qt::LeftButton);
    }
};

constexpr const char* kPrevious = "the previous file, whole\n";

TEST_P(FullDisk, LeavesThePreviousFileAndGivesTheSystemsReason)
{
    WriteFile(GetParam().file, kPrevious);
    // Typed and calculated before the limit is set, so that only the writing meets the full disk.
    Type("Edit11", "500");  // 500 years: a file far larger than what is left
    Click("Button1");
    // Created after the calculation, so the count below covers just the messages of the write.
    testing::ErrorRecorder errors;
    {
        const FileSizeLimit limit(sizeof kPrevious);
        // The limit binds the whole process, including a log file the tests may write to, so it
        // lasts no longer than this block.
        GetParam().write(*this, Path(GetParam().file));
    }
    // Stops here on any other count, as front() needs a text to return.
    ASSERT_EQ(errors.texts().size(), 1);
    const std::string message = errors.texts().front().toStdString();
    EXPECT_NE(message.find(GetParam().file), std::string::npos) << message;
    // The system's words for EFBIG, the error that a file-size limit gives.
    EXPECT_NE(message.find("File too large"), std::string::npos) << message;
    EXPECT_EQ(ReadFile(Path(GetParam().file)), kPrevious);
    // The folder lists the target alone; a temporary file left under a visible name would be a
    // second entry.
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files), QStringList{GetParam().file});
}

// Each row gets a fixture and window of its own, so a command or page added by one row is not
// there twice for the next. Rows that share a command, such as ChartPng and ChartPdf, differ in
// the file's extension.
INSTANTIATE_TEST_SUITE_P(
    Writers, FullDisk,
    ::testing::Values(
        Writer{"Project", "plant.ventaro",
               [](FullDisk& test, const QString& path) { test.WriteAs(Qt::CTRL | Qt::SHIFT | Qt::Key_S, path); }},
        Writer{"CashFlowCsv", "flows.csv",
               [](FullDisk& test, const QString& path) { test.WriteAs(Qt::CTRL | Qt::Key_E, path); }},
        Writer{"ChartPng", "chart.png",
               [](FullDisk& test, const QString& path) {
                   test.answers.choose(path);
                   test.Command("Save chart image…")->trigger();
               }},
        Writer{"ChartPdf", "chart.pdf",
               [](FullDisk& test, const QString& path) {
                   test.answers.choose(path);
                   test.Command("Save chart image…")->trigger();
               }},
        Writer{"Draws", "draws.csv", [](FullDisk& test, const QString& path) { test.ExportDraws(path); }},
        Writer{"Report", "report.pdf",
               [](FullDisk& test, const QString& path) {
                   // Puts the report command into the window first, so that Command() can find it
                   // by its text below.
                   AddReportCommand(*new MainWindowHost(*test.window));
                   test.answers.choose(path);
                   test.Command("Export report…")->trigger();
               }},
        Writer{"SweepCsv", "sweep.csv",
               [](FullDisk& test, const QString& path) { test.SaveFromSweep(path, "exportButton"); }},
        Writer{"SweepPng", "sweep.png",
               [](FullDisk& test, const QString& path) { test.SaveFromSweep(path, "pictureButton"); }},
        Writer{"SweepSvg", "sweep.svg",
               [](FullDisk& test, const QString& path) { test.SaveFromSweep(path, "pictureButton"); }},
        Writer{"SweepPdf", "sweep.pdf",
               [](FullDisk& test, const QString& path) { test.SaveFromSweep(path, "pictureButton"); }},
        Writer{"SteamFieldTable", "steam-field.csv",
               [](FullDisk& test, const QString& path) {
                   test.ExportPageTable(path, AddSteamFieldPage, "Steam Field", "ShowYearlyTable", "ExportTable");
               }},
        Writer{"ProForma", "pro-forma.csv",
               [](FullDisk& test, const QString& path) {
                   test.ExportPageTable(path, AddFinancePage, "Finance", "ShowProForma", "ExportProForma");
               }}),
    test::RowName<Writer>);

}  // namespace
}  // namespace ventaro
