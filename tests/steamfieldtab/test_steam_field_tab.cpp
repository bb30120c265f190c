// The Steam Field page: built in its existing place when first shown, its inputs kept in the
// document, its answer applied to the project as typed figures would be, and Undo.
#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QPushButton>
#include <QStatusBar>
#include <QTabWidget>
#include <QTableWidget>

#include <gtest/gtest.h>

#include <qcustomplot.h>

#include <functional>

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
        // The base class has to run first, because the host is built on the window it opens.
        ProjectWindowTest::SetUp();
        host = new MainWindowHost(*window);
        AddSteamFieldPage(*host);
    }
    QTabWidget& Pages() const { return *Find<QTabWidget>("PageControl1"); }
    // Brings the Steam Field page to the front and returns its tab, or null if the page has not
    // been built.
    SteamFieldTab* ShowTab() const
    {
        Pages().setCurrentIndex(0);
        // The new page lays itself out on a posted request, before it can be clicked into.
        QApplication::processEvents();
        return window->findChild<SteamFieldTab*>();
    }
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
    ShowTab();
    Type("declineRate", "0.15");
    EXPECT_EQ(host->document().steamField.declineRate, "0.15");
    // The expected count is run afresh from the document, so the label matches only if the typed
    // text reached the document and the page recalculated from it.
    const SteamFieldSchedule expected = *RunSteamField(host->document()).schedule;
    EXPECT_TRUE(Find<QLabel>("SteamFieldTotals")
                    ->text()
                    .contains(QString("%1 make-up wells").arg(static_cast<double>(expected.wellsDrilled))));

    Type("successRate", "0");
    EXPECT_EQ(Find<QLabel>("SteamFieldTotals")->text(),
              "Steam field: successRate must be a fraction above 0 and at most 1, not \"0\"");
    // With a refused input there is no schedule to apply, so the button has to be off.
    EXPECT_FALSE(Find<QPushButton>("ApplyToProject")->isEnabled());
}

struct ApplyRow {
    std::string name;
    std::function<void(SteamFieldSettings&)> settings;
    const char* typedMin;  // what a user types into the make-up row's Min for the same row; null: nothing
};

// The parameter comes in through WithParamInterface because the fixture is already a gtest Test;
// TestWithParam would add that base a second time.
class ApplyToProject : public SteamFieldTabTest, public ::testing::WithParamInterface<ApplyRow> {};

// Applying then calculating gives the figures of a window where the same inputs were typed.
TEST_P(ApplyToProject, CalculatesAsTheSameFiguresTyped)
{
    const ApplyRow& row = GetParam();
    // The settings go into the document before the page is first shown, so the page starts out
    // with them.
    host->amendDocument([&row](ProjectDocument& document) { row.settings(document.steamField); });
    ShowTab();
    Click("ApplyToProject");
    // A copy, as is the cash flow below: both are still needed after the second window has taken
    // the first one's place.
    const ProjectDocument applied = host->document();
    EXPECT_TRUE(Status().startsWith("Steam field applied to the project: " +
                                    QString::fromStdString(applied.wellsPerCampaign) + " wells every"))
        << Status().toStdString();
    // The run uses the document as Apply left it, so these are the figures of the applied inputs.
    host->calculate();
    ASSERT_NE(host->results(), nullptr);
    const DArray appliedFlow = host->results()->state.CashFlow;
    const SteamFieldSchedule schedule = *RunSteamField(applied).schedule;
    // The applied texts must be written with the same formatting functions, since they are
    // compared as text.
    EXPECT_EQ(applied.wellsPerCampaign, FormatGeneral(schedule.bestCampaign.wellsPerCampaign));
    EXPECT_EQ(applied.yearsBetweenCampaigns, IntegerText(schedule.bestCampaign.yearsBetweenCampaigns));

    std::unique_ptr<TForm1> typed = OpenWindow();
    // The helpers act on the fixture's window, so the swap points them at the fresh one. The host
    // still belongs to the first window and must not be used for the typed figures.
    std::swap(window, typed);
    Pages().setCurrentIndex(1);
    // Only a row whose cost lies outside the existing range needs a new Min; the others keep the
    // range they have.
    if (row.typedMin) Type("Edit7", row.typedMin);
    Type("Edit15", QString::fromStdString(applied.wellsPerCampaign));
    Type("Edit13", QString::fromStdString(applied.yearsBetweenCampaigns));
    Click("Button1");
    EXPECT_EQ(Find<QLabel>("Label4")->text().toStdString(), applied.makeUpCost.value);
    // Compares the whole make-up row and not just its value, so a range that Apply moved must
    // equal the typed one.
    EXPECT_EQ(window->CurrentDocument().makeUpCost, applied.makeUpCost);
    ASSERT_NE(window->ShownResults(), nullptr);
    EXPECT_EQ(window->ShownResults()->state.CashFlow, appliedFlow);
    // Swapped back so that the fixture ends with the window its host belongs to.
    std::swap(window, typed);
}

INSTANTIATE_TEST_SUITE_P(
    SteamField, ApplyToProject,
    ::testing::Values(
        ApplyRow{"ProjectWellCost", [](SteamFieldSettings&) {}, nullptr},
        // 4.311 M USD at 2,000 m lies below the row's Min of 7, which moves out to it.
        ApplyRow{"DepthCostBelowTheRow", [](SteamFieldSettings& s) { s.wellCost = WellCostSource::Depth; }, "4.311"},
        ApplyRow{"FastDecline", [](SteamFieldSettings& s) { s.declineRate = "0.15"; }, nullptr}),
    test::RowName<ApplyRow>);

// The steam settings are changed before the copy is taken, so one Undo has to take back what Apply
// did and leave those settings alone.
TEST_F(SteamFieldTabTest, UndoPutsTheOldValuesBack)
{
    host->amendDocument([](ProjectDocument& document) {
        document.steamField.declineRate = "0.12";
        document.steamField.wellCost = WellCostSource::Depth;
    });
    const ProjectDocument before = host->document();
    const DArray beforeFlow = host->results()->state.CashFlow;
    ShowTab();
    Click("ApplyToProject");
    // If Apply changed nothing, the checks after Undo would pass without proving anything.
    ASSERT_NE(host->document(), before);
    Press(QKeySequence::Undo);
    EXPECT_EQ(host->document(), before);
    // The edit field on the project page has to show the old value again, not only the document
    // behind it.
    EXPECT_EQ(Find<QLineEdit>("Edit13")->text().toStdString(), before.yearsBetweenCampaigns);
    // The results shown must belong to the restored inputs, bit patterns aside, with values equal
    // to those before Apply.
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
    EXPECT_EQ(table->table().rowCount(), 30);
    // Row 4 is year 5, since both the table rows and the years vector count from 0; column 4 holds
    // the wells drilled.
    EXPECT_EQ(table->table().item(4, 4)->text().toDouble(), static_cast<double>(schedule.years[4].wellsDrilled));
    QTest::mouseClick(table->findChild<QPushButton*>("CopyTable"), Qt::LeftButton);
    // The copy is the same text the export function gives with tabs between the columns, so the
    // two cannot drift apart unnoticed.
    EXPECT_EQ(QApplication::clipboard()->text(), QString::fromUtf8(SteamFieldTable(schedule, '\t')));
    table->close();
}

}  // namespace
}  // namespace ventaro
