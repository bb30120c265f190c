// The scenario commands through the project host: Ctrl+D pins the case under the name given, the
// compare window shows the pins side by side with the differing inputs marked (also in words), a
// pin that no longer calculates with its message, and opens, renames and removes a pin.
#include <QHeaderView>
#include <QLabel>
#include <QScrollBar>
#include <QTableWidget>

#include <gtest/gtest.h>

#include <deque>
#include <qcustomplot.h>

#include "CompareWindow.h"
#include "MainWindowHost.h"
#include "NameQuestion.h"
#include "ProjectFile.h"
#include "ProjectWindowTest.h"
#include "ScenarioCommands.h"
#include "files/ProjectSession.h"

namespace ventaro {
namespace {

using testing::ProjectWindowTest;

// Replaces the application's name question with a scripted one: a test queues its answers in
// `names` and reads back from `asked` what the program proposed. No dialog has to be operated by
// hand.
class CompareTest : public ProjectWindowTest {
public:
    // The host is built on `window`, so the base set-up goes first.
    void SetUp() override
    {
        ProjectWindowTest::SetUp();
        host = new MainWindowHost(*window);
        AddScenarioCommands(*host);
        // The handler captures `this`, so it must not outlive the fixture; the one it replaces is
        // kept for TearDown to put back.
        previous = SetNameQuestion([this](const QString&, const QString& proposed) {
            asked.push_back(proposed);
            if (names.empty()) {
                // ADD_FAILURE records the failure without ending the test, and the empty optional
                // returned next counts as a cancelled question.
                ADD_FAILURE() << "a name was asked for without an answer";
                return std::optional<QString>();
            }
            const std::optional<QString> name = names.front();
            names.pop_front();
            return name;
        });
    }
    void TearDown() override { SetNameQuestion(previous); }

    // The answer is queued before the key press because the question is asked while the press is
    // handled. No value cancels, an empty string takes the proposed name, and other text is the
    // name itself.
    void Pin(std::optional<QString> name)
    {
        names.push_back(std::move(name));
        Press(QKeySequence(Qt::CTRL | Qt::Key_D));
    }
    // Returns a reference, so a test can go on using the window across several calls. The check is
    // an EXPECT because ASSERT needs a function returning void.
    CompareWindow& Compare()
    {
        Press(QKeySequence(Qt::CTRL | Qt::Key_M));
        auto* compare = window->findChild<CompareWindow*>();
        EXPECT_NE(compare, nullptr);
        return *compare;
    }
    static QTableWidget& Table(CompareWindow& compare) { return *compare.findChild<QTableWidget*>("comparisonTable"); }
    // Finds a row by its header text, which keeps the tests independent of the row order. An
    // unknown label fails the test but still returns row 0, so the lines after it run on the wrong
    // row.
    static int Row(QTableWidget& table, const QString& label)
    {
        for (int r = 0; r < table.rowCount(); ++r)
            if (table.verticalHeaderItem(r)->text() == label) return r;
        ADD_FAILURE() << "no row " << label.toStdString();
        return 0;
    }

