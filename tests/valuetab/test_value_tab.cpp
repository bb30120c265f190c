// The "Value" page as the user meets it: made when first shown, the figures of the scenario runner
// for the window's document after each calculation, the rate and discounting named beside them and
// kept in the project file, a bad rate reported as the field's, and the cumulative chart with its
// discounted sums and payback marks.
#include <QAccessible>
#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QTabWidget>

#include <gtest/gtest.h>

#include <cmath>

#include "CumulativeChart.h"
#include "MainWindowHost.h"
#include "MetricTexts.h"
#include "ProjectFile.h"
#include "ProjectWindowTest.h"
#include "TestRows.h"
#include "SteamFieldPage.h"
#include "ValuePage.h"
#include "WindowFigures.h"
#include "ValueTab.h"
#include "ValueTable.h"
#include "files/ProjectSession.h"

namespace ventaro {
namespace {

using test::RowName;
using testing::ProjectWindowTest;

class ValuePageTest : public ProjectWindowTest {
public:
    void SetUp() override
    {
        ProjectWindowTest::SetUp();
        host = new MainWindowHost(*window);
        AddValuePage(*host);
    }

    QTabWidget& Pages() const { return *Find<QTabWidget>("PageControl1"); }
    void ShowValuePage() const { Pages().setCurrentIndex(Pages().count() - 1); }
    void ShowProjectPage() const { Pages().setCurrentIndex(1); }
    // The figures are worked out off the window's thread: every look at them waits for them first.
    void Settle() const
    {
        const ValueTab* tab = window->findChild<ValueTab*>();
        if (tab) {
            EXPECT_TRUE(QTest::qWaitFor([tab] { return !tab->working(); }, 10000));
        }
    }
    ValueTable& Table() const
    {
        Settle();
        return *Find<ValueTable>("ValueTable");
    }
    CumulativeChart& Chart() const
    {
        Settle();
        return *Find<CumulativeChart>("CumulativeChart");
    }
    QLineEdit& Rate() const { return *Find<QLineEdit>("DiscountRate"); }
    QComboBox& Discounting() const { return *Find<QComboBox>("Discounting"); }

    QString Cell(int row, int column) const
    {
        const QTableWidgetItem* item = Table().item(row, column);
        return item ? item->text() : QString();
    }
    QString Header(int row) const { return Table().verticalHeaderItem(row)->text(); }

    // What the table must show: the scenario runner's figures of the window's document now.
    ValueMetrics Expected() const
    {
        const ScenarioResult result = RunScenario(host->document());
        EXPECT_TRUE(result.ok()) << result.error;
        return result.value;
    }

    void ExpectFigures(const ValueMetrics& value) const
    {
        const auto text = [](const std::string& figure) { return QString::fromStdString(figure); };
        EXPECT_EQ(Cell(ValueTable::Npv, ValueTable::Project), text(MoneyText(value.project.npvMUSD)));
        EXPECT_EQ(Cell(ValueTable::Npv, ValueTable::Exploration), text(MoneyText(value.exploration.npvMUSD)));
        EXPECT_EQ(Cell(ValueTable::Payback, ValueTable::Project),
                  text(YearsText(value.project.paybackYears)));
        EXPECT_EQ(Cell(ValueTable::DiscountedPayback, ValueTable::Exploration),
                  text(YearsText(value.exploration.discountedPaybackYears)));
        EXPECT_EQ(Cell(ValueTable::ProfitabilityIndex, ValueTable::Project),
                  text(IndexText(value.project.profitabilityIndex)));
        EXPECT_EQ(Cell(ValueTable::LevelisedCost, ValueTable::Project), text(PriceText(value.lcoeUSDPerKWh)));
        EXPECT_EQ(Cell(ValueTable::BreakEvenPrice, ValueTable::Project),
                  text(PriceText(value.breakEvenPriceUSDPerKWh)));
        EXPECT_EQ(Header(ValueTable::Npv), "NPV at " + text(DiscountBasisText(value)) + " (M USD)");
        // The plant's own figures: the exploration's cells say so, and why.
        for (int row : {ValueTable::LevelisedCost, ValueTable::BreakEvenPrice}) {
            const QTableWidgetItem* cell = Table().item(row, ValueTable::Exploration);
            ASSERT_NE(cell, nullptr) << row;
            EXPECT_EQ(cell->text(), "—");
            EXPECT_FALSE(cell->toolTip().isEmpty());
            EXPECT_EQ(cell->data(Qt::AccessibleDescriptionRole).toString(), cell->toolTip());
        }
    }

