// The sweep window as a user drives it: opened by its keys, ranges typed, Run and Cancel pressed,
// a cell double-clicked; its heat map read back through QCustomPlot's API.
#include <QAccessible>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTest>
#include <QThread>

#include <gtest/gtest.h>

#include <qcustomplot.h>

#include <cmath>

#include "CalcInProcess.h"
#include "MainWindowHost.h"
#include "ProjectFile.h"
#include "ProjectWindowTest.h"
#include "SweepCommand.h"
#include "SweepRunner.h"
#include "SweepWindow.h"
#include "TestRows.h"
#include "accessibility/ScreenReaderEvents.h"
#include "files/ProjectSession.h"

namespace ventaro {
namespace {

using testing::ProjectWindowTest;

// Each test starts with the sweep window open and its first run over, so a spy made in the test
// body sees only what the test sets off. SetUp has to follow its order: the base fixture provides
// the main window, the host wraps it, the command is added to the host, and only then do the keys
// have something to open.
class SweepWindowTest : public ProjectWindowTest {
protected:
    void SetUp() override
    {
        ProjectWindowTest::SetUp();
        host_ = new MainWindowHost(*window);
        AddSweepCommand(*host_);
        // The count is looked at before waiting because wait() looks for a further signal: a run
        // that had already finished would otherwise be waited for until the time ran out.
        QSignalSpy finished = OpenSweep();
        // The default grid (21 x 21) is small, so it runs by itself.
        ASSERT_TRUE(finished.count() > 0 || finished.wait(60'000));
    }

    QSignalSpy OpenSweep()
    {
        Press(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_W));
        sweep_ = window->findChild<SweepWindow*>();
        if (!sweep_) ADD_FAILURE() << "no sweep window";
        // A QSignalSpy cannot be copied, so it is created in the return statement and built
        // directly in the caller's variable.
        return QSignalSpy(sweep_, &SweepWindow::RunFinished);
    }

    // Looks a control up by type and object name. A missing one is recorded as a failure by name,
    // but that does not end the test, and the null pointer is still returned.
    template <typename Control>
    Control* Part(const char* name) const
    {
        auto* control = sweep_->findChild<Control*>(name);
        if (!control) ADD_FAILURE() << "no control " << name;
        return control;
    }

    // The inputs chosen by key, the ranges typed, Run pressed and its end awaited.
    void SweepOver(const char* first, const QString& from1, const QString& to1, int steps1, const char* second,
                   const QString& from2, const QString& to2, int steps2)
    {
        // The inputs are chosen before the ranges are typed, so whatever a choice puts into the
        // range fields is overwritten.
        Choose("input1", first);
        Choose("input2", second);
        Part<QLineEdit>("from1")->setText(from1);
        Part<QLineEdit>("to1")->setText(to1);
        Part<QSpinBox>("steps1")->setValue(steps1);
        Part<QLineEdit>("from2")->setText(from2);
        Part<QLineEdit>("to2")->setText(to2);
        Part<QSpinBox>("steps2")->setValue(steps2);
        // Created only after the fields are filled, so a signal sent while they were changing is
        // not counted.
        QSignalSpy finished(sweep_, &SweepWindow::RunFinished);
        QTest::mouseClick(Part<QPushButton>("runButton"), Qt::LeftButton);
        // A failed ASSERT leaves only this helper; the calling test carries on, which is why
        // callers check the picture or the figures themselves.
        ASSERT_TRUE(finished.wait(60'000));
    }

    // Selects by the key stored as item data, not by the label shown. An unknown key gives index
    // -1, which leaves the box with nothing selected.
    void Choose(const char* box, const char* key) const
    {
        QComboBox* combo = Part<QComboBox>(box);
        combo->setCurrentIndex(combo->findData(QString(key)));
    }

    // Returns the first colour map on the chart, or null when nothing is drawn. The cast skips
    // other plottables, such as the contour curve.
    QCPColorMap* Map() const
    {
        QCustomPlot* chart = Part<QCustomPlot>("sweepChart");
        for (int i = 0; i < chart->plottableCount(); ++i)
            if (auto* map = qobject_cast<QCPColorMap*>(chart->plottable(i))) return map;
        return nullptr;
    }

    MainWindowHost* host_ = nullptr;  // owned by the window
    SweepWindow* sweep_ = nullptr;    // a child of the window
};

TEST_F(SweepWindowTest, OpensOnItsKeysAndDrawsTheProjectsGridAsAHeatMapWithALabelledScale)
{
    EXPECT_EQ(sweep_->windowTitle(), "Sweep - Ventaro");
    const QCPColorMap* map = Map();
    ASSERT_NE(map, nullptr);
    EXPECT_EQ(map->data()->keySize(), 21);
    EXPECT_EQ(map->data()->valueSize(), 21);
    // The investment's slider limits and half to one and a half times the tax rate.
    EXPECT_EQ(map->data()->keyRange(), QCPRange(4, 5.5));
    EXPECT_EQ(map->data()->valueRange(), QCPRange(0.17, 0.51));
    ASSERT_NE(map->colorScale(), nullptr);
    EXPECT_EQ(map->colorScale()->axis()->label(), "Rate of return of the project, %");
    EXPECT_TRUE(Part<QCustomPlot>("sweepChart")->accessibleDescription().startsWith(
        "Rate of return of the project, % over Investment, M USD per MW from 4 to 5.5 in 21 steps "
        "and Tax rate, fraction from 0.17 to 0.51 in 21 steps: from "));
}

// Each combo box is heard by its caption, its choice apart as its value.
TEST_F(SweepWindowTest, ComboBoxesAreNamedByTheirCaptions)
{
    for (const auto& [box, name] : {std::pair{"input1", "First input"}, std::pair{"input2", "Second input"},
                                    std::pair{"metricBox", "Metric"}}) {
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(Part<QComboBox>(box));
        EXPECT_EQ(accessible->text(QAccessible::Name), name);
        EXPECT_EQ(accessible->text(QAccessible::Value), Part<QComboBox>(box)->currentText());
    }
}

// The scale is viridis: dark violet to yellow, its lightness rising all the way, so the order of
// the figures reads in any colour vision and in grey. Rates read in percent, as elsewhere.
TEST_F(SweepWindowTest, TheHeatMapsScaleIsPerceptuallyOrderedAndItsRatesInPercent)
{
    const QCPColorMap* map = Map();
    ASSERT_NE(map, nullptr);
    const QCPRange unit(0, 1);
    EXPECT_EQ(map->gradient().color(0, unit), QColor(0x440154).rgb());
    EXPECT_EQ(map->gradient().color(1, unit), QColor(0xfde725).rgb());
    double lightness = -1;
    for (int step = 0; step <= 50; ++step) {
        const QColor colour = QColor::fromRgb(map->gradient().color(step / 50.0, unit));
        // Rec. 709 luma, a stand-in for perceived lightness.
        const double luma = 0.2126 * colour.redF() + 0.7152 * colour.greenF() + 0.0722 * colour.blueF();
        EXPECT_GT(luma, lightness) << "at " << step / 50.0;
        lightness = luma;
    }
    const QString description = Part<QCustomPlot>("sweepChart")->accessibleDescription();
    EXPECT_TRUE(description.contains(QRegularExpression(": from -?\\d+\\.\\d\\d % to \\d+\\.\\d\\d %;")))
        << description.toStdString();
    EXPECT_TRUE(CellText(sweep_->Picture(), 0).endsWith(" %")) << CellText(sweep_->Picture(), 0).toStdString();
}

// One input: a line, and each line of the legend drawn as the line it names.
TEST_F(SweepWindowTest, TheOneInputLegendDrawsTheLinesItNames)
{
    Part<QComboBox>("input2")->setCurrentIndex(0);  // (none)
    QSignalSpy finished(sweep_, &SweepWindow::RunFinished);
    QTest::mouseClick(Part<QPushButton>("runButton"), Qt::LeftButton);
    ASSERT_TRUE(finished.wait(60'000));
    QCustomPlot* chart = Part<QCustomPlot>("sweepChart");
    ASSERT_EQ(Map(), nullptr);
    ASSERT_EQ(chart->itemCount(), 2);  // the hurdle and the project's value
    for (int i = 0; i < chart->itemCount(); ++i) {
        const auto* line = qobject_cast<QCPItemStraightLine*>(chart->item(i));
        ASSERT_NE(line, nullptr);
        int drawnAlike = 0;
        for (int g = 0; g < chart->graphCount(); ++g) {
            const QCPGraph* entry = chart->graph(g);
            drawnAlike += entry->dataCount() == 0 && entry->pen() == line->pen() &&
                          entry->lineStyle() == QCPGraph::lsLine && entry->scatterStyle().isNone();
        }
        EXPECT_EQ(drawnAlike, 1) << "item " << i;
    }
    EXPECT_EQ(chart->yAxis->label(), "Rate of return of the project, %");
    // Ticks in percent: rates of 7 to 9 % read "7", "8", not "0.07".
    const QVector<QString> ticks = chart->yAxis->tickVectorLabels();
    ASSERT_FALSE(ticks.isEmpty());
    for (const QString& tick : ticks) EXPECT_GE(tick.toDouble(), 1) << tick.toStdString();
}

// The status line is read as its text and told when it changes; the progress bar is empty between
// runs; Escape and Ctrl+W close the window.
TEST_F(SweepWindowTest, TheStatusLineIsReadAndTheKeysCloseTheWindow)
{
    auto* status = Part<QLabel>("statusLabel");
    EXPECT_TRUE(status->accessibleName().isEmpty());
    EXPECT_EQ(QAccessible::queryAccessibleInterface(status)->text(QAccessible::Name), status->text());
    EXPECT_TRUE(Part<QProgressBar>("progressBar")->text().isEmpty()) << Part<QProgressBar>("progressBar")->text().toStdString();
    int told = 0;
    const ScreenReaderListener previous = SetScreenReaderListener([&told, status](QAccessibleEvent& event) {
        told += event.object() == status && event.type() == QAccessible::NameChanged;
    });
    QCustomPlot* chart = Part<QCustomPlot>("sweepChart");
    chart->setFocus();
    QTest::keyClick(chart, Qt::Key_Right);
    SetScreenReaderListener(previous);
    EXPECT_EQ(told, 1);

    for (const QKeySequence& keys : {QKeySequence(Qt::Key_Escape), QKeySequence(Qt::CTRL | Qt::Key_W)}) {
        sweep_->show();
        testing::ShowActive(*sweep_);
        Part<QLineEdit>("from1")->setFocus();
        Press(keys);
        EXPECT_FALSE(sweep_->isVisible()) << keys.toString().toStdString();
    }
}

TEST_F(SweepWindowTest, TheHeatMapCountsItsNaAndFailedCellsAndGreysThem)
{
    // Prices from 0.001 have no rate; a discount rate of -1 fails its cells.
    SweepOver("electricityPriceUSDPerKWh", "0.001", "0.1", 10, "discountRate", "-1", "0.1", 12);
    ProjectDocument document = DefaultProject();
    // The same grid is computed a second time through the runner, which gives the expected counts
    // and limits independently of the window.
    const SweepPlan plan = MakeSweepPlan(document, {{"electricityPriceUSDPerKWh", "0.001", "0.1", 10},
                                                    {"discountRate", "-1", "0.1", 12}});
    const std::vector<SweepCell> cells = *RunSweep(plan, WholeGrid(plan));
    int64_t without = 0;
    int64_t failed = 0;
    for (const SweepCell& cell : cells) {
        // A failed cell is expected to have a NaN figure as well, so this count covers both kinds
        // and the next one only the failures.
        without += std::isnan(cell.Figure(SweepMetric::ProjectIRR));
        failed += !cell.error.empty();
    }
    // One discount rate of the twelve is -1, and it meets ten prices: 10 failures. There must be
    // more cells without a figure than that, so that plain n/a cells are present too.
    ASSERT_EQ(failed, 10);
    ASSERT_GT(without, failed);
    EXPECT_EQ(CellsWithoutFigure(sweep_->Picture()), without);

    QCustomPlot* chart = Part<QCustomPlot>("sweepChart");
    QStringList legend;
    // The legend can hold other kinds of item, so only those that stand for a plottable are read
    // for their names.
    for (int i = 0; i < chart->legend->itemCount(); ++i)
        if (auto* item = qobject_cast<QCPPlottableLegendItem*>(chart->legend->item(i))) legend << item->plottable()->name();
    EXPECT_TRUE(legend.contains(QString("n/a or failed: %1 cells").arg(without))) << legend.join(" | ").toStdString();
    const QCPColorMap* map = Map();
    ASSERT_NE(map, nullptr);
    EXPECT_TRUE(std::isnan(map->data()->cell(0, 0)));  // a discount rate of -1
    EXPECT_EQ(map->gradient().nanHandling(), QCPColorGradient::nhNanColor);
    EXPECT_EQ(map->gradient().nanColor(), QColor::fromRgba(kNoFigureColour));
    // The scale spans the figures there are, whatever the grey cells hold.
    double low = INFINITY;
    // Starting from opposite infinities, the first real figure replaces both limits.
    double high = -INFINITY;
    for (const SweepCell& cell : cells)
        if (!std::isnan(cell.Figure(SweepMetric::ProjectIRR))) {
            low = std::min(low, cell.Figure(SweepMetric::ProjectIRR));
            high = std::max(high, cell.Figure(SweepMetric::ProjectIRR));
        }
    EXPECT_EQ(map->dataRange(), QCPRange(low, high));

    // Against the swept discount rate the hurdle is each cell's own rate: the contour runs where
    // the rate of return crosses it.
    const QCPCurve* contour = nullptr;
    for (int i = 0; i < chart->plottableCount(); ++i)
        if (auto* curve = qobject_cast<QCPCurve*>(chart->plottable(i))) contour = curve;
    ASSERT_NE(contour, nullptr);
    EXPECT_EQ(contour->name(), "Hurdle: the discount rate");
    EXPECT_GT(contour->dataCount(), 0);
    for (auto point = contour->data()->constBegin(); point != contour->data()->constEnd(); ++point) {
        // A NaN point is how a QCPCurve is broken into separate pieces, so it is passed over. The
        // other points have the discount rate as their value and must lie above the failed row at
        // -1.
        if (!std::isnan(point->value)) {
            EXPECT_GT(point->value, -1) << "no crossing among the failed cells";
        }
    }
}

TEST_F(SweepWindowTest, ACancelledSweepLeavesTheWindowUsableAndTheProjectUntouched)
{
    const ProjectDocument before = host_->document();
    Part<QSpinBox>("steps1")->setValue(500);
    Part<QSpinBox>("steps2")->setValue(500);
    QTest::qWait(500);  // past the pause after typing: too large to run by itself
    EXPECT_FALSE(sweep_->IsRunning());
    EXPECT_EQ(Part<QLabel>("statusLabel")->text(), "250000 cells: press Run to compute them.");

    QSignalSpy finished(sweep_, &SweepWindow::RunFinished);
    QTest::mouseClick(Part<QPushButton>("runButton"), Qt::LeftButton);
    // The run must still be going when the click returns, otherwise there would be nothing to
    // cancel.
    ASSERT_TRUE(sweep_->IsRunning());
    QTest::mouseClick(Part<QPushButton>("cancelButton"), Qt::LeftButton);
    ASSERT_TRUE(finished.wait(5'000));  // at once, not after the quarter of a million cells
    // Cells finished before the cancel are dropped too: the picture has no plan at all instead of
    // a partly filled grid.
    EXPECT_EQ(sweep_->Picture().plan, nullptr);
    EXPECT_EQ(Part<QLabel>("statusLabel")->text(), "Cancelled; nothing is shown of the sweep.");
    EXPECT_TRUE(Part<QPushButton>("runButton")->isEnabled());
    EXPECT_FALSE(Part<QPushButton>("cancelButton")->isEnabled());
    EXPECT_EQ(host_->document(), before);
    EXPECT_EQ(ShownTitle(*window), "Ventaro");

    // A new run after the cancelled one must work in full: 5 capacities by 3 tax rates give 15
    // cells.
    SweepOver("capacityMW", "40", "80", 5, "taxRate", "0.2", "0.4", 3);
    ASSERT_NE(sweep_->Picture().plan, nullptr);
    EXPECT_EQ(sweep_->Picture().cells->size(), 15u);
}

TEST_F(SweepWindowTest, ADoubleClickedCellOpensAsTheProjectMarkedModified)
{
    // WriteProjectFile gives back something that tests true only on failure, hence ASSERT_FALSE.
    // The file is opened so that the title has a name to mark as modified.
    ASSERT_FALSE(WriteProjectFile(Path("plant.ventaro"), DefaultProject()));
    ASSERT_TRUE(window->Session().openFile(Path("plant.ventaro")));
    SweepOver("capacityMW", "40", "80", 5, "taxRate", "0.2", "0.4", 3);
    QStringList asked;
    // The question put before a cell is opened is replaced by one that notes the cell's text and
    // answers yes, so no dialog holds up the test.
    const CaseQuestion previous = SetCaseQuestion([&asked](QWidget&, const QString& cell) {
        asked << cell;
        return true;
    });
    QCustomPlot* chart = Part<QCustomPlot>("sweepChart");
    // 70 is the fourth of 40, 50, 60, 70, 80 and 0.3 the middle of 0.2, 0.3, 0.4, so the point is
    // a cell's centre and cutting off the fraction of a pixel stays within the cell.
    const QPoint cell(static_cast<int>(chart->xAxis->coordToPixel(70)), static_cast<int>(chart->yAxis->coordToPixel(0.3)));
    QTest::mouseDClick(chart, Qt::LeftButton, {}, cell);
    // Put back before the first ASSERT: leaving the test early would otherwise keep a question
    // that refers to the destroyed list.
    SetCaseQuestion(previous);
    ASSERT_EQ(asked.size(), 1);
    EXPECT_TRUE(asked[0].startsWith("Capacity, MW = 70; Tax rate, fraction = 0.3: ")) << asked[0].toStdString();
    EXPECT_EQ(host_->document().capacity, "70");
    EXPECT_EQ(host_->document().taxRate, "0.3");
    // The file's name stays and the star is added: the cell changes the open project without
    // saving it.
    EXPECT_EQ(ShownTitle(*window), "plant.ventaro* - Ventaro");
}

TEST_F(SweepWindowTest, TheArrowsWalkFromTheProjectsCellAndReturnOpensTheCellReached)
{
    QStringList asked;
    const CaseQuestion previous = SetCaseQuestion([&asked](QWidget&, const QString& cell) {
        asked << cell;
        return true;
    });
    QCustomPlot* chart = Part<QCustomPlot>("sweepChart");
    chart->setFocus();
    // The project: investment 4 (the first step of 4 to 5.5), tax rate 0.34 (the middle of 0.17 to 0.51).
    QTest::keyClick(chart, Qt::Key_Right);
    QTest::keyClick(chart, Qt::Key_Up);
    // One step right is 1.5 / 20 = 0.075, giving 4.075; one step up is 0.34 / 20 = 0.017, giving
    // 0.357.
    EXPECT_TRUE(Part<QLabel>("statusLabel")->text().startsWith("Investment, M USD per MW = 4.075; Tax rate, fraction = 0.357: "));
    QTest::keyClick(chart, Qt::Key_Return);
    SetCaseQuestion(previous);
    ASSERT_EQ(asked.size(), 1);
    // The document receives the decimal text of the step, not a number printed back from a double.
    EXPECT_EQ(host_->document().investment.value, "4.075");
    EXPECT_EQ(host_->document().taxRate, "0.357");
}

TEST_F(SweepWindowTest, ASmallGridFollowsTheProjectByItselfOnceTypingPauses)
{
    QSignalSpy finished(sweep_, &SweepWindow::RunFinished);
    Type("Edit9", "80");
    // The second entry comes before the pause has run out, so both lead to one run, and that run
    // must use the later value, 90.
    Type("Edit9", "90");
    ASSERT_TRUE(finished.wait(5'000));
    QTest::qWait(600);  // no second run follows for the one pause
    EXPECT_EQ(finished.count(), 1);
    EXPECT_EQ(sweep_->Picture().plan->document.capacity, "90");
}

// On a loaded machine the worker can end well before the window hears of it: Run pressed in
// between must not start a second run whose end the first one's news would take.
TEST_F(SweepWindowTest, ARunIsOverOnlyOnceItsEndIsShown)
{
    QSignalSpy finished(sweep_, &SweepWindow::RunFinished);
    sweep_->Run();
    QThread::msleep(1500);  // the 441 cells are done; their end waits in the event queue
    EXPECT_TRUE(sweep_->IsRunning());
    sweep_->Run();
    ASSERT_TRUE(finished.wait(5'000));
    QTest::qWait(300);
    EXPECT_EQ(finished.count(), 1);
    EXPECT_FALSE(sweep_->IsRunning());
    ASSERT_NE(sweep_->Picture().plan, nullptr);
    EXPECT_EQ(sweep_->Picture().plan->CellCount(), 441);
}

TEST_F(SweepWindowTest, ExportsTheSameTableAsTheCommandLine)
{
    SweepOver("capacityMW", "40", "80", 5, "taxRate", "0.2", "0.4", 3);
    // The path is set before the click because the export asks for it while the click is being
    // handled.
    answers.choose(Path("grid.csv"));
    QTest::mouseClick(Part<QPushButton>("exportButton"), Qt::LeftButton);
    // The same two ranges in the form key=from:to:steps. No project is named here and none is open
    // in the window, so both sides sweep the default one.
    const test::CalcOutcome calc =
        test::RunCalcInProcess({"--sweep", "capacityMW=40:80:5", "--sweep", "taxRate=0.2:0.4:3"});
    ASSERT_EQ(calc.status, 0) << calc.err;
    EXPECT_EQ(ReadFile(Path("grid.csv")).toStdString(), calc.out);
}

struct PictureRow {
    std::string name;
    QString file;
    QByteArray opening;  // the format's first bytes
};

// WithParamInterface adds only the parameter; TestWithParam would bring in a second
// ::testing::Test base beside the one SweepWindowTest already has.
class SweepPictureTest : public SweepWindowTest, public ::testing::WithParamInterface<PictureRow> {};

TEST_P(SweepPictureTest, TheHeatMapIsSavedInTheFormatItsNameAsksFor)
{
    const PictureRow& row = GetParam();
    answers.choose(Path(row.file));
    QTest::mouseClick(Part<QPushButton>("pictureButton"), Qt::LeftButton);
    const QByteArray bytes = ReadFile(Path(row.file));
    EXPECT_TRUE(bytes.startsWith(row.opening)) << bytes.left(16).toStdString();
    // The opening bytes alone would also match an almost empty file, so a minimum size is required
    // as well.
    EXPECT_GT(bytes.size(), 2000);
}

// The escape \x89 ends before the P because P is no hexadecimal digit; a letter from A to F there
// would be read as part of it.
INSTANTIATE_TEST_SUITE_P(Formats, SweepPictureTest,
                         ::testing::Values(PictureRow{"Png", "map.png", "\x89PNG"},
                                           PictureRow{"Svg", "map.svg", "<?xml"},
                                           PictureRow{"Pdf", "map.pdf", "%PDF"}),
                         test::RowName<PictureRow>);

TEST_F(SweepWindowTest, AGridTooLargeForTheMemoryIsRefusedWithItsEstimate)
{
    QSignalSpy finished(sweep_, &SweepWindow::RunFinished);
    // The grid keeps its 21 * 21 = 441 cells, few enough to start by itself, so the refusal comes
    // from the memory each run would need. RunFinished is sent for a refused run too, which is
    // what the waits rely on.
    Type("Edit11", "2000000000");
    ASSERT_TRUE(finished.wait(5'000));  // by itself: said in the status line only
    EXPECT_TRUE(Part<QLabel>("statusLabel")->text().startsWith("the sweep of 441 cells needs about "));
    // Recording starts only after the automatic refusal, so the one error counted below belongs to
    // the pressed button.
    testing::ErrorRecorder errors;
    QTest::mouseClick(Part<QPushButton>("runButton"), Qt::LeftButton);
    ASSERT_TRUE(finished.wait(5'000));
    ASSERT_EQ(errors.texts().size(), 1);
    EXPECT_TRUE(errors.texts()[0].startsWith("the sweep of 441 cells needs about ")) << errors.texts()[0].toStdString();
    EXPECT_EQ(sweep_->Picture().plan, nullptr);
    EXPECT_TRUE(Part<QPushButton>("runButton")->isEnabled());
}

TEST_F(SweepWindowTest, ARangeThatIsNoNumberIsReportedNamingTheInput)
{
    testing::ErrorRecorder errors;
    Part<QLineEdit>("from1")->setText("4,5");
    QTest::mouseClick(Part<QPushButton>("runButton"), Qt::LeftButton);
    ASSERT_EQ(errors.texts().size(), 1);
    // The window names the input by its label and ends with a full stop, whereas the plan's own
    // message begins with the key. The text is quoted as typed, with its decimal comma.
    EXPECT_EQ(errors.texts()[0], "Investment, M USD per MW: the start \"4,5\" is not a number.");
    // The range is refused while the click is handled, so no run has started and there is no
    // signal to wait for.
    EXPECT_FALSE(sweep_->IsRunning());
}

}  // namespace
}  // namespace ventaro
