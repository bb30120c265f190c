// The risk window as a user drives it: controls set, Run pressed, results read back from the
// table and the charts; its draws against the main window's own figures for the same texts.
#include <QAction>
#include <QCheckBox>
#include <QDoubleSpinBox>
#include <QFile>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include "CalcInProcess.h"
#include "CashFlowChart.h"
#include "FileDialogAnswers.h"
#include "GuiTestSupport.h"
#include "MainWindowHost.h"
#include "ResultTexts.h"
#include "RiskCommand.h"
#include "RiskPlotting.h"
#include "RiskWindow.h"
#include "Unit1.h"
#include "menu/ProjectMenu.h"

namespace ventaro {
namespace {

// The main window after start-up with its "Risk…" command, and the risk window it opens.
class RiskWindowTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        form_.FormCreate();
        AddRiskCommand(*new MainWindowHost(form_));
        testing::ShowActive(form_);
        QTest::keyClick(&form_, Qt::Key_R, Qt::ControlModifier);
        window_ = form_.findChild<RiskWindow*>();
        ASSERT_NE(window_, nullptr);
    }

    template <typename Widget>
    Widget* find(const char* name) const
    {
        auto* widget = window_->findChild<Widget*>(name);
        if (!widget) ADD_FAILURE() << "no control " << name;
        return widget;
    }
    QString cell(int row, int column) const
    {
        return find<QTableWidget>("resultsTable")->item(row, column)->text();
    }