    MainWindowHost* host = nullptr;  // owned by the window
};

TEST_F(ValuePageTest, IsBuiltWhenFirstShownAfterTheExistingPages)
{
    EXPECT_EQ(Pages().tabText(Pages().count() - 1), "Value");
    EXPECT_EQ(window->findChild<ValueTab*>(), nullptr);
    host->calculate();
    EXPECT_EQ(window->findChild<ValueTab*>(), nullptr);
    ShowValuePage();
    ASSERT_NE(window->findChild<ValueTab*>(), nullptr);
    EXPECT_TRUE(Table().isVisible());
    ExpectFigures(Expected());
    // Named for a screen reader as the window's fields are; the combo box by its caption, its
    // choice heard apart as its value.
    EXPECT_EQ(Rate().accessibleName(), "Discount rate");
    EXPECT_FALSE(Rate().toolTip().isEmpty());
    QAccessibleInterface* box = QAccessible::queryAccessibleInterface(&Discounting());
    EXPECT_EQ(box->text(QAccessible::Name), "Discounting");
    EXPECT_EQ(box->text(QAccessible::Value), Discounting().currentText());
    EXPECT_EQ(window->size(), QSize(812, 439));
}

// Alt and the underlined letter reach each control of the page.
TEST_F(ValuePageTest, EachControlIsReachedByItsMnemonic)
{
    ShowValuePage();
    Settle();
    Press(QKeySequence(Qt::ALT | Qt::Key_T));
    EXPECT_EQ(QApplication::focusWidget(), &Discounting());
    Press(QKeySequence(Qt::ALT | Qt::Key_D));
    EXPECT_EQ(QApplication::focusWidget(), &Rate());
    Press(QKeySequence(Qt::ALT | Qt::Key_C));
    EXPECT_TRUE(QTest::qWaitFor([this] { return Find<QCheckBox>("DiscountedChart")->isChecked(); }));
}

// The figures are one stop of the Tab chain: the arrows move within them, Tab leaves them.
TEST_F(ValuePageTest, TheFiguresTableIsOneTabStop)
{
    ShowValuePage();
    ValueTable& table = Table();
    testing::ExpectOneTabStop(table);
    // Back into it by one Shift+Tab, and out by one more.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, Qt::ShiftModifier);
    EXPECT_EQ(QApplication::focusWidget(), &table);
    QTest::keyClick(&table, Qt::Key_Tab, Qt::ShiftModifier);
    EXPECT_NE(QApplication::focusWidget(), &table);
}

// A calculation is shown at once on the page in front, and when the page is next shown otherwise.
struct CalculationCase {
    const char* name;
    bool pageShown;
};

class Calculations : public ValuePageTest, public ::testing::WithParamInterface<CalculationCase> {};

TEST_P(Calculations, ShowTheFiguresOfTheScenarioRunnerForTheWindowsDocument)
{
    ShowValuePage();
    const QString before = Cell(ValueTable::Npv, ValueTable::Project);
    if (!GetParam().pageShown) ShowProjectPage();
    Find<QLineEdit>("Edit9")->setText("80");
    host->calculate();
    if (!GetParam().pageShown) {
        // Out of date only: a hidden page costs the calculation nothing.
        EXPECT_EQ(Cell(ValueTable::Npv, ValueTable::Project), before);
        ShowValuePage();
    }
    const ValueMetrics expected = Expected();
    EXPECT_NE(QString::fromStdString(MoneyText(expected.project.npvMUSD)), before);
    ExpectFigures(expected);
}

INSTANTIATE_TEST_SUITE_P(ValuePage, Calculations,
                         ::testing::Values(CalculationCase{"PageShown", true},
                                           CalculationCase{"PageHidden", false}),
                         RowName<CalculationCase>);

// Both ways of changing the basis: the discounting takes effect at once, a rate with Return.
struct BasisCase {
    const char* name;
    void (*change)(ValuePageTest& test);
    const char* npvHeader;
    const char* paybackHeader;
};

class BasisChanges : public ValuePageTest, public ::testing::WithParamInterface<BasisCase> {
public:
    static void FirstYearUndiscounted(ValuePageTest& test) { test.Discounting().setCurrentIndex(1); }
    static void RateWithReturn(ValuePageTest& test)
    {
        QTest::mouseClick(&test.Rate(), Qt::LeftButton);
        QTest::keyClick(&test.Rate(), Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(&test.Rate(), "0.1");
        QTest::keyClick(&test.Rate(), Qt::Key_Return);
    }
};

TEST_P(BasisChanges, RenameTheHeadersAndChangeTheFigures)
{
    ShowValuePage();
    const QString before = Cell(ValueTable::Npv, ValueTable::Project);
    GetParam().change(*this);
    EXPECT_EQ(Header(ValueTable::Npv), GetParam().npvHeader);
    EXPECT_EQ(Header(ValueTable::Payback), GetParam().paybackHeader);
    EXPECT_NE(Cell(ValueTable::Npv, ValueTable::Project), before);
    ExpectFigures(Expected());
    EXPECT_EQ(ShownTitle(*window).contains('*'), false);  // no file: nothing to mark
}

INSTANTIATE_TEST_SUITE_P(ValuePage, BasisChanges,
                         ::testing::Values(BasisCase{"Discounting", BasisChanges::FirstYearUndiscounted,
                                                     "NPV at 8 %, first year undiscounted (M USD)",
                                                     "Payback, first year undiscounted (years)"},
                                           BasisCase{"Rate", BasisChanges::RateWithReturn,
                                                     "NPV at 10 %, end-of-year (M USD)",
                                                     "Payback, end-of-year (years)"}),
                         RowName<BasisCase>);

// A rate that is no number is caught as it is read, one that cannot discount while the figures are
// worked out: either is reported once, as the field's.
struct BadRateCase {
    const char* name;
    const char* text;
    const char* message;
};

class BadRates : public ValuePageTest, public ::testing::WithParamInterface<BadRateCase> {};

TEST_P(BadRates, AreReportedOnceAsTheFieldsWhichGetsTheFocus)
{
    ShowValuePage();
    const QString before = Cell(ValueTable::Npv, ValueTable::Project);
    testing::ErrorRecorder errors;
    QTest::mouseClick(&Rate(), Qt::LeftButton);
    QTest::keyClick(&Rate(), Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(&Rate(), GetParam().text);
    QTest::keyClick(&Rate(), Qt::Key_Return);
    Settle();
    EXPECT_EQ(errors.texts(), QStringList{GetParam().message});
    EXPECT_EQ(errors.informatives(), QStringList{"Discount rate: a number such as 0.08"});
    EXPECT_EQ(QApplication::focusWidget(), &Rate());
    EXPECT_EQ(Rate().selectedText(), GetParam().text);
    // The figures of the last rate that served stay, named by it.
    EXPECT_EQ(Cell(ValueTable::Npv, ValueTable::Project), before);
    EXPECT_EQ(Header(ValueTable::Npv), "NPV at 8 %, end-of-year (M USD)");
}

INSTANTIATE_TEST_SUITE_P(
    ValuePage, BadRates,
    ::testing::Values(BadRateCase{"NoNumber", "8 %", "'8 %' is not a valid floating point value."},
                      BadRateCase{"CannotDiscount", "-1", "Floating point division by zero."}),
    RowName<BadRateCase>);

// A file whose steam field differs changes the document before it calculates: the rate is still
// read once, not once for the steam field and again for the calculation.
TEST_F(ValuePageTest, ABadRateInAFileWithAnotherSteamFieldIsReportedOnce)
{
    ProjectDocument other = host->document();
    other.discountRate = "8 %";
    other.steamField.reserveMargin = "0.2";
    ASSERT_FALSE(WriteProjectFile(Path("other.ventaro"), other));
    ShowValuePage();
    Settle();
    testing::ErrorRecorder errors;
    ASSERT_TRUE(window->Session().openFile(Path("other.ventaro")));
    Settle();
    QCoreApplication::processEvents();
    EXPECT_EQ(errors.texts(), QStringList{"'8 %' is not a valid floating point value."});
}

TEST_F(ValuePageTest, TheRateAndDiscountingSurviveSaveAndOpen)
{
    ShowValuePage();
    QTest::keyClick(&Rate(), Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(&Rate(), "0.125");
    Discounting().setCurrentIndex(1);
    answers.choose(Path("plant.ventaro"));
    ASSERT_TRUE(window->Session().saveAs());

    Rate().clear();
    QTest::keyClicks(&Rate(), "0.05");
    Discounting().setCurrentIndex(0);
    answers.answer(UnsavedChoice::Discard);
    ASSERT_TRUE(window->Session().openFile(Path("plant.ventaro")));
    EXPECT_EQ(Rate().text(), "0.125");
    EXPECT_EQ(Discounting().currentIndex(), 1);
    EXPECT_EQ(Header(ValueTable::Npv), "NPV at 12.5 %, first year undiscounted (M USD)");
    ExpectFigures(Expected());
}

// The chart: the undiscounted or the discounted running totals, a mark at each payback there is.
struct ChartCase {
    const char* name;
    bool discounted;
};

class ChartViews : public ValuePageTest, public ::testing::WithParamInterface<ChartCase> {};

double ValueAt(const QCPGraph& graph, double key)
{
    const auto& data = *graph.data();
    auto after = data.findBegin(key, false);
    if (after == data.constBegin() || after == data.constEnd()) return std::nan("");
    auto before = after - 1;
    return before->value + (after->value - before->value) * (key - before->key) / (after->key - before->key);
}

TEST_P(ChartViews, DrawTheRunningTotalsAndMarkEachPayback)
{
    ShowValuePage();
    if (GetParam().discounted) QTest::mouseClick(Find<QCheckBox>("DiscountedChart"), Qt::LeftButton);
    const ScenarioResult result = RunScenario(host->document());
    const CumulativeChart& chart = Chart();
    ASSERT_EQ(chart.discounted(), GetParam().discounted);
    const int32_t years = result.state.TotalYears;
    ASSERT_EQ(chart.projectGraph()->data()->size(), years);
    // Discounted, the last point is the NPV to the bit; undiscounted, the flow's plain sum.
    long double projectSum = 0;
    long double explorationSum = 0;
    for (int32_t year = 1; year <= years; ++year) {
        projectSum += result.state.CashFlow.at(year);
        explorationSum += result.exploration.ExpFlow.at(year);
    }
    const auto last = [](const QCPGraph* graph) { return (graph->data()->constEnd() - 1)->value; };
    EXPECT_EQ(last(chart.projectGraph()),
              GetParam().discounted ? result.value.project.npvMUSD : static_cast<double>(projectSum));
    EXPECT_EQ(last(chart.explorationGraph()),
              GetParam().discounted ? result.value.exploration.npvMUSD : static_cast<double>(explorationSum));

    const FlowValue* flows[] = {&result.value.project, &result.value.exploration};
    const QCPGraph* graphs[] = {chart.projectGraph(), chart.explorationGraph()};
    int mark = 0;
    for (int flow = 0; flow < 2; ++flow) {
        const double payback =
            GetParam().discounted ? flows[flow]->discountedPaybackYears : flows[flow]->paybackYears;
        if (std::isnan(payback)) continue;
        ASSERT_LT(mark, chart.paybackMarks().size());
        EXPECT_EQ(chart.paybackMarks()[mark]->point1->key(), payback);
        EXPECT_EQ(chart.paybackLabels()[mark]->text(),
                  "Payback " + QString::fromStdString(YearsText(payback)) + " years");
        // The mark stands where its curve crosses zero.
        EXPECT_NEAR(ValueAt(*graphs[flow], payback), 0, 1e-9 * 300);
        ++mark;
    }
    EXPECT_EQ(chart.paybackMarks().size(), mark);
    // The default project's exploration flow never pays back discounted at 8 %.
    EXPECT_EQ(mark, GetParam().discounted ? 1 : 2);

    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(&Chart());
    ASSERT_NE(accessible, nullptr);
    EXPECT_EQ(accessible->text(QAccessible::Name), chart.title()->text());
    EXPECT_TRUE(accessible->text(QAccessible::Description).startsWith(QString::number(years) + " years, "));
}

INSTANTIATE_TEST_SUITE_P(ValuePage, ChartViews,
                         ::testing::Values(ChartCase{"Undiscounted", false}, ChartCase{"Discounted", true}),
                         RowName<ChartCase>);

// "Use the yearly schedule" on the Steam Field page: the Value page gains the schedule's column,
// clearly headed, and loses it again; the Project page's figures stay the same to the last bit.
class SchedulePageTest : public ValuePageTest {
public:
    void SetUp() override
    {
        ValuePageTest::SetUp();
        AddSteamFieldPage(*host);
    }
    void UseSchedule(bool on) const
    {
        for (int page = 0; page < Pages().count(); ++page)
            if (Pages().tabText(page) == "Steam Field") Pages().setCurrentIndex(page);
        auto* box = Find<QAbstractButton>("UseSchedule");
        if (box->isChecked() != on) box->click();
        host->calculate();
    }
    // Every figure the Project page shows, and the results behind them, as bits.
    std::vector<std::uint64_t> ShownBits() const
    {
        const ScenarioResult& shown = *window->ShownResults();
        std::vector<std::uint64_t> bits;
        for (int32_t year = 1; year <= shown.state.TotalYears; ++year) {
            bits.push_back(testing::Bits(static_cast<double>(shown.state.CashFlow[year])));
            bits.push_back(testing::Bits(static_cast<double>(shown.exploration.ExpFlow[year])));
        }
        bits.push_back(testing::Bits(shown.state.ProjectIRR));
        bits.push_back(testing::Bits(shown.exploration.ExpIRR));
        return bits;
    }
};

TEST_F(SchedulePageTest, ShowsBothSetsWhenOnAndLeavesTheProjectPageAsItIs)
{
    UseSchedule(false);
    const testing::WindowFigures off = testing::FiguresOf(*window);
    const std::vector<std::uint64_t> offBits = ShownBits();
    const QString offTitle = ShownTitle(*window);
    ShowValuePage();
    EXPECT_EQ(Table().columnCount(), 2);
    EXPECT_EQ(Table().horizontalHeaderItem(ValueTable::Project)->text(), "Without new exploration");

    UseSchedule(true);
    EXPECT_TRUE(host->document().steamField.useSchedule);
    EXPECT_EQ(testing::FiguresOf(*window), off);
    EXPECT_EQ(ShownBits(), offBits);
    ShowValuePage();
    ASSERT_EQ(Table().columnCount(), 3);
    EXPECT_EQ(Table().horizontalHeaderItem(ValueTable::Project)->text(), "Uniform campaign,\nwithout new exploration");
    EXPECT_EQ(Table().horizontalHeaderItem(ValueTable::Schedule)->text(),
              "Steam-field schedule,\nwithout new exploration");
    ExpectFigures(Expected());  // the uniform columns as before
    const ScheduleValue schedule = *RunScenarioWithSchedule(host->document()).value.schedule;
    EXPECT_EQ(Cell(ValueTable::Npv, ValueTable::Schedule), QString::fromStdString(MoneyText(schedule.project.npvMUSD)));
    EXPECT_EQ(Cell(ValueTable::LevelisedCost, ValueTable::Schedule),
              QString::fromStdString(PriceText(schedule.lcoeUSDPerKWh)));
    EXPECT_EQ(Cell(ValueTable::BreakEvenPrice, ValueTable::Schedule),
              QString::fromStdString(PriceText(schedule.breakEvenPriceUSDPerKWh)));
    EXPECT_NE(Cell(ValueTable::LevelisedCost, ValueTable::Schedule),
              Cell(ValueTable::LevelisedCost, ValueTable::Project));
    // Only the "*" of a changed input: the title is the one of the same figures.
    EXPECT_EQ(ShownTitle(*window).remove('*'), QString(offTitle).remove('*'));

    // A steam-field input it refuses: the column says n/a and the page says why.
    host->amendDocument([](ProjectDocument& d) { d.steamField.wellOutputMW = "0"; });
    EXPECT_EQ(Cell(ValueTable::Npv, ValueTable::Schedule), "n/a");
    EXPECT_TRUE(Find<QLabel>("ScheduleNote")->isVisible());
    EXPECT_NE(Find<QLabel>("ScheduleNote")->text().indexOf("wellOutputMW"), -1);

    UseSchedule(false);
    ShowValuePage();
    EXPECT_EQ(Table().columnCount(), 2);
    EXPECT_FALSE(Find<QLabel>("ScheduleNote")->isVisible());
}

}  // namespace
}  // namespace ventaro
