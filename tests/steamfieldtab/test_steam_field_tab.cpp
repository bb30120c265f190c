// The Steam Field page: built in its existing place when first shown, its inputs kept in the
// document, its answer applied to the project as typed figures would be, and Undo.
#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QScrollBar>
#include <QStatusBar>
#include <QTabWidget>
#include <QTableView>
#include <QTimer>

#include <gtest/gtest.h>

#include <qcustomplot.h>

#include <functional>
#include <set>

#include "MainWindowHost.h"
#include "ProjectWindowTest.h"
#include "SteamFieldExport.h"
#include "SteamFieldPage.h"
#include "SteamFieldRun.h"
#include "SteamFieldTab.h"
#include "TestRows.h"
#include "YearlyTableWindow.h"
#include "numtext.h"

namespace ventaro {
namespace {

using testing::ProjectWindowTest;

class SteamFieldTabTest : public ProjectWindowTest {
public:
    void SetUp() override
    {
        ProjectWindowTest::SetUp();
        host = new MainWindowHost(*window);
        AddSteamFieldPage(*host);
    }
    QTabWidget& Pages() const { return *Find<QTabWidget>("PageControl1"); }
    // The page in front, its schedule run.
    SteamFieldTab* ShowTab() const
    {
        Pages().setCurrentIndex(0);
        // The new page lays itself out on a posted request, before it can be clicked into.
        QApplication::processEvents();
        SteamFieldTab* tab = window->findChild<SteamFieldTab*>();
        if (tab) WaitFor(*tab);
        return tab;
    }
    static void WaitFor(const SteamFieldTab& tab)
    {
        EXPECT_TRUE(QTest::qWaitFor([&tab] { return !tab.working(); }, 10000));
    }
    // "Apply to Project", the campaign asked for answered with the button of that name.
    void ApplyChoosing(const char* button) const
    {
        testing::ModalDialogsAllowed allowed;
        bool asked = false;
        QTimer::singleShot(0, [&asked, button] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            ASSERT_NE(box, nullptr);
            asked = true;
            box->findChild<QPushButton*>(button)->click();
        });
        Click("ApplyToProject");
        EXPECT_TRUE(asked);
        testing::ShowActive(*window);  // as the window manager gives the focus back
    }
    QString Totals() const { return Find<QLabel>("SteamFieldTotals")->text(); }
    QString Status() const { return window->findChild<QStatusBar*>()->currentMessage(); }

