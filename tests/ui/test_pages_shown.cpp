// A page behind another is brought up to date when it is shown: its chart is drawn and its listing
// filled then, once, with exactly what a page in front all along would show.
#include <QApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTabWidget>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>

#include "CashFlowChart.h"
#include "DeferredListing.h"
#include "GuiTestSupport.h"
#include "Presentation.h"
#include "TestRows.h"
#include "Unit1.h"

namespace ventaro {
namespace {

using test::ErrorOf;

// Compares a window whose page was hidden during some steps with one whose page was in front, and
// counts how often each chart is drawn. Window builds a TForm1 on a chosen page, turns pages and
// takes a ChartView of what a chart holds at that moment. BehindThenShown runs the same steps in
// two such windows, then turns to each page and expects equal texts, ranges and bars.
// HiddenListing checks that DeferredListing reports arrays that are too short during Add, with the
// same error as a direct listing.
constexpr int kProjectPage = 1;
constexpr int kExplorationPage = 2;

// What a user sees of one chart.
struct ChartView {
    QString title;
    QString foot;
    QCPRange left;
    QCPRange bottom;
    // Year and amount of each bar, in the order the chart stores them.
    std::vector<std::pair<double, double>> bars;
    // Compares without a tolerance: both windows run the same calculation on the same inputs, so
    // even the doubles have to be identical.
    bool operator==(const ChartView& other) const
    {
        return title == other.title && foot == other.foot && left == other.left && bottom == other.bottom &&
               bars == other.bars;
    }
};

// A window opened on one page, with each chart's draws counted from the start.
class Window {
public:
    explicit Window(int page)
    {
        // Set before FormCreate, so that the start-up calculation already finds this page in
        // front.
        pages()->setCurrentIndex(page);
        // Connected before FormCreate as well, or the draws made at start-up would be missed.
        // Chart1 counts in draws[0] and Chart2 in draws[1]. The lambda keeps `this`, so a Window
        // must not be moved once it is built.
        for (int i = 0; i < 2; ++i)
            QObject::connect(chart(i + 1), &QCustomPlot::afterReplot, chart(i + 1),
                             [this, i] { ++draws[i]; });
        form->FormCreate();
        form->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(form.get()));
        // Lets pending events run, so the counts are settled before a test reads them.
        QApplication::processEvents();
    }

    QTabWidget* pages() const { return form->findChild<QTabWidget*>("PageControl1"); }
    CashFlowChart* chart(int number) const
    {
        return form->findChild<CashFlowChart*>(QString("Chart%1").arg(number));
    }
    QPlainTextEdit* memo() const { return form->findChild<QPlainTextEdit*>("Memo1"); }
    void type(const char* field, const char* text) const
    {
        form->findChild<QLineEdit*>(field)->setText(text);
    }

    ChartView view(int number) const
    {
        // Only reads what the chart holds now and brings nothing up to date; turn to the chart's
        // page first.
        const CashFlowChart& shown = *chart(number);
        ChartView view{shown.title()->text(),
                       shown.foot()->text(),
                       shown.leftAxis()->range(),
                       shown.bottomAxis()->range(),
                       {}};
        for (const auto& bar : *shown.bars()->data()) view.bars.emplace_back(bar.key, bar.value);
        return view;
    }

    void turnTo(int page)
    {
        pages()->setCurrentIndex(page);
        QApplication::processEvents();
    }