    MainWindowHost* host = nullptr;  // owned by the window
    NameQuestion previous;
    // Answers are used from the front, one for each question, so they must be queued in the order
    // the questions come.
    std::deque<std::optional<QString>> names;
    // The proposed name of each question, cancelled ones included.
    QStringList asked;
};

TEST_F(CompareTest, CtrlDPinsTheCaseUnderTheNameGivenAndTheTitleMarksIt)
{
    const QString path = Path("p.ventaro");
    WriteFile("p.ventaro", SerializeProject(DefaultProject()));
    // Starting from a file just opened gives a title without the asterisk, so the check after the
    // cancelled pin means something.
    window->Session().openFile(path);
    Pin(std::nullopt);  // cancelled
    EXPECT_TRUE(host->document().scenarios.empty());
    EXPECT_FALSE(ShownTitle(*window).contains('*'));
    Pin(QString());  // left empty: the proposed name
    Type("Edit9", "80");
    Pin(QString("Bigger plant"));
    // The cancelled question used up no name, so "Scenario 1" is proposed twice; once it is
    // pinned, "Scenario 2" follows.
    EXPECT_EQ(asked, QStringList({"Scenario 1", "Scenario 1", "Scenario 2"}));
    const ProjectDocument document = host->document();
    ASSERT_EQ(document.scenarios.size(), 2u);
    EXPECT_EQ(document.scenarios[0].name, "Scenario 1");
    // A pin keeps the inputs of its own moment: the first still reads 55 although the field was
    // changed to 80 afterwards.
    EXPECT_EQ(document.scenarios[0].inputs.capacity, "55");
    EXPECT_EQ(document.scenarios[1].name, "Bigger plant");
    EXPECT_EQ(document.scenarios[1].inputs.capacity, "80");
    EXPECT_TRUE(ShownTitle(*window).contains('*'));
}

TEST_F(CompareTest, MarksTheDifferingInputsInColourAndInWordsAndDrawsEveryPin)
{
    Pin(QString("Base"));
    Type("Edit9", "80");
    Pin(QString("Bigger"));
    // Writes the third pin into the document directly, as inputs are held as text and can carry a
    // word that does not calculate. The new pin is the last one, hence back().
    host->amendDocument([](ProjectDocument& document) {
        PinCurrentCase(document, "Hand edit");
        document.scenarios.back().inputs.capacity = "eighty";
    });
    QTableWidget& table = Table(Compare());
    ASSERT_EQ(table.columnCount(), 3);
    EXPECT_EQ(table.horizontalHeaderItem(1)->text(), "Bigger");

    const int capacity = Row(table, "Capacity (MW)");
    EXPECT_EQ(table.item(capacity, 1)->text(), "80");
    // The first pin is the base of the comparison: column 1 is described against it, and column 0
    // carries no description of its own.
    EXPECT_EQ(table.item(capacity, 1)->data(Qt::AccessibleDescriptionRole).toString(), "differs from Base");
    EXPECT_TRUE(table.item(capacity, 1)->font().bold());
    EXPECT_NE(table.item(capacity, 1)->background(), table.item(capacity, 0)->background());
    EXPECT_TRUE(table.item(capacity, 0)->data(Qt::AccessibleDescriptionRole).toString().isEmpty());
    // The tax rate is the same in both pins, so an equal input must stay unmarked.
    const int tax = Row(table, "Tax rate");
    EXPECT_TRUE(table.item(tax, 1)->data(Qt::AccessibleDescriptionRole).toString().isEmpty());

    const int result = Row(table, "Result");
    EXPECT_EQ(table.item(result, 0)->text(), "calculated");
    // The expected message comes from running the same inputs, so its wording is not fixed here;
    // the next check rules out that both are empty.
    EXPECT_EQ(table.item(result, 2)->text().toStdString(), RunScenario(host->document().scenarios[2].inputs).error);
    EXPECT_FALSE(table.item(result, 2)->text().isEmpty());

    auto* chart = table.window()->findChild<QCustomPlot*>("cumulativeChart");
    // The pin that fails keeps its graph too, so graph numbers match column numbers.
    ASSERT_EQ(chart->graphCount(), 3);
    EXPECT_EQ(chart->graph(0)->name(), "Base");
    EXPECT_EQ(chart->graph(1)->data()->size(), 36);  // 6 construction and 30 commercial years
    EXPECT_EQ(chart->graph(2)->name(), "Hand edit (not calculated)");
    EXPECT_TRUE(chart->legend->visible());
}

TEST_F(CompareTest, OpensRenamesAndRemovesTheSelectedPin)
{
    Pin(QString("Base"));
    Type("Edit9", "80");
    Pin(QString("Bigger"));
    // 60 differs from the 80 that was pinned, so finding 80 in the field below shows that the pin
    // was opened.
    Type("Edit9", "60");
    CompareWindow& compare = Compare();
    QTableWidget& table = Table(compare);
    table.selectColumn(1);
    QTest::mouseClick(compare.findChild<QPushButton*>("openCaseButton"), Qt::LeftButton);
    EXPECT_EQ(Find<QLineEdit>("Edit9")->text(), "80");
    EXPECT_EQ(host->document().scenarios.size(), 2u);

    // Renaming asks through the same question, so its answer is queued before the click.
    names.push_back(QString("Large plant"));
    table.selectColumn(1);
    QTest::mouseClick(compare.findChild<QPushButton*>("renameCaseButton"), Qt::LeftButton);
    EXPECT_EQ(asked.back(), "Bigger");
    EXPECT_EQ(host->document().scenarios[1].name, "Large plant");
    // The table is read again without reopening the window, so the rename must refresh it in
    // place.
    EXPECT_EQ(table.horizontalHeaderItem(1)->text(), "Large plant");

    table.selectColumn(0);
    QTest::mouseClick(compare.findChild<QPushButton*>("removeCaseButton"), Qt::LeftButton);
    ASSERT_EQ(host->document().scenarios.size(), 1u);
    // With column 0 removed, the renamed pin moves from index 1 to index 0.
    EXPECT_EQ(host->document().scenarios[0].name, "Large plant");
    EXPECT_EQ(table.columnCount(), 1);
}

// With a system font half as large again the chart's axis title still fits beside its axis, on
// more lines where it must, at the window's size on a 1024 x 600 screen.
TEST_F(CompareTest, TheChartsAxisTitleFitsItsAxisInTheFontInUse)
{
    // Puts the application font back when the test's scope ends, also when an assertion leaves it
    // early; otherwise later tests would run with the larger font.
    struct FontKept {
        ~FontKept() { QApplication::setFont(font); }
        const QFont font = QApplication::font();
    } kept;
    QFont larger = kept.font;
    larger.setPointSizeF(kept.font.pointSizeF() * 1.5);
    QApplication::setFont(larger);
    Pin(QString("Base"));
    CompareWindow& compare = Compare();
    compare.resize(900, 540);
    auto* chart = compare.findChild<QCustomPlot*>("cumulativeChart");
    // Lays the chart out at its new size, so that the axis height read below is current.
    chart->replot();
    const QFontMetrics metrics(chart->yAxis->labelFont());
    // The title runs along the vertical axis, so the width of each line is held against the height
    // of the axis rectangle.
    for (const QString& line : chart->yAxis->label().split('\n'))
        EXPECT_LE(metrics.horizontalAdvance(line), chart->axisRect()->height()) << line.toStdString();
    // With the line breaks turned back into spaces the title must be whole: wrapping may not drop
    // or shorten a word.
    EXPECT_EQ(chart->yAxis->label().replace('\n', ' '), "Cumulative cash flow (M USD)");
}

// The table is one stop of the Tab chain (the arrows move within it), the chart is described in
// words, and Escape or Ctrl+W closes the window.
TEST_F(CompareTest, TheKeyboardAndAScreenReaderReachEveryPart)
{
    Pin(QString("Base"));
    Type("Edit9", "80");
    Pin(QString("Bigger"));
    CompareWindow& compare = Compare();
    testing::ShowActive(compare);
    testing::ExpectOneTabStop(Table(compare));

    const QString description = compare.findChild<QCustomPlot*>("cumulativeChart")->accessibleDescription();
    EXPECT_TRUE(description.startsWith("Cumulative cash flow in M USD by year")) << description.toStdString();
    EXPECT_TRUE(description.contains("Base ends at ")) << description.toStdString();
    // The leading semicolon shows that Bigger comes after another entry, not first.
    EXPECT_TRUE(description.contains("; Bigger ends at ")) << description.toStdString();

    for (const QKeySequence& keys : {QKeySequence(Qt::Key_Escape), QKeySequence(Qt::CTRL | Qt::Key_W)}) {
        // Opens the window again for each key sequence. `compare` is still used afterwards, so
        // closing must hide the window and not delete it.
        Compare();
        testing::ShowActive(compare);
        // Without this check a window that never opened would pass as closed.
        ASSERT_TRUE(compare.isVisible());
        Press(keys);
        EXPECT_FALSE(compare.isVisible()) << keys.toString().toStdString();
    }
}

TEST_F(CompareTest, TwentyPinsScrollAndKeepTheirWidth)
{
    // Pins in the document directly, without the name question; each name is worked out from the
    // pins already there.
    host->amendDocument([](ProjectDocument& document) {
        for (int i = 0; i < 20; ++i) PinCurrentCase(document, NextPinName(document.scenarios));
    });
    QTableWidget& table = Table(Compare());
    QApplication::processEvents();
    EXPECT_EQ(table.columnCount(), 20);
    // A maximum above 0 means the columns are wider together than the view; the last column, 19,
    // must not have been squeezed to fit.
    EXPECT_GT(table.horizontalScrollBar()->maximum(), 0);
    EXPECT_GE(table.columnWidth(19), 100);
}

// More pins than the chart can tell apart: the first ones drawn and a note saying so; the table
// holds every pin.
class ChartedPins : public CompareTest, public ::testing::WithParamInterface<int> {};

TEST_P(ChartedPins, TheChartDrawsTheFirstTwentyWithANoteAndTheTableHoldsThemAll)
{
    const int pins = GetParam();
    host->amendDocument([pins](ProjectDocument& document) {
        for (int i = 0; i < pins; ++i) PinCurrentCase(document, NextPinName(document.scenarios));
    });
    CompareWindow& compare = Compare();
    EXPECT_EQ(Table(compare).columnCount(), pins);
    auto* chart = compare.findChild<QCustomPlot*>("cumulativeChart");
    EXPECT_EQ(chart->graphCount(), std::min(pins, 20));
    EXPECT_EQ(chart->graph(0)->name(), "Scenario 1");
    auto* note = compare.findChild<QLabel*>("chartNote");
    // isVisibleTo asks whether the note would show with its window, whatever the state of the
    // window itself.
    EXPECT_EQ(note->isVisibleTo(&compare), pins > 20);
    if (pins > 20) {
        EXPECT_EQ(note->text(), QString("The chart shows the first 20 of the %1 pinned scenarios; the table shows "
                                        "them all.")
                                    .arg(pins));
    }
}

// 20 is the last count without a note and 21 the first with one; 1000 still draws 20 graphs.
INSTANTIATE_TEST_SUITE_P(Counts, ChartedPins, ::testing::Values(20, 21, 1000),
                         [](const ::testing::TestParamInfo<int>& info) { return std::to_string(info.param) + "Pins"; });

// The main window closed with many pins in Compare, the focus where the user left it; the
// sanitizer build sees any read of a control that the teardown has already freed.
class TeardownWithPins : public CompareTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(TeardownWithPins, ClosingTheMainWindowLeavesCleanly)
{
    host->amendDocument([](ProjectDocument& document) {
        for (int i = 0; i < 300; ++i) PinCurrentCase(document, NextPinName(document.scenarios));
    });
    CompareWindow& compare = Compare();
    // The table belongs to the compare window, the other names to the main window. std::string
    // makes the comparison one of text, not of pointers.
    QWidget* focus = std::string(GetParam()) == "comparisonTable" ? compare.findChild<QWidget*>(GetParam())
                                                                   : Find<QWidget>(GetParam());
    focus->activateWindow();
    focus->setFocus();
    QApplication::processEvents();
    window->close();
    // Destroys the main window and the host it owns, so `host` must not be used from here on. The
    // test checks no value: it passes if the teardown and the events still pending run through.
    window.reset();
    QApplication::processEvents();
}

INSTANTIATE_TEST_SUITE_P(Focus, TeardownWithPins, ::testing::Values("Button2", "Button4", "Edit9", "comparisonTable"),
                         [](const ::testing::TestParamInfo<const char*>& info) { return std::string(info.param); });

}  // namespace
}  // namespace ventaro
