// The risk window as a user drives it: controls set, Run pressed, results read back from the
// table and the charts; its draws against the main window's own figures for the same texts; its
// keys, names for a screen reader, size on a small screen and stale results.
#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QDoubleSpinBox>
#include <QHeaderView>
#include <QFile>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QProcess>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QSettings>
#include <QSignalSpy>
#include <QSpinBox>
#include <QStyleOptionComboBox>
#include <QStandardPaths>
#include <QTabWidget>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <tuple>

#include "Application.h"
#include "CalcInProcess.h"
#include "CashFlowChart.h"
#include "FileDialogAnswers.h"
#include "GuiTestSupport.h"
#include "MainWindowHost.h"
#include "MetricTexts.h"
#include "ResultTexts.h"
#include "RiskCommand.h"
#include "RiskPlotting.h"
#include "RiskWindow.h"
#include "Unit1.h"
#include "menu/ProjectMenu.h"

namespace ventaro {
namespace {

// The main window after start-up with its "Risk…" command, and the risk window it opens, told of
// every change of the main window's inputs; settings kept in a folder of the test's own.
class RiskWindowTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(settingsDir_.isValid());
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settingsDir_.path());
        form_.FormCreate();
        host_ = new MainWindowHost(form_);  // the form's child
        AddRiskCommand(*host_);
        testing::ShowActive(form_);
        QTest::keyClick(&form_, Qt::Key_R, Qt::ControlModifier);
        window_ = form_.findChild<RiskWindow*>();
        ASSERT_NE(window_, nullptr);
        testing::ShowActive(*window_);  // as the window system makes it on opening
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

    // As the Steam Field tab's "Use the yearly schedule" sets it.
    void UseSchedule(bool on)
    {
        host_->amendDocument([on](ProjectDocument& document) { document.steamField.useSchedule = on; });
    }