    // Presses Run and waits for the run's end.
    void RunDraws(int draws)
    {
        find<QSpinBox>("drawsBox")->setValue(draws);
        QSignalSpy finished(window_, &RiskWindow::RunFinished);
        QTest::mouseClick(find<QPushButton>("runButton"), Qt::LeftButton);
        ASSERT_TRUE(finished.wait(120'000));
    }

    TForm1 form_;
    RiskWindow* window_ = nullptr;
};

TEST_F(RiskWindowTest, TheMenuCommandOpensOneRiskWindowBeforeQuit)
{
    EXPECT_TRUE(window_->isVisible());
    EXPECT_EQ(window_->windowTitle(), "Risk - Ventaro");
    EXPECT_TRUE(window_->isWindow());
    QStringList commands;
    for (const QAction* action : form_.Menu().menu()->actions())
        commands << (action->isSeparator()
                         ? "-"
                         : action->text().remove('&') + ' ' + action->shortcut().toString());
    ASSERT_GE(commands.size(), 3);
    EXPECT_EQ(commands.mid(commands.size() - 3), (QStringList{"Risk… Ctrl+R", "-", "Quit Ctrl+Q"}));
    window_->close();
    QTest::keyClick(&form_, Qt::Key_R, Qt::ControlModifier);
    EXPECT_TRUE(window_->isVisible());
    EXPECT_EQ(form_.findChildren<RiskWindow*>().size(), 1);
}

// Each run analyses the main window as it is then.
TEST_F(RiskWindowTest, ARunReadsTheMainWindowsCurrentInputs)
{
    form_.findChild<QLineEdit*>("Edit9")->setText("80");
    RunDraws(100);
    EXPECT_EQ(window_->Report()->plan.document.capacity, "80");
    EXPECT_EQ(window_->Report()->plan.document, form_.CurrentDocument());
}

TEST_F(RiskWindowTest, ARunShowsItsResults)
{
    RunDraws(300);
    const RiskReport* report = window_->Report();
    ASSERT_NE(report, nullptr);
    EXPECT_EQ(report->plan.count, 300);
    EXPECT_EQ(report->plan.inputs.size(), 4u);  // the value rows; the capacity factor is held
    EXPECT_EQ(cell(0, 0), PercentText(report->project.p10));
    EXPECT_EQ(cell(2, 1), PercentText(report->exploration.p90));
    EXPECT_EQ(cell(4, 0), PercentText(report->project.hurdleProbability));
    EXPECT_EQ(cell(5, 0), "0");
    EXPECT_TRUE(find<QLabel>("statusLabel")->text().startsWith("300 draws in "));
    EXPECT_TRUE(find<QPushButton>("runButton")->isEnabled());
    EXPECT_FALSE(find<QPushButton>("cancelButton")->isEnabled());

    auto* tornado = find<QCustomPlot>("tornadoChart");
    ASSERT_EQ(tornado->plottableCount(), 2);  // low ends, high ends
    EXPECT_EQ(qobject_cast<QCPBars*>(tornado->plottable(0))->data()->size(), 4);
    EXPECT_TRUE(tornado->accessibleDescription().startsWith("Base rate 8.63 %."));

    auto* distribution = find<QCustomPlot>("distributionChart");
    auto* bars = qobject_cast<QCPBars*>(distribution->plottable(0));
    ASSERT_NE(bars, nullptr);
    double drawn = 0;
    for (auto it = bars->data()->begin(); it != bars->data()->end(); ++it) drawn += it->value;
    EXPECT_EQ(drawn, 300);

    // The switch shows the rate after exploration in both charts.
    QTest::mouseClick(find<QRadioButton>("explorationRate"), Qt::LeftButton);
    EXPECT_EQ(window_->ShownRate(), RateKind::Exploration);
    EXPECT_TRUE(tornado->accessibleDescription().startsWith("Base rate 7.86 %."));
    EXPECT_EQ(distribution->xAxis->label(), "Rate of return after exploration (%)");
}

// Each draw's texts typed into the main window give the rates the draw reported.
TEST_F(RiskWindowTest, DrawsAgreeWithTheMainWindowForTheSameTexts)
{
    find<QCheckBox>("varyCapacityFactor")->setChecked(true);
    TForm1 form;  // a second main window, so the one the risk window reads stays as it is
    form.FormCreate();
    RunDraws(100);
    const RiskReport& report = *window_->Report();
    ASSERT_EQ(report.plan.inputs.size(), 5u);
    const char* controls[] = {"Label1", "Label2", "Label3", "Label4", "Edit10"};
    for (const int64_t index : {0, 41, 99}) {
        for (size_t k = 0; k < 5; ++k) {
            const QString text = QString::fromStdString(DrawText(report.plan, k, index));
            if (auto* label = form.findChild<AutoSizeLabel*>(controls[k]))
                label->setText(text);
            else
                form.findChild<QLineEdit*>(controls[k])->setText(text);
        }
        form.Button1Click();
        EXPECT_EQ(form.findChild<CashFlowChart*>("Chart1")->title()->text().toStdString(),
                  ProjectTitleText(report.draws.projectRates[index]));
        EXPECT_EQ(form.findChild<CashFlowChart*>("Chart2")->title()->text().toStdString(),
                  ExplorationTitleText(report.draws.explorationRates[index]));
        EXPECT_EQ(form.Text("Label1"), DrawText(report.plan, 0, index));
    }
}

QJsonObject CalcJson(const QStringList& arguments)
{
    const test::CalcOutcome outcome = test::RunCalcInProcess(arguments);
    EXPECT_EQ(outcome.status, kExitOk) << outcome.err;
    return QJsonDocument::fromJson(QByteArray::fromStdString(outcome.out)).object();
}

TEST_F(RiskWindowTest, TheCommandLineGivesTheWindowsFigures)
{
    find<QSpinBox>("seedBox")->setValue(9);
    find<QDoubleSpinBox>("hurdleBox")->setValue(8.5);
    RunDraws(400);
    const RiskReport& report = *window_->Report();
    const QJsonObject json = CalcJson({"--risk", "400", "--seed", "9", "--hurdle", "8.5%"});
    for (const RateKind kind : {RateKind::Project, RateKind::Exploration}) {
        const QJsonObject rate = json[kind == RateKind::Project ? "project" : "exploration"].toObject();
        const RateStatistics& s = StatisticsOf(report, kind);
        const int column = kind == RateKind::Project ? 0 : 1;
        EXPECT_EQ(rate["p10"].toDouble(), s.p10);
        EXPECT_EQ(rate["p50"].toDouble(), s.p50);
        EXPECT_EQ(rate["p90"].toDouble(), s.p90);
        EXPECT_EQ(rate["mean"].toDouble(), s.mean);
        EXPECT_EQ(rate["hurdleProbability"].toDouble(), s.hurdleProbability);
        EXPECT_EQ(cell(1, column), PercentText(rate["p50"].toDouble()));
        EXPECT_EQ(cell(4, column), PercentText(rate["hurdleProbability"].toDouble()));
        EXPECT_EQ(rate["tornado"].toArray().size(), 4);
    }
}

TEST_F(RiskWindowTest, ACancelledRunShowsNothing)
{
    RunDraws(200);  // results of an earlier run, which must not stay beside a cancelled one
    ASSERT_NE(window_->Report(), nullptr);
    find<QSpinBox>("drawsBox")->setValue(1'000'000);
    QSignalSpy finished(window_, &RiskWindow::RunFinished);
    QTest::mouseClick(find<QPushButton>("runButton"), Qt::LeftButton);
    ASSERT_TRUE(window_->IsRunning());
    EXPECT_FALSE(find<QPushButton>("runButton")->isEnabled());
    QTest::qWait(400);  // a million draws take seconds: the run is still going
    EXPECT_TRUE(find<QProgressBar>("progressBar")->isVisibleTo(window_));
    QTest::mouseClick(find<QPushButton>("cancelButton"), Qt::LeftButton);
    ASSERT_TRUE(finished.wait(60'000));
    EXPECT_EQ(window_->Report(), nullptr);
    EXPECT_EQ(cell(2, 0), "");
    EXPECT_EQ(find<QCustomPlot>("tornadoChart")->plottableCount(), 0);
    EXPECT_EQ(find<QCustomPlot>("distributionChart")->plottableCount(), 0);
    EXPECT_FALSE(find<QPushButton>("exportDrawsButton")->isEnabled());
    EXPECT_FALSE(find<QProgressBar>("progressBar")->isVisibleTo(window_));
    EXPECT_TRUE(find<QLabel>("statusLabel")->text().startsWith("Cancelled"));

    // Closing the window ends a run as Cancel does.
    QTest::mouseClick(find<QPushButton>("runButton"), Qt::LeftButton);
    ASSERT_TRUE(window_->IsRunning());
    window_->close();
    ASSERT_TRUE(finished.wait(60'000));
    EXPECT_EQ(window_->Report(), nullptr);
}

TEST_F(RiskWindowTest, ALimitThatIsNoNumberIsReportedAndNothingRuns)
{
    form_.findChild<QLineEdit*>("Edit6")->setText("0,1");  // the electricity price's Max
    testing::ErrorRecorder errors;
    QTest::mouseClick(find<QPushButton>("runButton"), Qt::LeftButton);
    EXPECT_FALSE(window_->IsRunning());
    ASSERT_EQ(errors.texts().size(), 1);
    EXPECT_EQ(errors.texts()[0], "'0,1' is not a valid floating point value.");
    // Held, the row's limits are not read at all.
    find<QCheckBox>("varyElecPrice")->setChecked(false);
    RunDraws(100);
    EXPECT_NE(window_->Report(), nullptr);
}

TEST_F(RiskWindowTest, ExportsTheDrawsAndTheChartInFront)
{
    QTemporaryDir dir;
    testing::FileDialogAnswers answers;
    RunDraws(150);

    QSignalSpy exported(window_, &RiskWindow::ExportFinished);
    answers.choose(dir.filePath("draws.csv"));
    QTest::mouseClick(find<QPushButton>("exportDrawsButton"), Qt::LeftButton);
    ASSERT_TRUE(exported.wait(60'000));
    EXPECT_EQ(answers.fileQuestions().back().suggestedPath, "risk-draws.csv");
    QFile csv(dir.filePath("draws.csv"));
    ASSERT_TRUE(csv.open(QIODevice::ReadOnly));
    const QList<QByteArray> lines = csv.readAll().split('\n');
    EXPECT_EQ(lines.size(), 152);  // header, 150 rows, and the empty piece after the last line end
    EXPECT_EQ(
        lines[0],
        "draw,investmentMUSDPerMW,omCostUSDPerKWh,electricityPriceUSDPerKWh,makeUpCostMUSDPerWell,projectIRR,"
        "explorationIRR,error\r");

    answers.choose(dir.filePath("tornado.png"));
    QTest::mouseClick(find<QPushButton>("saveChartButton"), Qt::LeftButton);
    EXPECT_EQ(answers.fileQuestions().back().suggestedPath, "risk-tornado.png");
    EXPECT_EQ(QImage(dir.filePath("tornado.png")).size(), find<QCustomPlot>("tornadoChart")->size() * 2);

    find<QTabWidget>("chartTabs")->setCurrentIndex(1);
    answers.choose(dir.filePath("distribution.pdf"));
    QTest::mouseClick(find<QPushButton>("saveChartButton"), Qt::LeftButton);
    QFile pdf(dir.filePath("distribution.pdf"));
    ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
    EXPECT_TRUE(pdf.read(5) == "%PDF-");

    // A new run may start while the draws are written; the file holds the run it was asked of.
    answers.choose(dir.filePath("again.csv"));
    QTest::mouseClick(find<QPushButton>("exportDrawsButton"), Qt::LeftButton);
    RunDraws(300);
    ASSERT_TRUE(exported.count() == 2 || exported.wait(60'000));
    QFile again(dir.filePath("again.csv"));
    ASSERT_TRUE(again.open(QIODevice::ReadOnly));
    EXPECT_EQ(again.readAll().count('\n'), 151);

    answers.choose(dir.filePath("missing/draws.csv"));
    testing::ErrorRecorder errors;
    QTest::mouseClick(find<QPushButton>("exportDrawsButton"), Qt::LeftButton);
    ASSERT_TRUE(exported.wait(60'000));
    ASSERT_EQ(errors.texts().size(), 1);
    EXPECT_TRUE(errors.texts()[0].startsWith("draws.csv could not be written: "));
}

}  // namespace
}  // namespace ventaro