    std::unique_ptr<TForm1> form = std::make_unique<TForm1>();
    int draws[2] = {0, 0};
};

TEST(PagesShown, OnlyThePageInFrontIsBuiltAtStartUp)
{
    Window window(kProjectPage);
    EXPECT_EQ(window.draws[0], 1);
    EXPECT_EQ(window.draws[1], 0);
    // The memo still has the text from its construction, which shows that nothing has touched the
    // listing yet.
    EXPECT_EQ(window.memo()->toPlainText(), "Memo1");  // as it was built

    window.turnTo(kExplorationPage);
    EXPECT_EQ(window.draws[1], 1);
    // One line for each of the 36 years of the default project.
    EXPECT_EQ(window.memo()->document()->blockCount(), 36);
    // Going back and forth with no new calculation must not draw again, so both counts stay at 1.
    window.turnTo(kProjectPage);
    window.turnTo(kExplorationPage);
    EXPECT_EQ(window.draws[0], 1);
    EXPECT_EQ(window.draws[1], 1);
}

// Steps a user takes, returning the errors they raised.
struct Session {
    const char* name;
    // Returns the ErrorOf texts of its calculations joined together; one that does not throw adds
    // "<no error>", so two good ones give "<no error><no error>".
    std::function<std::string(Window&)> steps;
    std::string errors;
};

class BehindThenShown : public ::testing::TestWithParam<Session> {};

TEST_P(BehindThenShown, ShowsWhatThePageInFrontShows)
{
    Window behind(kProjectPage);
    Window inFront(kExplorationPage);
    // The errors must come while the steps run, even in the window whose exploration page is
    // hidden; putting off the display must not put off a failure.
    EXPECT_EQ(GetParam().steps(behind), GetParam().errors);
    EXPECT_EQ(GetParam().steps(inFront), GetParam().errors);
    behind.turnTo(kExplorationPage);
    EXPECT_EQ(behind.memo()->toPlainText(), inFront.memo()->toPlainText());
    EXPECT_TRUE(behind.view(2) == inFront.view(2));
    // Now the roles change: the project page has been behind in `inFront` since the start, so this
    // compares its late update with the page that was in front during the steps.
    behind.turnTo(kProjectPage);
    inFront.turnTo(kProjectPage);
    EXPECT_TRUE(behind.view(1) == inFront.view(1));
}

std::string Calculate(Window& window)
{
    // Calls the handler directly instead of clicking the button, so an exception reaches ErrorOf
    // without passing through Qt's event delivery.
    return ErrorOf([&] { window.form->Button1Click(); });
}
std::string CalculateExploration(Window& window)
{
    return ErrorOf([&] { window.form->Button3Click(); });
}

INSTANTIATE_TEST_SUITE_P(Sessions, BehindThenShown,
                         ::testing::Values(Session{"TwoProjects",
                                                   [](Window& window) {
                                                       window.type("Edit9", "70");
                                                       const std::string first = Calculate(window);
                                                       // A second change before the hidden page is shown:
                                                       // it has to show the result of both edits, not that
                                                       // of the first calculation.
                                                       window.type("Edit11", "45");
                                                       return first + Calculate(window);
                                                   },
                                                   "<no error><no error>"},
                                           // Fails before the listing is filled, which stays empty.
                                           Session{"ExplorationInputFails",
                                                   [](Window& window) {
                                                       window.type("Edit16", "35 M");
                                                       return CalculateExploration(window);
                                                   },
                                                   "'35 M' is not a valid floating point value"},
                                           // Fails at the rate of return, after the listing is filled. Twice
                                           // the profit taken leaves no year above zero, so the high end
                                           // widens until the power of its 300th year overflows.
                                           Session{"ExplorationRateFails",
                                                   [](Window& window) {
                                                       window.type("Edit11", "294");
                                                       const std::string project = Calculate(window);
                                                       window.type("Edit12", "2");
                                                       window.type("Edit16", "1e9");
                                                       return project + CalculateExploration(window);
                                                   },
                                                   "<no error>Floating point overflow"}),
                         [](const auto& info) { return std::string(info.param.name); });

// The message of the std::out_of_range that `step` throws.
std::string OutOfRange(const std::function<void()>& step)
{
    // Catches std::out_of_range alone; an exception of another type leaves this function and fails
    // the test.
    try {
        step();
    } catch (const std::out_of_range& error) {
        return error.what();
    }
    return "<no error>";
}

struct ShortArrays {
    const char* name;
    // Both lengths include the unused element for year 0. The test lists 5 years, so each array
    // needs 6 elements; a length of 3 ends at year 2.
    std::size_t projectLength;
    std::size_t explorationLength;
};

class HiddenListing : public ::testing::TestWithParam<ShortArrays> {};

TEST_P(HiddenListing, FailsOnShortArraysAsListingAtOnce)
{
    const DArray project(GetParam().projectLength, 1.0L);
    const DArray exploration(GetParam().explorationLength, 2.0L);
    QPlainTextEdit shown;
    const std::string atOnce = OutOfRange([&] { ListExplorationYearsAdd(shown, project, exploration, 5); });
    QPlainTextEdit hidden;
    DeferredListing listing(hidden);
    // The memo is never shown, so the error has to come from Add itself. The text is compared, not
    // just the type.
    EXPECT_EQ(OutOfRange([&] { listing.Add(project, exploration, 5); }), atOnce);
    // Without this the test would also pass if neither way of listing threw.
    EXPECT_NE(atOnce, "<no error>");
}

// The rows vary which array ends first: with lengths 4 and 3 both are too short, but the
// exploration array lacks year 3 while the project array lacks only year 4 onwards.
INSTANTIATE_TEST_SUITE_P(Arrays, HiddenListing,
                         ::testing::Values(ShortArrays{"ProjectShort", 3, 6},
                                           ShortArrays{"ExplorationShort", 6, 4},
                                           ShortArrays{"ExplorationShorter", 4, 3},
                                           ShortArrays{"BothEmpty", 0, 0},
                                           ShortArrays{"ProjectOnlyYearZero", 1, 6}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace ventaro