    QTemporaryDir settingsDir_;
    TForm1 form_;
    MainWindowHost* host_ = nullptr;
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
    EXPECT_EQ(cell(5, 1), PercentText(NpvAtHurdleProbability(*report, RateKind::Exploration)));
    EXPECT_EQ(cell(6, 0), "0");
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

// The steam field's q0, D and s are held until ticked; q0's range follows the project's q0 until then.
TEST_F(RiskWindowTest, VariesTheSteamFieldsInputsWhenTicked)
{
    const std::tuple<const char*, const char*, const char*, const char*> rows[] = {
        {"varyWellOutput", "wellOutputLow", "4", "6"},
        {"varyDeclineRate", "declineRateLow", "0.02", "0.08"},
        {"varySuccessRate", "successRateLow", "0.6", "1"}};
    for (const auto& [vary, low, from, to] : rows) {
        EXPECT_FALSE(find<QCheckBox>(vary)->isChecked());
        auto* lowField = find<QLineEdit>(low);
        EXPECT_FALSE(lowField->isEnabled());
        EXPECT_EQ(lowField->text(), from);
        QString high = low;
        EXPECT_EQ(find<QLineEdit>(high.replace("Low", "High").toUtf8().constData())->text(), to);
        find<QCheckBox>(vary)->setChecked(true);
        EXPECT_TRUE(lowField->isEnabled());
    }
    EXPECT_EQ(find<QLineEdit>("wellOutputLow")->accessibleName(), "Well output q0 (MW) from");
    find<QLineEdit>("declineRateHigh")->setText("0.1");
    RunDraws(100);
    const DrawPlan& plan = window_->Report()->plan;
    ASSERT_EQ(plan.inputs.size(), 7u);
    EXPECT_EQ(plan.inputs[4].input, RiskInput::WellOutput);
    EXPECT_EQ(plan.inputs[5].high, 0.1);
    EXPECT_EQ(plan.inputs[6].low, 0.6);
    // The summarised figures are the project flow's, which the steam field leaves as it is: said.
    EXPECT_TRUE(find<QLabel>("steamFieldNote")->text().contains("which the steam field does not change"));
}

// The schedule's NPV and break-even price are offered while the project uses the schedule, and
// the note says what the drawn q0, D and s then change.
TEST_F(RiskWindowTest, OffersTheSchedulesOutcomesOnlyWhileTheProjectUsesIt)
{
    auto* box = find<QComboBox>("metricBox");
    auto* note = find<QLabel>("steamFieldNote");
    const auto items = [box] {
        QStringList texts;
        for (int i = 0; i < box->count(); ++i) texts << box->itemText(i);
        return texts;
    };
    const QStringList uniform{"Rate of return", "NPV", "Break-even price"};
    EXPECT_EQ(items(), uniform);
    EXPECT_TRUE(note->text().contains("which the steam field does not change"));

    UseSchedule(true);
    const QStringList schedule{"NPV on the steam-field schedule",
                               "Break-even price on the steam-field schedule"};
    EXPECT_EQ(items(), uniform + schedule);
    EXPECT_TRUE(note->text().contains("they change the figures on the steam-field schedule"));
    box->setCurrentIndex(4);
    EXPECT_EQ(window_->ShownMetric(), Metric::ScheduleBreakEvenPrice);

    UseSchedule(false);
    EXPECT_EQ(items(), uniform);
    EXPECT_LT(box->currentIndex(), 3);
    EXPECT_TRUE(note->text().contains("which the steam field does not change"));
}

// The finance view's equity rate and minimum DSCR are offered while the project uses it, after the
// schedule's where both are used; shown, the equity's rate is the project column's and the
// target DSCR is the DSCR's threshold.
TEST_F(RiskWindowTest, OffersTheFinanceOutcomesWhileTheProjectUsesThem)
{
    auto* box = find<QComboBox>("metricBox");
    host_->amendDocument([](ProjectDocument& document) {
        document.finance = FinanceSettings{};
        document.finance->debt = DebtKind::Share;
    });
    ASSERT_EQ(box->count(), 5);
    EXPECT_EQ(box->itemText(3), "Equity rate of return, real (finance view)");
    UseSchedule(true);
    ASSERT_EQ(box->count(), 7);
    EXPECT_EQ(box->itemText(4), "Break-even price on the steam-field schedule");
    UseSchedule(false);
    RunDraws(100);
    box->setCurrentIndex(4);
    EXPECT_EQ(window_->ShownMetric(), Metric::MinDSCR);
    EXPECT_NE(cell(1, 0), "n/a");
    EXPECT_EQ(cell(1, 1), "n/a");  // no DSCR after exploration
    EXPECT_EQ(find<QTableWidget>("resultsTable")->verticalHeaderItem(4)->text(), "Reaching 1.300");
    host_->amendDocument([](ProjectDocument& document) { document.finance.reset(); });
    EXPECT_EQ(box->count(), 3);
}

// A run made before the project asked for the schedule has none of its figures to show.
TEST_F(RiskWindowTest, ARunWithoutTheScheduleShowsNoneOfItsFigures)
{
    RunDraws(100);
    UseSchedule(true);
    find<QComboBox>("metricBox")->setCurrentIndex(3);
    EXPECT_EQ(cell(1, 0), "n/a");
    EXPECT_EQ(find<QCustomPlot>("distributionChart")->plottableCount(), 0);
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
    const QRect runBefore = find<QPushButton>("runButton")->geometry();
    const QRect noteBefore = find<QLabel>("variationsNote")->geometry();
    QTest::qWait(400);  // a million draws take seconds: the run is still going
    EXPECT_TRUE(find<QProgressBar>("progressBar")->isVisibleTo(window_));
    // The progress bar shows in the status line's place.
    EXPECT_EQ(find<QPushButton>("runButton")->geometry(), runBefore);
    EXPECT_EQ(find<QLabel>("variationsNote")->geometry(), noteBefore);
    EXPECT_EQ(find<QProgressBar>("progressBar")->geometry(), find<QLabel>("statusLabel")->geometry());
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
        "explorationIRR,projectNPVMUSD,explorationNPVMUSD,breakEvenPriceUSDPerKWh,error\r");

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

// Return runs the analysis from whichever of its inputs has the focus.
class ReturnRuns : public RiskWindowTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(ReturnRuns, FromTheInputInFocus)
{
    find<QCheckBox>("varyCapacityFactor")->setChecked(true);
    find<QSpinBox>("drawsBox")->setValue(100);
    auto* control = find<QWidget>(GetParam());
    QWidget* target = control->focusProxy() ? control->focusProxy() : control;
    target->setFocus(Qt::TabFocusReason);
    ASSERT_EQ(QApplication::focusWidget(), target);
    QSignalSpy finished(window_, &RiskWindow::RunFinished);
    QTest::keyClick(target, Qt::Key_Return);
    ASSERT_TRUE(window_->IsRunning() || finished.count() == 1);
    ASSERT_TRUE(finished.count() == 1 || finished.wait(60'000));
    EXPECT_NE(window_->Report(), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Inputs, ReturnRuns,
                         ::testing::Values("runButton", "varyInvestment", "shapeOmCost", "capacityFactorLow", "varySuccessRate", "metricBox",
                                           "drawsBox", "seedBox", "hurdleBox", "resultsTable", "projectRate",
                                           "chartTabs"),
                         [](const auto& info) { return std::string(info.param); });

struct CloseKey {
    const char* name;
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
};

class CloseKeys : public RiskWindowTest, public ::testing::WithParamInterface<CloseKey> {};

TEST_P(CloseKeys, CloseTheWindow)
{
    auto* draws = find<QSpinBox>("drawsBox");
    draws->setFocus(Qt::TabFocusReason);
    QTest::keyClick(QApplication::focusWidget(), GetParam().key, GetParam().modifiers);
    EXPECT_FALSE(window_->isVisible());
}

INSTANTIATE_TEST_SUITE_P(Keys, CloseKeys,
                         ::testing::Values(CloseKey{"Escape", Qt::Key_Escape, Qt::NoModifier},
                                           CloseKey{"CtrlW", Qt::Key_W, Qt::ControlModifier}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(RiskWindowTest, OpensWithTheFocusOnRunAndEveryMnemonicIsItsOwn)
{
    ASSERT_TRUE(QTest::qWaitForWindowActive(window_));
    EXPECT_EQ(QApplication::focusWidget(), find<QPushButton>("runButton"));

    QStringList texts;
    for (const QAbstractButton* button : window_->findChildren<QAbstractButton*>()) texts << button->text();
    for (const QLabel* label : window_->findChildren<QLabel*>())
        if (label->buddy()) texts << label->text();
    const QTabWidget* tabs = find<QTabWidget>("chartTabs");
    for (int i = 0; i < tabs->count(); ++i) texts << tabs->tabText(i);
    const QMap<QString, QString> owners = testing::MnemonicOwners(texts);
    EXPECT_GE(owners.size(), 20);
}

// The table is one stop of the Tab chain; the arrow keys move within it.
TEST_F(RiskWindowTest, TheResultsTableIsOneTabStop)
{
    RunDraws(100);
    auto* table = find<QTableWidget>("resultsTable");
    table->setFocus(Qt::TabFocusReason);
    table->setCurrentCell(0, 0);
    QTest::keyClick(table, Qt::Key_Down);
    QTest::keyClick(table, Qt::Key_Right);
    EXPECT_EQ(table->currentRow(), 1);
    EXPECT_EQ(table->currentColumn(), 1);
    QTest::keyClick(table, Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), find<QPushButton>("exportDrawsButton"));
}

// Each combo box is named after its row, whatever it shows.
TEST_F(RiskWindowTest, ComboBoxesAreNamedAfterTheirRows)
{
    const std::tuple<const char*, const char*, const char*> boxes[] = {
        {"shapeInvestment", "Investment per MW: distribution", "Uniform"},
        {"shapeOmCost", "O&M cost per kWh: distribution", "Uniform"},
        {"shapeElecPrice", "Electricity price per kWh: distribution", "Uniform"},
        {"shapeMakeUpCost", "Make-up cost per well: distribution", "Uniform"},
        {"shapeCapacityFactor", "Capacity factor: distribution", "Uniform"},
        {"shapeWellOutput", "Well output q0 (MW): distribution", "Uniform"},
        {"shapeDeclineRate", "Decline rate D: distribution", "Uniform"},
        {"shapeSuccessRate", "Success rate s: distribution", "Uniform"},
        {"metricBox", "Metric shown", "NPV"}};
    for (const auto& [name, accessibleName, second] : boxes) {
        auto* box = find<QComboBox>(name);
        box->setCurrentIndex(1);
        EXPECT_EQ(QAccessible::queryAccessibleInterface(box)->text(QAccessible::Name), accessibleName);
        EXPECT_EQ(QAccessible::queryAccessibleInterface(box)->text(QAccessible::Value), second);
    }
}

// The status line is read as its text, so a screen reader hears the run's outcome: a label without
// a name of its own announces each change of its text.
// The hurdle is the project's discount rate, followed until the user types one, and the window says which.
TEST_F(RiskWindowTest, TheHurdleFollowsTheDiscountRateUntilTyped)
{
    auto* hurdle = find<QDoubleSpinBox>("hurdleBox");
    auto* source = find<QLabel>("hurdleSource");
    const auto discountRate = [this](const char* rate) {
        host_->amendDocument([rate](ProjectDocument& document) { document.discountRate = rate; });
    };
    EXPECT_EQ(hurdle->value(), 8);
    discountRate("0.0825");
    EXPECT_EQ(hurdle->value(), 8.25);
    EXPECT_EQ(source->text(), "the discount rate");
    RunDraws(100);
    EXPECT_EQ(window_->Report()->hurdle, 0.0825);
    EXPECT_TRUE(find<QLabel>("statusLabel")->text().contains("hurdle 8.25 %, the discount rate"))
        << find<QLabel>("statusLabel")->text().toStdString();

    hurdle->setFocus();
    QTest::keyClick(hurdle, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(hurdle, "10");
    discountRate("0.05");
    EXPECT_EQ(hurdle->value(), 10);
    EXPECT_EQ(source->text(), "typed; the discount rate is 0.05");
    RunDraws(100);
    EXPECT_EQ(window_->Report()->hurdle, 0.1);
    EXPECT_TRUE(find<QLabel>("statusLabel")->text().contains("hurdle 10.00 %, typed"));
}

// Its size goes where the recent projects go, not to a folder named after no organisation.
TEST_F(RiskWindowTest, KeepsItsSizeInTheOneSettingsFile)
{
    window_->close();
    const QDir folder(settingsDir_.path());
    EXPECT_TRUE(QSettings(folder.filePath("ventaro/ventaro.conf"), QSettings::IniFormat)
                    .contains("riskWindow/geometry"));
    EXPECT_EQ(folder.entryList(QDir::Dirs | QDir::NoDotAndDotDot), QStringList{"ventaro"});
}

TEST_F(RiskWindowTest, TheStatusLineIsReadAsItsText)
{
    RunDraws(100);
    auto* status = find<QLabel>("statusLabel");
    EXPECT_TRUE(status->text().startsWith("100 draws in "));
    EXPECT_TRUE(status->accessibleName().isEmpty());
    EXPECT_EQ(QAccessible::queryAccessibleInterface(status)->text(QAccessible::Name), status->text());
}

// Once the main window's project changes, the results say they are of the project before.
TEST_F(RiskWindowTest, ResultsOfAnEarlierProjectAreMarkedStale)
{
    window_->SetProjectName([] { return QStringLiteral("plant.ventaro"); });
    auto* capacity = form_.findChild<QLineEdit*>("Edit9");
    auto* status = find<QLabel>("statusLabel");
    RunDraws(100);
    EXPECT_FALSE(window_->ShowsStaleResults());
    const QString outcome = status->text();

    capacity->setText("80");
    EXPECT_TRUE(window_->ShowsStaleResults());
    EXPECT_EQ(status->text(), "Computed for plant.ventaro before the last change in the main window: Run again "
                              "for the project as it is now.\n" + outcome);
    EXPECT_NE(find<QTableWidget>("resultsTable")->item(0, 0)->foreground(), QBrush());

    capacity->setText("55");  // back as it was
    EXPECT_FALSE(window_->ShowsStaleResults());
    EXPECT_EQ(status->text(), outcome);

    capacity->setText("80");
    RunDraws(100);
    EXPECT_FALSE(window_->ShowsStaleResults());
    EXPECT_EQ(window_->Report()->plan.document.capacity, "80");
}

// On a 1024 x 600 screen, the window with its frame fits, every control within reach.
TEST_F(RiskWindowTest, FitsASmallScreenAndKeepsItsSize)
{
    const QSize smallest = window_->minimumSizeHint();
    EXPECT_LE(smallest.width(), 1024 - 16);
    EXPECT_LE(smallest.height(), 600 - 48);
    window_->resize(smallest);
    QTest::qWait(1);
    for (const char* name : {"exportDrawsButton", "saveChartButton", "statusLabel", "runButton", "resultsTable",
                             "chartTabs"}) {
        auto* control = find<QWidget>(name);
        EXPECT_TRUE(window_->rect().contains(QRect(control->mapTo(window_, QPoint()), control->size())))
            << name;
    }

    window_->resize(900, 500);
    window_->close();
    const RiskWindow again([this] { return form_.CurrentDocument(); });
    EXPECT_EQ(again.size(), QSize(900, 500));
}

// With a system font half as large again, the window still fits a 1024 x 600 screen and every text
// is whole: the Show box's choice, the results table's headers, the tornado's and the
// distribution's texts and legends.
class LargerFontTest : public RiskWindowTest {
protected:
    void SetUp() override
    {
        QFont larger = font_;
        larger.setPointSizeF(font_.pointSizeF() * 1.5);
        QApplication::setFont(larger);
        RiskWindowTest::SetUp();
    }
    void TearDown() override { QApplication::setFont(font_); }

    // Every text and legend entry of the chart within the part of it that is drawn.
    static void ExpectWhole(QCustomPlot& plot)
    {
        plot.replot();
        const QRect shown = plot.rect();
        for (int i = 0; i < plot.itemCount(); ++i) {
            const auto* text = qobject_cast<QCPItemText*>(plot.item(i));
            if (!text) continue;
            const QRectF box = QRectF(text->topLeft->pixelPosition(), text->bottomRight->pixelPosition()).normalized();
            const QRect room = text->clipToAxisRect() ? plot.axisRect()->rect() : shown;
            EXPECT_TRUE(QRectF(room).adjusted(-1, -1, 1, 1).contains(box))
                << plot.objectName().toStdString() << ": " << text->text().toStdString();
        }
        for (int i = 0; i < plot.legend->elementCount(); ++i) {
            const QCPLayoutElement* entry = plot.legend->elementAt(i);
            EXPECT_TRUE(shown.contains(entry->outerRect())) << plot.objectName().toStdString() << ": legend entry " << i;
            EXPECT_GE(entry->outerRect().width(), entry->minimumOuterSizeHint().width())
                << plot.objectName().toStdString() << ": legend entry " << i;
        }
    }

    const QFont font_ = QApplication::font();
};

TEST_F(LargerFontTest, EveryTextIsWholeInAWindowThatFitsASmallScreen)
{
    EXPECT_LE(window_->minimumSizeHint().width(), 1024 - 16);
    EXPECT_LE(window_->minimumSizeHint().height(), 600 - 48);
    window_->resize(window_->minimumSizeHint());
    RunDraws(1000);
    QTest::qWait(200);  // the charts are laid out again for the size they settle at

    auto* box = find<QComboBox>("metricBox");
    for (int item = 0; item < box->count(); ++item) {
        box->setCurrentIndex(item);
        QStyleOptionComboBox option;
        option.initFrom(box);
        const QRect field = box->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, box);
        EXPECT_GE(field.width(), box->fontMetrics().horizontalAdvance(box->currentText())) << box->currentText().toStdString();
    }
    box->setCurrentIndex(0);

    const QHeaderView* header = find<QTableWidget>("resultsTable")->horizontalHeader();
    for (int column = 0; column < header->count(); ++column)
        EXPECT_GE(header->sectionSize(column), header->sectionSizeHint(column)) << column;

    ExpectWhole(*find<QCustomPlot>("tornadoChart"));
    find<QTabWidget>("chartTabs")->setCurrentIndex(1);
    QTest::qWait(200);
    ExpectWhole(*find<QCustomPlot>("distributionChart"));
}

// Before the first run each chart says what to do; after one, the distribution marks P10, P50
// and P90 on its curve, and the curve stays clear of the hurdle's caption.
TEST_F(RiskWindowTest, TheDistributionMarksItsPercentilesClearOfTheHurdle)
{
    auto* chart = find<QCustomPlot>("distributionChart");
    const auto texts = [chart] {
        QMap<QString, QCPItemText*> found;
        for (int i = 0; i < chart->itemCount(); ++i)
            if (auto* text = qobject_cast<QCPItemText*>(chart->item(i))) found[text->text()] = text;
        return found;
    };
    EXPECT_EQ(texts().keys(), QStringList{"Press Run to draw the chart."});
    EXPECT_FALSE(chart->xAxis->visible());

    find<QTabWidget>("chartTabs")->setCurrentIndex(1);
    find<QDoubleSpinBox>("hurdleBox")->setValue(9);  // where the curve is near its top
    RunDraws(2000);
    const RateStatistics& statistics = window_->Report()->project;
    const QMap<QString, QCPItemText*> marks = texts();
    const std::pair<const char*, double> percentiles[] = {
        {"P10", statistics.p10}, {"P50", statistics.p50}, {"P90", statistics.p90}};
    for (const auto& [name, rate] : percentiles) {
        ASSERT_TRUE(marks.contains(name)) << name;
        EXPECT_DOUBLE_EQ(marks[name]->position->coords().x(), rate * 100);
    }
    ASSERT_TRUE(marks.contains("Hurdle 9.00 %"));
    QCPItemText* hurdle = marks["Hurdle 9.00 %"];
    const QRectF caption(hurdle->topLeft->pixelPosition(), hurdle->bottomRight->pixelPosition());
    const QCPGraph* curve = chart->graph(0);
    for (auto point = curve->data()->constBegin(); point != curve->data()->constEnd(); ++point) {
        const QPointF at(chart->xAxis->coordToPixel(point->key), chart->yAxis2->coordToPixel(point->value));
        EXPECT_FALSE(caption.contains(at)) << point->key << " " << point->value;
    }
}

// The tornado's texts keep clear of the axis and its ticks, and with every input's base at its
// low end (the defaults) the legend says so rather than show the low ends' colour.
TEST_F(RiskWindowTest, TheTornadoLegendAndTextsSayOnlyWhatIsDrawn)
{
    RunDraws(100);
    auto* chart = find<QCustomPlot>("tornadoChart");
    EXPECT_EQ(chart->yAxis->tickLengthIn(), 0);
    const double axisLeft = chart->axisRect()->left();
    int ends = 0;
    for (int i = 0; i < chart->itemCount(); ++i) {
        auto* text = qobject_cast<QCPItemText*>(chart->item(i));
        if (!text || !text->text().endsWith(" %") || text->text().startsWith("Base")) continue;
        ++ends;
        EXPECT_TRUE(QRegularExpression(R"(^\d+\.\d\d %$)").match(text->text()).hasMatch()) << text->text().toStdString();
        EXPECT_GT(text->topLeft->pixelPosition().x(), axisLeft + 2) << text->text().toStdString();
    }
    EXPECT_EQ(ends, 8);
    const auto legend = [chart] {
        QStringList entries;
        for (int i = 0; i < chart->legend->elementCount(); ++i) {
            if (auto* item = qobject_cast<QCPPlottableLegendItem*>(chart->legend->elementAt(i)))
                entries << item->plottable()->name();
            else if (auto* note = qobject_cast<QCPTextElement*>(chart->legend->elementAt(i)))
                entries << note->text();
        }
        return entries;
    };
    const QStringList drawn{"Input at its high end", "Each input's base is its low end"};
    EXPECT_EQ(legend(), drawn);
    // Drawn again for the other flow and back, it keeps nothing of the charts before.
    QTest::mouseClick(find<QRadioButton>("explorationRate"), Qt::LeftButton);
    QTest::mouseClick(find<QRadioButton>("projectRate"), Qt::LeftButton);
    EXPECT_EQ(legend(), drawn);
}

// The metric box picks what the table, both charts and the tornado's order show.
struct MetricCase {
    std::string name;
    int item;  // of the metric box
    Metric metric;
    const char* flow;  // the radio button ticked
    RateKind kind;
    QString (*text)(double);
    QString caption;
    QString axisLabel;
    QString line;  // the distribution's dashed line's caption; empty: none
    bool schedule = false;  // the project uses the steam field's schedule, its q0, D and s varied
};

QString Money(double musd) { return std::isfinite(musd) ? QString::fromStdString(MoneyText(musd)) : "n/a"; }
QString Price(double usd) { return std::isfinite(usd) ? QString::fromStdString(PriceText(usd)) : "n/a"; }

class MetricShown : public RiskWindowTest, public ::testing::WithParamInterface<MetricCase> {};

TEST_P(MetricShown, InTheTableTheChartsAndTheTornadosOrder)
{
    const MetricCase& c = GetParam();
    if (c.schedule) {
        UseSchedule(true);
        for (const char* vary : {"varyWellOutput", "varyDeclineRate", "varySuccessRate"})
            find<QCheckBox>(vary)->setChecked(true);
    }
    RunDraws(500);
    const RiskReport& report = *window_->Report();
    find<QRadioButton>(c.flow)->setChecked(true);
    find<QComboBox>("metricBox")->setCurrentIndex(c.item);
    EXPECT_EQ(window_->ShownMetric(), c.metric);
    EXPECT_EQ(find<QLabel>("resultsCaption")->text(), c.caption);
    for (const RateKind kind : {RateKind::Project, RateKind::Exploration}) {
        const int column = kind == RateKind::Project ? 0 : 1;
        const bool none = !HasExplorationFigure(c.metric) && kind == RateKind::Exploration;
        const RateStatistics& s = StatisticsOf(report, OutcomeOf(c.metric, kind));
        EXPECT_EQ(cell(0, column), none ? "n/a" : c.text(s.p10));
        EXPECT_EQ(cell(1, column), none ? "n/a" : c.text(s.p50));
        EXPECT_EQ(cell(2, column), none ? "n/a" : c.text(s.p90));
        EXPECT_EQ(cell(3, column), none ? "n/a" : c.text(s.mean));
        EXPECT_EQ(cell(4, column), none ? "n/a" : PercentText(s.hurdleProbability));
        EXPECT_EQ(cell(5, column), PercentText(NpvAtHurdleProbability(report, kind)));
    }
    // The break-even prices and the schedule's NPV are the project's whatever the switch says.
    EXPECT_EQ(find<QRadioButton>("projectRate")->isEnabled(), HasExplorationFigure(c.metric));
    const Outcome outcome = OutcomeOf(c.metric, c.kind);

    auto* tornado = find<QCustomPlot>("tornadoChart");
    const auto ticks = qSharedPointerCast<QCPAxisTickerText>(tornado->yAxis->ticker())->ticks();
    QStringList shownOrder;  // top row first; a caption is the input's name, on one line or more, and its range
    for (auto tick = ticks.constEnd(); tick != ticks.constBegin();)
        shownOrder << (--tick).value().section('\n', 0, -2).replace('\n', ' ');
    QStringList expectedOrder;
    for (const TornadoRow& row : SortedBySwing(report.tornado.rows, outcome)) expectedOrder << RiskInputLabel(row.input);
    EXPECT_EQ(shownOrder, expectedOrder);
    EXPECT_EQ(tornado->xAxis->label(), c.axisLabel);

    auto* distribution = find<QCustomPlot>("distributionChart");
    EXPECT_EQ(distribution->xAxis->label(), c.axisLabel);
    QStringList lines;
    for (int i = 0; i < distribution->itemCount(); ++i)
        if (qobject_cast<QCPItemStraightLine*>(distribution->item(i)))
            lines << qobject_cast<QCPItemText*>(distribution->item(i + 1))->text();
    EXPECT_EQ(lines, c.line.isEmpty() ? QStringList() : QStringList{c.line});
    const RateStatistics& s = StatisticsOf(report, outcome);
    EXPECT_TRUE(distribution->accessibleDescription().contains("P50 " + c.text(s.p50)))
        << distribution->accessibleDescription().toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Metrics, MetricShown,
    ::testing::Values(
        MetricCase{"ProjectRate", 0, Metric::RateOfReturn, "projectRate", RateKind::Project, PercentText,
                   "Rate of return (%)", "Project rate of return (%)", "Hurdle 8.00 %"},
        MetricCase{"ProjectNpv", 1, Metric::Npv, "projectRate", RateKind::Project, Money,
                   "NPV at 8 %, end-of-year (M USD)", "Project NPV at 8 %, end-of-year (M USD)", "NPV 0"},
        MetricCase{"ExplorationNpv", 1, Metric::Npv, "explorationRate", RateKind::Exploration, Money,
                   "NPV at 8 %, end-of-year (M USD)", "NPV after exploration at 8 %, end-of-year (M USD)",
                   "NPV 0"},
        // The electricity price moves no break-even price: its row falls from second to last.
        MetricCase{"BreakEvenPrice", 2, Metric::BreakEvenPrice, "explorationRate", RateKind::Exploration,
                   Price, "Break-even price at 8 %, end-of-year (USD/kWh)",
                   "Break-even price at 8 %, end-of-year (USD/kWh)", ""},
        MetricCase{"ScheduleNpv", 3, Metric::ScheduleNpv, "explorationRate", RateKind::Exploration, Money,
                   "NPV on the steam-field schedule at 8 %, end-of-year (M USD)",
                   "Project NPV on the steam-field schedule at 8 %, end-of-year (M USD)", "NPV 0", true},
        MetricCase{"ScheduleBreakEvenPrice", 4, Metric::ScheduleBreakEvenPrice, "projectRate",
                   RateKind::Project, Price,
                   "Break-even price on the steam-field schedule at 8 %, end-of-year (USD/kWh)",
                   "Break-even price on the steam-field schedule at 8 %, end-of-year (USD/kWh)", "", true}),
    [](const auto& info) { return info.param.name; });

QString PdfText(const QString& path)
{
    QProcess tool;
    tool.start("pdftotext", {"-layout", path, "-"});
    tool.waitForFinished(30000);
    // Lines joined, so a figure is found wherever the page wraps its sentence.
    return QString::fromUtf8(tool.readAllStandardOutput()).simplified();
}

// With every window wired as the program has them, the report tells of the risk window's last run
// while it is of the project reported.
TEST_F(RiskWindowTest, TheReportSummarisesTheLastRunOfItsProject)
{
    if (QStandardPaths::findExecutable("pdftotext").isEmpty()) GTEST_SKIP() << "pdftotext is not installed";
    TForm1 form;
    form.FormCreate();
    AddWindows(*new MainWindowHost(form));
    testing::ShowActive(form);
    QTest::keyClick(&form, Qt::Key_R, Qt::ControlModifier);
    auto* risk = form.findChild<RiskWindow*>();
    ASSERT_NE(risk, nullptr);
    risk->findChild<QSpinBox*>("drawsBox")->setValue(500);
    risk->findChild<QSpinBox*>("seedBox")->setValue(4);
    QSignalSpy finished(risk, &RiskWindow::RunFinished);
    risk->Run();
    ASSERT_TRUE(finished.wait(60'000));
    const RiskReport& report = *risk->Report();

    QTemporaryDir dir;
    testing::FileDialogAnswers answers;
    QAction* command = nullptr;
    for (QAction* action : form.Menu().menu()->actions())
        if (action->text() == "Export repor&t…") command = action;
    ASSERT_NE(command, nullptr);
    const auto reportText = [&](const QString& name) {
        answers.choose(dir.filePath(name));
        command->trigger();
        return PdfText(dir.filePath(name));
    };
    const QString text = reportText("report.pdf");
    EXPECT_TRUE(text.contains("Monte Carlo over 500 draws, seed 4, hurdle 8.00 %")) << text.toStdString();
    for (const RateKind kind : {RateKind::Project, RateKind::Exploration}) {
        const RateStatistics& s = StatisticsOf(report, kind);
        EXPECT_TRUE(text.contains(QString("P10 %1, P50 %2, P90 %3, mean %4; %5 of the draws reach the hurdle, %6")
                                      .arg(PercentText(s.p10), PercentText(s.p50), PercentText(s.p90),
                                           PercentText(s.mean), PercentText(s.hurdleProbability),
                                           PercentText(NpvAtHurdleProbability(report, kind)))))
            << text.toStdString();
    }
    EXPECT_FALSE(text.contains("No risk analysis"));

    form.findChild<QLineEdit*>("Edit9")->setText("80");
    const QString changed = reportText("changed.pdf");
    EXPECT_TRUE(changed.contains("run for other inputs")) << changed.toStdString();
    EXPECT_FALSE(changed.contains("Monte Carlo over"));
}

}  // namespace
}  // namespace ventaro