    MainWindowHost* host = nullptr;  // owned by the window
};

TEST_F(SteamFieldTabTest, FillsTheExistingPageWhenFirstShown)
{
    const QSize size = window->size();
    const int pages = Pages().count();
    // Nothing is built until the page is shown, which also means the window must open with another
    // page in front.
    EXPECT_EQ(window->findChild<SteamFieldTab*>(), nullptr);
    SteamFieldTab* tab = ShowTab();
    ASSERT_NE(tab, nullptr);
    EXPECT_EQ(Pages().count(), pages);
    EXPECT_EQ(Pages().tabText(0), "Steam Field");
    // The tab goes inside the sheet that is already there, so the page count, the title and the
    // object name all stay as they were.
    EXPECT_EQ(Pages().widget(0)->objectName(), "TabSheet1");
    EXPECT_TRUE(Pages().widget(0)->isAncestorOf(tab));
    EXPECT_TRUE(tab->isVisible());
    // Leaving the page and coming back must not build a second tab, and the window must not have
    // grown to fit the new one.
    Pages().setCurrentIndex(1);
    ShowTab();
    EXPECT_EQ(window->findChildren<SteamFieldTab*>().size(), 1);
    EXPECT_EQ(window->size(), size);
}

// "Save chart image…" and "Copy results" take the chart of the page in front: this page's own.
TEST_F(SteamFieldTabTest, ItsChartIsTheOneInFront)
{
    EXPECT_EQ(&window->FrontChart(), window->findChild<QCustomPlot*>("Chart1"));  // the Project page
    ShowTab();
    EXPECT_EQ(&window->FrontChart(), window->findChild<QCustomPlot*>("SteamFieldPlot"));
    // Moving on to another page has to hand the front chart over again, so the answer cannot be
    // fixed once the steam field page exists.
    Pages().setCurrentIndex(2);
    EXPECT_EQ(&window->FrontChart(), window->findChild<QCustomPlot*>("Chart2"));
}

TEST_F(SteamFieldTabTest, TypedInputsAreKeptInTheDocumentAndBadOnesNamed)
{
    SteamFieldTab* tab = ShowTab();
    Type("declineRate", "0.15");
    EXPECT_EQ(host->document().steamField.declineRate, "0.15");
    WaitFor(*tab);
    const SteamFieldSchedule expected = *RunSteamField(host->document()).schedule;
    EXPECT_TRUE(Totals().contains(QString("%1 make-up wells").arg(static_cast<double>(expected.wellsDrilled))));

    Type("successRate", "0");
    WaitFor(*tab);
    EXPECT_EQ(Totals(), "Steam field: successRate must be a fraction above 0 and at most 1, not \"0\"");
    EXPECT_FALSE(Find<QPushButton>("ApplyToProject")->isEnabled());
}

struct ApplyRow {
    std::string name;
    std::function<void(SteamFieldSettings&)> settings;
    const char* typedMin;  // what a user types into the make-up row's Min for the same row; null: nothing
    const char* button;    // the campaign chosen
};

// The parameter comes in through WithParamInterface because the fixture is already a gtest Test;
// TestWithParam would add that base a second time.
class ApplyToProject : public SteamFieldTabTest, public ::testing::WithParamInterface<ApplyRow> {};

// Applying then calculating gives the figures of a window where the same inputs were typed.
TEST_P(ApplyToProject, CalculatesAsTheSameFiguresTyped)
{
    const ApplyRow& row = GetParam();
    host->amendDocument([&row](ProjectDocument& document) { row.settings(document.steamField); });
    ShowTab();
    const SteamFieldSchedule schedule = *RunSteamField(host->document()).schedule;
    const bool closest = std::string(row.button) == "ApplyClosest";
    const UniformCampaign& chosen = closest ? schedule.bestCampaign : schedule.neverShort;
    ApplyChoosing(row.button);
    const ProjectDocument applied = host->document();
    EXPECT_EQ(applied.wellsPerCampaign, FormatGeneral(chosen.wellsPerCampaign));
    EXPECT_EQ(applied.yearsBetweenCampaigns, IntegerText(chosen.yearsBetweenCampaigns));
    // The status bar says what the campaign leaves short, in MWh and in percent of the demand.
    EXPECT_TRUE(Status().startsWith("Steam field applied to the project: " +
                                    QString::fromStdString(applied.wellsPerCampaign) + " wells every"))
        << Status().toStdString();
    EXPECT_TRUE(Status().contains(ShortnessText(chosen, schedule.constructionYears))) << Status().toStdString();
    EXPECT_EQ(Status().contains("MWh not delivered"), closest) << Status().toStdString();
    EXPECT_EQ(Status().contains("never short"), !closest) << Status().toStdString();
    host->calculate();
    ASSERT_NE(host->results(), nullptr);
    const DArray appliedFlow = host->results()->state.CashFlow;

    std::unique_ptr<TForm1> typed = OpenWindow();
    std::swap(window, typed);
    Pages().setCurrentIndex(1);
    if (row.typedMin) Type("Edit7", row.typedMin);
    Type("Edit15", QString::fromStdString(applied.wellsPerCampaign));
    Type("Edit13", QString::fromStdString(applied.yearsBetweenCampaigns));
    Click("Button1");
    EXPECT_EQ(Find<QLabel>("Label4")->text().toStdString(), applied.makeUpCost.value);
    EXPECT_EQ(window->CurrentDocument().makeUpCost, applied.makeUpCost);
    ASSERT_NE(window->ShownResults(), nullptr);
    EXPECT_EQ(window->ShownResults()->state.CashFlow, appliedFlow);
    std::swap(window, typed);
}

INSTANTIATE_TEST_SUITE_P(
    SteamField, ApplyToProject,
    ::testing::Values(
        ApplyRow{"ProjectWellCost", [](SteamFieldSettings&) {}, nullptr, "ApplyClosest"},
        ApplyRow{"NeverShort", [](SteamFieldSettings&) {}, nullptr, "ApplyNeverShort"},
        // 4.311 M USD at 2,000 m lies below the row's Min of 7, which moves out to it.
        ApplyRow{"DepthCostBelowTheRow", [](SteamFieldSettings& s) { s.wellCost = WellCostSource::Depth; }, "4.311",
                 "ApplyClosest"},
        ApplyRow{"FastDeclineNeverShort", [](SteamFieldSettings& s) { s.declineRate = "0.15"; }, nullptr,
                 "ApplyNeverShort"}),
    test::RowName<ApplyRow>);

TEST_F(SteamFieldTabTest, UndoPutsTheOldValuesBack)
{
    host->amendDocument([](ProjectDocument& document) {
        document.steamField.declineRate = "0.12";
        document.steamField.wellCost = WellCostSource::Depth;
    });
    const ProjectDocument before = host->document();
    const DArray beforeFlow = host->results()->state.CashFlow;
    ShowTab();
    ApplyChoosing("ApplyClosest");
    ASSERT_NE(host->document(), before);
    Press(QKeySequence::Undo);
    EXPECT_EQ(host->document(), before);
    EXPECT_EQ(Find<QLineEdit>("Edit13")->text().toStdString(), before.yearsBetweenCampaigns);
    EXPECT_EQ(host->results()->state.CashFlow, beforeFlow);
    EXPECT_TRUE(Status().startsWith("The project's make-up inputs are back")) << Status().toStdString();
}

TEST_F(SteamFieldTabTest, YearlyTableShowsAndCopiesEveryYear)
{
    ShowTab();
    Click("ShowYearlyTable");
    auto* table = window->findChild<YearlyTableWindow*>();
    ASSERT_NE(table, nullptr);
    EXPECT_TRUE(table->isVisible());
    const SteamFieldSchedule schedule = *RunSteamField(host->document()).schedule;
    const QAbstractItemModel& model = *table->table().model();
    EXPECT_EQ(model.rowCount(), 30);
    EXPECT_EQ(model.headerData(0, Qt::Horizontal).toString(), "Project year");
    EXPECT_EQ(model.index(4, 0).data().toInt(), 11);  // commercial year 5 of a 6-year construction
    EXPECT_EQ(model.index(4, 1).data().toInt(), 5);
    EXPECT_EQ(model.index(4, 5).data().toDouble(), static_cast<double>(schedule.years[4].wellsDrilled));
    // Wide enough for every column, the shortfall's too, where the screen has the room.
    QApplication::processEvents();
    const QHeaderView& header = *table->table().horizontalHeader();
    if (header.length() + 60 < table->screen()->availableGeometry().width()) {
        EXPECT_LE(header.sectionViewportPosition(header.count() - 1) + header.sectionSize(header.count() - 1),
                  table->table().viewport()->width());
    }
    QTest::mouseClick(table->findChild<QPushButton*>("CopyTable"), Qt::LeftButton);
    EXPECT_EQ(QApplication::clipboard()->text(), QString::fromUtf8(SteamFieldTable(schedule, '\t')));
    table->close();
}

// Hidden, the page runs nothing; shown again, it runs the document as it is then.
TEST_F(SteamFieldTabTest, RunsOnlyWhenInFrontAndShowsTheLatestEdit)
{
    SteamFieldTab* tab = ShowTab();
    Pages().setCurrentIndex(1);
    host->amendDocument([](ProjectDocument& document) { document.steamField.declineRate = "0.15"; });
    EXPECT_FALSE(tab->working());
    // Two edits in a row: the first run is cancelled, the second shown.
    Pages().setCurrentIndex(0);
    host->amendDocument([](ProjectDocument& document) { document.steamField.declineRate = "0.12"; });
    WaitFor(*tab);
    const SteamFieldSchedule expected = *RunSteamField(host->document()).schedule;
    EXPECT_TRUE(Totals().contains(QString("%1 make-up wells").arg(static_cast<double>(expected.wellsDrilled))))
        << Totals().toStdString();
}

struct OverflowRow {
    std::string name;
    std::function<void(SteamFieldSettings&)> settings;
    const char* named;
};

class OverflowInTheTab : public SteamFieldTabTest, public ::testing::WithParamInterface<OverflowRow> {};

// Figures beyond range are named on the page; the window stays, and so does its document.
TEST_P(OverflowInTheTab, ShowsTheMessageNamingTheInput)
{
    SteamFieldTab* tab = ShowTab();
    host->amendDocument([](ProjectDocument& document) { GetParam().settings(document.steamField); });
    WaitFor(*tab);
    EXPECT_TRUE(Totals().startsWith(QString("Steam field: ") + GetParam().named)) << Totals().toStdString();
    EXPECT_FALSE(Find<QPushButton>("ApplyToProject")->isEnabled());
}

INSTANTIATE_TEST_SUITE_P(SteamField, OverflowInTheTab,
                         ::testing::Values(OverflowRow{"Depth1e300",
                                                       [](SteamFieldSettings& s) {
                                                           s.wellCost = WellCostSource::Depth;
                                                           s.wellDepthM = "1e300";
                                                       },
                                                       "wellDepthM"},
                                           OverflowRow{"CoefficientA1e308",
                                                       [](SteamFieldSettings& s) {
                                                           s.wellCost = WellCostSource::Depth;
                                                           s.costCoefficients[0] = "1e308";
                                                       },
                                                       "wellDepthM"},
                                           OverflowRow{"Injectors1e308",
                                                       [](SteamFieldSettings& s) { s.injectorsPerProducer = "1e308"; },
                                                       "injectorsPerProducer"}),
                         test::RowName<OverflowRow>);

// Injectors that the schedule can carry but whose make-up cost is beyond what the project's own
// calculation holds: applied as typed figures would be, the calculation names the field.
TEST_F(SteamFieldTabTest, ApplyOfAHugeCostLeavesTheWindowStanding)
{
    host->amendDocument([](ProjectDocument& document) { document.steamField.injectorsPerProducer = "1e300"; });
    SteamFieldTab* tab = ShowTab();
    ASSERT_TRUE(Find<QPushButton>("ApplyToProject")->isEnabled()) << Totals().toStdString();
    testing::ErrorRecorder errors;
    tab->applyCampaign(SteamFieldTab::Campaign::Closest);
    host->calculate();
    WaitFor(*tab);
    // The project's calculation reports its own error; the page names the input whose figures overflow.
    EXPECT_FALSE(errors.texts().isEmpty());
    EXPECT_EQ(host->document().makeUpCost.value, "7E300");
    EXPECT_TRUE(Totals().startsWith("Steam field: injectorsPerProducer")) << Totals().toStdString();
    EXPECT_TRUE(window->isVisible());
}

// A screen reader hears the totals' figures, each combo box by its label with its item as the value,
// and no label without a text; each control has an Alt key of its own that reaches it.
TEST_F(SteamFieldTabTest, ReadsAloudAndTakesItsOwnAltKeys)
{
    SteamFieldTab* tab = ShowTab();
    QAccessibleInterface* totals = QAccessible::queryAccessibleInterface(Find<QLabel>("SteamFieldTotals"));
    ASSERT_NE(totals, nullptr);
    EXPECT_EQ(totals->text(QAccessible::Name), "Steam field totals");
    EXPECT_EQ(totals->text(QAccessible::Description), Totals());
    EXPECT_TRUE(Totals().contains("Closest uniform campaign: ")) << Totals().toStdString();
    EXPECT_TRUE(Totals().contains("Fewest wells never short: ")) << Totals().toStdString();
    for (const auto& [box, label] : {std::pair("decline", "Decline"), std::pair("policy", "Make-up policy"),
                                     std::pair("wellCost", "Well cost")}) {
        QAccessibleInterface* combo = QAccessible::queryAccessibleInterface(Find<QComboBox>(box));
        ASSERT_NE(combo, nullptr);
        EXPECT_EQ(combo->text(QAccessible::Name), label);
        EXPECT_EQ(combo->text(QAccessible::Value), Find<QComboBox>(box)->currentText());
    }
    for (const QLabel* label : tab->findChildren<QLabel*>())
        EXPECT_FALSE(QAccessible::queryAccessibleInterface(const_cast<QLabel*>(label))->text(QAccessible::Name).isEmpty())
            << label->objectName().toStdString();

    std::set<int> keys;
    int controls = 0;
    const auto take = [&](const QString& caption, const std::string& what) {
        const QKeySequence key = QKeySequence::mnemonic(caption);
        EXPECT_FALSE(key.isEmpty()) << what;
        EXPECT_TRUE(keys.insert(key[0].toCombined()).second) << what << " repeats " << caption.toStdString();
        ++controls;
    };
    for (const QLabel* label : tab->findChildren<QLabel*>())
        if (label->buddy()) take(label->text(), label->text().toStdString());
    for (const QAbstractButton* button : tab->findChildren<QAbstractButton*>()) take(button->text(), button->text().toStdString());
    EXPECT_GE(controls, 20);
    // One of them, pressed: the buddy takes the focus.
    QTest::keyClick(window.get(), Qt::Key_H, Qt::AltModifier);
    EXPECT_EQ(QApplication::focusWidget(), Find<QLineEdit>("wellDepthM"));
}

// The legend lies outside the axes, where it covers no bar and no curve; the bottom axis counts
// project years, the top one commercial years.
TEST_F(SteamFieldTabTest, ChartCountsProjectYearsAndKeepsItsLegendOffTheData)
{
    ShowTab();
    QCustomPlot& plot = *window->findChild<QCustomPlot*>("SteamFieldPlot");
    plot.replot();
    EXPECT_FALSE(plot.legend->outerRect().intersects(plot.axisRect()->rect()));
    EXPECT_TRUE(plot.legend->visible());
    EXPECT_EQ(plot.xAxis->label(), "Project year");
    EXPECT_EQ(plot.xAxis2->label(), "Commercial year");
    EXPECT_DOUBLE_EQ(plot.xAxis->range().lower, 6.5);
    EXPECT_DOUBLE_EQ(plot.xAxis2->range().lower, 0.5);
}

// A long project draws a bar for each span of years, every well counted once, and says so.
TEST_F(SteamFieldTabTest, LongProjectBarsHoldSpansOfYears)
{
    ProjectDocument document = host->document();
    document.commercialPeriod = "2000";
    host->openCase(document);
    ShowTab();
    QCustomPlot& plot = *window->findChild<QCustomPlot*>("SteamFieldPlot");
    QCPBars* bars = nullptr;
    for (int i = 0; i < plot.plottableCount(); ++i)
        if (auto* found = qobject_cast<QCPBars*>(plot.plottable(i))) bars = found;
    ASSERT_NE(bars, nullptr);
    EXPECT_LE(bars->data()->size(), 400);
    double wells = 0;
    for (const QCPBarsData& bar : *bars->data()) wells += bar.value;
    EXPECT_EQ(wells, static_cast<double>(RunSteamField(host->document()).schedule->wellsDrilled));
    EXPECT_EQ(plot.yAxis2->label(), "Wells drilled per 5 years");
    EXPECT_DOUBLE_EQ(plot.xAxis->range().upper, 2006.5);
}

}  // namespace
}  // namespace ventaro
