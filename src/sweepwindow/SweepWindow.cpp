/*
 * Runs a sweep over one or two of the project's inputs away from the window's thread and shows the
 * finished cells. Edits and document changes restart a timer that leads to RunIfSmall, the button
 * leads to Run, and both reach Start, whose worker's end comes back through the watcher to Finish.
 * During a run running_ holds its plan, while plan_, cells_ and picture_ still hold the last
 * finished sweep. A null plan_ means nothing is shown. picture_ points at the other two, so the
 * three have to change together.
 */
#include "SweepWindow.h"

#include <QAccessible>
#include <QBuffer>
#include <QCloseEvent>
#include <QComboBox>
#include <QFileInfo>
#include <QScreen>
#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QMouseEvent>
#include <QProgressBar>
#include <QPushButton>
#include <QSpinBox>
#include <QSvgGenerator>
#include <QToolTip>
#include <QUnhandledException>
#include <QVBoxLayout>
#include <QtConcurrent/QtConcurrent>

#include <algorithm>
#include <cmath>
#include <exception>
#include <utility>

#include <qcustomplot.h>

#include "CalcError.h"
#include "ErrorReport.h"
#include "NamedComboBox.h"
#include "ProjectHost.h"
#include "SweepRunner.h"
#include "SweepTable.h"
#include "files/FileDialogs.h"
#include "files/ResultsOut.h"
#include "accessibility/ScreenReaderEvents.h"
#include "keyboard/CloseKeys.h"
#include "numtext.h"

namespace ventaro {
namespace {

// Typing pauses this long before a small grid runs again.
constexpr int kDebounceMs = 400;

// One question serves the whole program. It is returned by reference so that SetCaseQuestion can
// replace it in place.
CaseQuestion& CurrentCaseQuestion()
{
    static CaseQuestion question;
    return question;
}

// An empty question, the state until SetCaseQuestion is called, falls through to the message box.
// Only Yes opens the case; closing the box counts as no.
bool AskToOpen(QWidget& parent, const QString& cell)
{
    if (CurrentCaseQuestion()) return CurrentCaseQuestion()(parent, cell);
    return QMessageBox::question(&parent, QObject::tr("Open as the project"),
                                 QObject::tr("Open this case as the project?\n%1").arg(cell)) == QMessageBox::Yes;
}

// The cells, or the failure that ended the run rethrown as itself (QtConcurrent wraps exceptions
// that are not its own).
std::vector<SweepCell> TakeCells(QFuture<std::vector<SweepCell>> future)
{
    try {
        // Moves the cells out of the future, so it works once for each run.
        return future.takeResult();
    } catch (const QUnhandledException& error) {
        // The wrapper carries the first exception inside it. Rethrowing that one lets Finish show
        // its own what(); a wrapper with nothing inside goes on as it is.
        if (error.exception()) std::rethrow_exception(error.exception());
        throw;
    }
}

// NaN marks a text that is no number: ShowPicture then has no project point to mark, and
// ThresholdOf no hurdle to give.
double NumberOf(const std::string& text)
{
    try {
        return static_cast<double>(ParseReal(text));
    } catch (const CalcError&) {
        return NAN;
    }
}

// The hurdle of a rate is the project's discount rate, where a rate equals the NPV's zero.
std::optional<double> ThresholdOf(SweepMetric metric, const ProjectDocument& document)
{
    switch (metric) {
        case SweepMetric::ProjectIRR:
        case SweepMetric::ExplorationIRR: {
            const double rate = NumberOf(document.discountRate);
            // An optional holding NaN would still count as a threshold to draw, so an unreadable
            // rate becomes nullopt.
            return std::isnan(rate) ? std::nullopt : std::optional<double>(rate);
        }
        case SweepMetric::ProjectNPV:
        case SweepMetric::ExplorationNPV:
            return 0.0;
        // A metric not named above, EquityIRR among them, gets no threshold line.
        default:
            return std::nullopt;
    }
}

}  // namespace

// Hands back the question that was set before, so a caller can restore it; setting an empty one
// brings the message box back.
CaseQuestion SetCaseQuestion(CaseQuestion question) { return std::exchange(CurrentCaseQuestion(), std::move(question)); }

// The order matters: the controls are made, then connected, then given their ranges, which the
// first run reads. ShowNothing puts the chart and buttons in their empty state before RunIfSmall,
// which starts that run at once without the timer.
SweepWindow::SweepWindow(ProjectHost& host, QWidget* parent) : QWidget(parent, Qt::Window), host_(host)
{
    setWindowTitle(QStringLiteral("Sweep - Ventaro"));
    setObjectName(QStringLiteral("SweepWindow"));
    KeepComboBoxNamesWithin(*this);
    SetUpControls();
    ConnectControls();
    SuggestRange(0);
    SuggestRange(1);
    ShowNothing(QString());
    RunIfSmall();
}

SweepWindow::~SweepWindow()
{
    // The worker reads nothing of the window, but its result would reach a watcher that is gone.
    watcher_.disconnect();
    if (IsRunning()) {
        // Cancelling makes the worker's cancelled callback answer true, so the wait lasts until
        // RunSweep next asks between groups of cells.
        watcher_.cancel();
        watcher_.waitForFinished();
    }
}

void SweepWindow::SetUpControls()
{
    auto* grid = new QGridLayout;
    const char* captions[] = {"&First input:", "S&econd input:"};
    for (int a = 0; a < kMaxSweepAxes; ++a) {
        AxisControls& axis = axes_[a];
        axis.input = new QComboBox(this);
        axis.from = new QLineEdit(this);
        axis.to = new QLineEdit(this);
        axis.steps = new QSpinBox(this);
        axis.input->setObjectName(QString("input%1").arg(a + 1));
        axis.from->setObjectName(QString("from%1").arg(a + 1));
        axis.to->setObjectName(QString("to%1").arg(a + 1));
        axis.steps->setObjectName(QString("steps%1").arg(a + 1));
        // Only the second row can go without an input: the empty key makes Ranges skip it. It also
        // puts this box's items one place after their positions in SweepInputs().
        if (a == 1) axis.input->addItem(tr("(none)"), QString());
        for (const SweepInput& input : SweepInputs())
            axis.input->addItem(QString::fromStdString(SweepInputLabel(input)), QString(input.key));
        axis.steps->setRange(kMinSweepSteps, kMaxSweepSteps);
        auto* caption = new QLabel(tr(captions[a]), this);
        caption->setBuddy(axis.input);
        // The small labels beside the fields read the same in both rows and are no buddies of
        // theirs, so each field's accessible name says which input it belongs to.
        const QString which = a == 0 ? tr("First input") : tr("Second input");
        axis.input->setAccessibleName(which);
        axis.from->setAccessibleName(which + tr(", from"));
        axis.to->setAccessibleName(which + tr(", to"));
        axis.steps->setAccessibleName(which + tr(", steps"));
        grid->addWidget(caption, a, 0);
        grid->addWidget(axis.input, a, 1);
        grid->addWidget(new QLabel(tr("from"), this), a, 2);
        grid->addWidget(axis.from, a, 3);
        grid->addWidget(new QLabel(tr("to"), this), a, 4);
        grid->addWidget(axis.to, a, 5);
        grid->addWidget(new QLabel(tr("steps"), this), a, 6);
        grid->addWidget(axis.steps, a, 7);
    }
    // The 1 steps over "(none)" and the 8 is a position in SweepInputs(), so reordering that list
    // changes this default. No signal is connected yet, so the choice starts no timer.
    axes_[1].input->setCurrentIndex(1 + 8);  // the tax rate beside the investment
    grid->setColumnStretch(1, 2);
    grid->setColumnStretch(3, 1);
    grid->setColumnStretch(5, 1);

    metricBox_ = new QComboBox(this);
    metricBox_->setObjectName(QStringLiteral("metricBox"));
    // Each item carries its metric's number as data, and ShowPicture casts it back. The loop
    // relies on the metrics being numbered from 0 without gaps.
    for (std::size_t m = 0; m < kSweepMetricCount; ++m)
        metricBox_->addItem(MetricLabel(static_cast<SweepMetric>(m)), static_cast<int>(m));
    metricBox_->setAccessibleName(tr("Metric"));
    auto* metricCaption = new QLabel(tr("&Metric:"), this);
    metricCaption->setBuddy(metricBox_);
    grid->addWidget(metricCaption, 2, 0);
    grid->addWidget(metricBox_, 2, 1, 1, 3);

    runButton_ = new QPushButton(tr("&Run"), this);
    cancelButton_ = new QPushButton(tr("&Cancel"), this);
    exportButton_ = new QPushButton(tr("E&xport CSV…"), this);
    pictureButton_ = new QPushButton(tr("Save &picture…"), this);
    progress_ = new QProgressBar(this);
    status_ = new QLabel(this);
    chart_ = new QCustomPlot(this);
    runButton_->setObjectName(QStringLiteral("runButton"));
    cancelButton_->setObjectName(QStringLiteral("cancelButton"));
    exportButton_->setObjectName(QStringLiteral("exportButton"));
    pictureButton_->setObjectName(QStringLiteral("pictureButton"));
    progress_->setObjectName(QStringLiteral("progressBar"));
    status_->setObjectName(QStringLiteral("statusLabel"));
    chart_->setObjectName(QStringLiteral("sweepChart"));
    progress_->setAccessibleName(tr("Progress of the sweep"));
    // Unnamed, the status line is read as its text, and announced when it changes.
    status_->setAccessibleDescription(tr("Status of the sweep"));
    chart_->setAccessibleName(tr("Sweep chart"));
    // The chart must be able to take the focus for eventFilter to see its keys, and must track the
    // mouse for it to see moves with no button held.
    chart_->setFocusPolicy(Qt::StrongFocus);
    chart_->setMouseTracking(true);
    chart_->installEventFilter(this);
    chart_->setMinimumHeight(200);
    status_->setWordWrap(true);
    cancelButton_->setEnabled(false);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(runButton_);
    buttons->addWidget(cancelButton_);
    buttons->addWidget(progress_, 1);
    buttons->addWidget(exportButton_);
    buttons->addWidget(pictureButton_);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addLayout(buttons);
    layout->addWidget(status_);
    layout->addWidget(chart_, 1);
    // Room for the chart, within a small screen (1024 x 600) with its panel and title bar.
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    // With 1024 x 560 available, the window opens at 900 x 520.
    resize(std::min(900, screen.width()), std::min(640, screen.height() - 40));

    debounce_.setSingleShot(true);
    debounce_.setInterval(kDebounceMs);
}

void SweepWindow::ConnectControls()
{
    for (const AxisControls& axis : axes_) ConnectAxis(axis);
    // The cells hold the figures of every metric, so another choice only redraws them and needs no
    // new run.
    connect(metricBox_, &QComboBox::currentIndexChanged, this, [this] { ShowPicture(); });
    connect(runButton_, &QPushButton::clicked, this, &SweepWindow::Run);
    connect(cancelButton_, &QPushButton::clicked, this, &SweepWindow::Cancel);
    connect(exportButton_, &QPushButton::clicked, this, [this] { RunGuarded([this] { ExportCsv(); }); });
    connect(pictureButton_, &QPushButton::clicked, this, [this] { RunGuarded([this] { SavePicture(); }); });
    connect(&host_, &ProjectHost::documentChanged, this, &SweepWindow::Changed);
    CloseOnEscapeAndCtrlW(*this);
    connect(&debounce_, &QTimer::timeout, this, &SweepWindow::RunIfSmall);
    // The watcher's signals arrive through this thread's event loop, so Finish and the progress
    // bar work on widgets here although the cells are computed elsewhere.
    connect(&watcher_, &QFutureWatcherBase::finished, this, &SweepWindow::Finish);
    connect(&watcher_, &QFutureWatcherBase::progressRangeChanged, progress_, &QProgressBar::setRange);
    connect(&watcher_, &QFutureWatcherBase::progressValueChanged, progress_, &QProgressBar::setValue);
}

void SweepWindow::ConnectAxis(const AxisControls& axis)
{
    // The row is told by its address, so the argument must be an element of axes_ itself and not a
    // copy.
    const int index = &axis == &axes_[0] ? 0 : 1;
    // Another input replaces whatever range was typed for the old one with a suggestion of its
    // own.
    connect(axis.input, &QComboBox::currentIndexChanged, this, [this, index] {
        SuggestRange(index);
        Changed();
    });
    // textEdited is sent for the user's typing only, so the texts that SuggestRange sets do not
    // come back as changes.
    connect(axis.from, &QLineEdit::textEdited, this, &SweepWindow::Changed);
    connect(axis.to, &QLineEdit::textEdited, this, &SweepWindow::Changed);
    connect(axis.steps, &QSpinBox::valueChanged, this, &SweepWindow::Changed);
}

// The range starts around the project's value as the project is now.
void SweepWindow::SuggestRange(int axis)
{
    const AxisControls& controls = axes_[axis];
    const SweepInput* input = FindSweepInput(controls.input->currentData().toString().toStdString());
    for (QWidget* part : {static_cast<QWidget*>(controls.from), static_cast<QWidget*>(controls.to),
                          static_cast<QWidget*>(controls.steps)})
        part->setEnabled(input != nullptr);
    // With no input chosen the fields are disabled but keep their old texts; Ranges passes the row
    // over because its key is empty.
    if (!input) return;
    const SweepRange range = SuggestedRange(host_.document(), *input);
    // A spin box sends valueChanged for setValue too. Unblocked, the suggestion itself would count
    // as a change and start the timer, even while the window is being built.
    const QSignalBlocker block(controls.steps);
    controls.from->setText(QString::fromStdString(range.from));
    controls.to->setText(QString::fromStdString(range.to));
    controls.steps->setValue(range.steps);
}

// Passes on the texts as they were typed, unchecked; a bad one comes to light in Start, when
// MakeSweepPlan throws. The rows' order becomes the order of the axes.
std::vector<SweepRange> SweepWindow::Ranges() const
{
    std::vector<SweepRange> ranges;
    for (const AxisControls& axis : axes_) {
        const QString key = axis.input->currentData().toString();
        if (key.isEmpty()) continue;
        ranges.push_back({key.toStdString(), axis.from->text().toStdString(), axis.to->text().toStdString(),
                          axis.steps->value()});
    }
    return ranges;
}

// Multiplies the step counts alone, 11 by 21 giving 231. The from and to texts play no part, so a
// half-typed number does no harm here.
int64_t SweepWindow::AskedCells() const
{
    int64_t cells = 1;
    for (const SweepRange& range : Ranges()) cells *= range.steps;
    return cells;
}

// Starting a running timer begins its wait afresh, so a burst of changes leads to one RunIfSmall,
// kDebounceMs after the last of them.
void SweepWindow::Changed() { debounce_.start(); }

void SweepWindow::RunIfSmall()
{
    // A grid of exactly kAutomaticCells still runs by itself. Above that only the status line
    // changes, and the chart goes on showing the last finished sweep.
    if (AskedCells() > kAutomaticCells) {
        ShowStatus(tr("%1 cells: press Run to compute them.").arg(AskedCells()));
        return;
    }
    if (IsRunning()) {
        // The running grid is out of date: it ends, and this comes back once it has.
        Cancel();
        // Cancel only asks and returns before the worker has stopped, so the timer may have to
        // come round more than once.
        debounce_.start();
        return;
    }
    Start(false);
}

// Unlike RunIfSmall it takes a grid of any size that Start accepts. There is one watcher and one
// running_, so a second run must not begin beside the first.
void SweepWindow::Run()
{
    if (!IsRunning()) Start(true);
}

void SweepWindow::Cancel()
{
    if (!IsRunning()) return;
    // Finish needs this flag because a cancelled run has no result to take. It also counts when
    // the worker was done but Finish had not been called yet: those cells are dropped.
    cancelRequested_ = true;
    watcher_.cancel();
}

void SweepWindow::closeEvent(QCloseEvent* event)
{
    // Asks the run to stop without waiting for it. If the window lives on, Finish still comes and
    // clears the chart.
    Cancel();
    QWidget::closeEvent(event);
}

// The grid is checked here, on the window's thread; the worker gets its own copy of the plan. A
// run that starts by itself says what is wrong in the status line, a pressed Run in a report.
void SweepWindow::Start(bool reportErrors)
{
    std::shared_ptr<const SweepPlan> plan;
    try {
        // Checked before the run's state changes, so a refused grid leaves the last picture and
        // its cells in place and only the status line tells of it.
        plan = std::make_shared<const SweepPlan>(MakeSweepPlan(host_.document(), Ranges(), true));
    } catch (const SweepError& error) {
        ShowStatus(QString::fromUtf8(error.what()));
        if (reportErrors) ReportError(error.what());
        return;
    }
    running_ = plan;
    reportErrors_ = reportErrors;
    // Left over from an earlier run, the flag would make Finish throw this run's cells away.
    cancelRequested_ = false;
    SetRunning(true);
    ShowStatus(tr("Running %1 cells…").arg(plan->CellCount()));
    // The worker captures its own shared_ptr, so the plan lives until the worker ends, even after
    // running_ is let go. The plan is const, so both threads only read it.
    watcher_.setFuture(QtConcurrent::run([plan](QPromise<std::vector<SweepCell>>& promise) {
        promise.setProgressRange(0, static_cast<int>(plan->CellCount()));
        SweepControl control;
        // Both callbacks hold the promise by reference, which is good only while this lambda runs;
        // control goes no further than the call of RunSweep.
        control.cancelled = [&promise] { return promise.isCanceled(); };
        control.progress = [&promise](int64_t done, int64_t) { promise.setProgressValue(static_cast<int>(done)); };
        std::optional<std::vector<SweepCell>> cells = RunSweep(*plan, WholeGrid(*plan), control);
        // A cancelled sweep gives nullopt, and the future then ends without a result.
        if (cells) promise.addResult(std::move(*cells));
    }));
}

void SweepWindow::Finish()
{
    // Qt 6.4's watcher can tell a run's end twice under load; the second would find no result.
    const std::shared_ptr<const SweepPlan> finished = std::exchange(running_, nullptr);
    if (!finished) return;
    SetRunning(false);
    if (cancelRequested_) {
        ShowNothing(tr("Cancelled; nothing is shown of the sweep."));
    } else {
        try {
            // If this throws, the handler below clears the last finished sweep as well, so an old
            // picture does not stay up under the new error.
            cells_ = TakeCells(watcher_.future());
            // The old plan may be freed here while picture_ still points at it, so ShowPicture has
            // to follow at once and point it at the new one.
            plan_ = finished;
            ShowPicture();
        } catch (const std::exception& error) {
            // A grid too large for the memory, said before anything was allocated.
            ShowNothing(QString::fromUtf8(error.what()));
            if (reportErrors_) ReportError(error.what());
        }
    }
    // Sent last, after a cancel and a failure too, so a listener finds the window already in its
    // new state.
    emit RunFinished();
}

void SweepWindow::SetRunning(bool running)
{
    QPushButton* next = running ? cancelButton_ : runButton_;
    QPushButton* done = running ? runButton_ : cancelButton_;
    // Enable, move the focus, then disable: a disabled button cannot take the focus, and disabling
    // the one that has it would send it elsewhere. Pressing Run by keyboard thus leaves the focus
    // on Cancel, and the run's end brings it back.
    next->setEnabled(true);
    if (done->hasFocus()) next->setFocus();
    done->setEnabled(false);
    // Empty between runs: a bar at "0%" would say a run had just started.
    progress_->reset();
}

void SweepWindow::ShowStatus(const QString& text)
{
    status_->setText(text);
    // The label has no accessible name of its own, so its text serves as the name and a new text
    // is told as a change of name.
    QAccessibleEvent event(status_, QAccessible::NameChanged);
    Tell(event);
}

void SweepWindow::ShowNothing(const QString& status)
{
    // The mouse, the keys and both exports test plan_ to learn whether there is a sweep. picture_
    // is emptied with it because it points at the plan and the cells.
    plan_.reset();
    cells_.clear();
    picture_ = {};
    chart_->clearPlottables();
    chart_->clearItems();
    chart_->replot();
    exportButton_->setEnabled(false);
    pictureButton_->setEnabled(false);
    ShowStatus(status);
    chart_->setAccessibleDescription(tr("Nothing is shown."));
}

void SweepWindow::ShowPicture()
{
    // The metric can be changed before any sweep has finished; the choice is then read when one
    // has.
    if (!plan_) return;
    const ProjectDocument document = host_.document();
    picture_.plan = plan_.get();
    picture_.cells = &cells_;
    picture_.metric = static_cast<SweepMetric>(metricBox_->currentData().toInt());
    picture_.projectPoint.clear();
    // The mark follows the project as it is now, while the threshold below comes from
    // plan_->document, the one the cells were computed with.
    for (const SweepAxis& axis : plan_->axes) picture_.projectPoint.push_back(NumberOf(SweptText(document, *axis.input)));
    picture_.threshold = ThresholdOf(picture_.metric, plan_->document);
    picture_.thresholdAxis = -1;
    const bool rate = picture_.metric == SweepMetric::ProjectIRR || picture_.metric == SweepMetric::ExplorationIRR;
    for (std::size_t a = 0; a < plan_->axes.size(); ++a)
        if (rate && plan_->axes[a].input->text == &ProjectDocument::discountRate) {
            // With the discount rate swept there is no single hurdle, so the axis is named
            // instead. The 0.0 only fills the optional so that a line is drawn at all, also when
            // the project's own rate could not be read.
            picture_.thresholdAxis = static_cast<int>(a);
            picture_.threshold = 0.0;
        }
    DrawSweep(*chart_, picture_);
    // Return starts at the project's own cell when the project lies in the grid.
    const double first = picture_.projectPoint[0];
    // With one input the 0 is a filler, since CellAt then looks at x alone.
    const double second = picture_.projectPoint.size() > 1 ? picture_.projectPoint[1] : 0;
    // This has to follow DrawSweep, which sets the axis ranges that turn the project's point into
    // a pixel and back into the nearest cell. A project outside the grid, or without a number,
    // starts at cell 0.
    current_ = std::isnan(first) || std::isnan(second)
                   ? 0
                   : CellAt(*chart_, picture_,
                            QPoint(static_cast<int>(chart_->xAxis->coordToPixel(first)),
                                   static_cast<int>(chart_->yAxis->coordToPixel(second))))
                         .value_or(0);
    exportButton_->setEnabled(true);
    pictureButton_->setEnabled(true);
    const QString description = SweepDescription(picture_);
    ShowStatus(description + ' ' + tr("Double-click a cell, or Return on it, to open it as the project."));
    chart_->setAccessibleDescription(description);
    QAccessibleEvent event(chart_, QAccessible::DescriptionChanged);
    QAccessible::updateAccessibility(&event);
}

void SweepWindow::OpenCell(int64_t index)
{
    // CellText indexes the cells with this number unchecked, so one outside the grid must end
    // here.
    if (!plan_ || index < 0 || index >= plan_->CellCount()) return;
    if (!AskToOpen(*this, CellText(picture_, index))) return;
    ProjectDocument document = host_.document();
    plan_->LayCell(index, document);
    host_.openCase(document);
}

bool SweepWindow::eventFilter(QObject* watched, QEvent* event)
{
    // Without a plan picture_ is empty and there is no cell to find, so the event goes on
    // untouched.
    if (watched != chart_ || !plan_) return QWidget::eventFilter(watched, event);
    const auto cellAt = [this](const QPoint& pixel) { return CellAt(*chart_, picture_, pixel); };
    switch (event->type()) {
        case QEvent::MouseMove: {
            const QPoint pixel = static_cast<QMouseEvent*>(event)->position().toPoint();
            if (const std::optional<int64_t> cell = cellAt(pixel)) {
                // Hovering moves the current cell as well, so Return and the arrows go on from the
                // cell last pointed at.
                current_ = *cell;
                QToolTip::showText(chart_->mapToGlobal(pixel), CellText(picture_, *cell), chart_);
            } else
                QToolTip::hideText();
            // The move is only watched and still reaches the chart.
            break;
        }
        case QEvent::MouseButtonDblClick:
            if (const std::optional<int64_t> cell = cellAt(static_cast<QMouseEvent*>(event)->position().toPoint())) {
                OpenCell(*cell);
                // Keeps the double-click from the chart; one that hits no cell is passed on.
                return true;
            }
            break;
        case QEvent::KeyPress:
            switch (static_cast<QKeyEvent*>(event)->key()) {
                case Qt::Key_Return:
                case Qt::Key_Enter:
                    OpenCell(current_);
                    return true;
                case Qt::Key_Left:
                    MoveCurrent(-1, 0);
                    return true;
                case Qt::Key_Right:
                    MoveCurrent(1, 0);
                    return true;
                // On a rising range step 0 of the second input is at the bottom of the map, so
                // Down goes one step back.
                case Qt::Key_Down:
                    MoveCurrent(0, -1);
                    return true;
                case Qt::Key_Up:
                    MoveCurrent(0, 1);
                    return true;
                default:
                    break;
            }
            break;
        default:
            break;
    }
    return QWidget::eventFilter(watched, event);
}

// The arrows walk the grid one step at a time: left and right the first input, down and up the
// second, as the axes run.
void SweepWindow::MoveCurrent(int first, int second)
{
    // The second input runs fastest, so its step count is the stride. With 5 steps, cell 17 is
    // step 3 of the first input and step 2 of the second: right gives 4 * 5 + 2 = 22, up gives 3 *
    // 5 + 3 = 18. With one input the stride is 1, and up and down change nothing.
    const int64_t columns = plan_->axes.size() > 1 ? static_cast<int64_t>(plan_->axes[1].texts.size()) : 1;
    const int64_t rows = plan_->CellCount() / columns;
    // Each part is clamped by itself, so a move past an edge stays at the edge and does not run
    // over into the neighbouring row of cells.
    const int64_t step = std::clamp<int64_t>(current_ / columns + first, 0, rows - 1);
    const int64_t within = std::clamp<int64_t>(current_ % columns + second, 0, columns - 1);
    current_ = step * columns + within;
    ShowCurrent();
}

void SweepWindow::ShowCurrent()
{
    const QString text = CellText(picture_, current_);
    ShowStatus(text);
    const double x = NumberOf(plan_->axes[0].texts[static_cast<std::size_t>(plan_->StepOf(current_, 0))]);
    // With two inputs the height is the second one's value; with one it is the figure itself,
    // which puts the tooltip on the line.
    const double y = plan_->axes.size() > 1
                         ? NumberOf(plan_->axes[1].texts[static_cast<std::size_t>(plan_->StepOf(current_, 1))])
                         : cells_[static_cast<std::size_t>(current_)].Figure(picture_.metric);
    // A cell of the line that has no figure has no height either, so its text goes to the middle
    // of the chart. Turning NaN into an int would be undefined.
    const QPoint pixel(static_cast<int>(chart_->xAxis->coordToPixel(x)),
                       static_cast<int>(std::isnan(y) ? chart_->height() / 2 : chart_->yAxis->coordToPixel(y)));
    QToolTip::showText(chart_->mapToGlobal(pixel), text, chart_);
}

void SweepWindow::ExportCsv()
{
    if (!plan_) return;
    const QString path =
        ChooseFile(*this, FileQuestion::ToSave(tr("Export sweep"), "sweep.csv", tr("CSV files (*.csv)"), "csv"));
    // An empty path means that no file was chosen, so nothing is written.
    if (path.isEmpty()) return;
    // Writes the whole grid from cell 0 with every figure's column, whichever metric is on the
    // chart.
    WriteOrReport(path, SweepCsvHeader(*plan_) + SweepRows(*plan_, 0, cells_.data(), cells_.data() + cells_.size(),
                                                           SweepTableFormat::Csv));
}

void SweepWindow::SavePicture()
{
    if (!plan_) return;
    const QString path = ChooseFile(
        *this, FileQuestion::ToSave(tr("Save picture"), "sweep.png",
                                    tr("PNG images (*.png);;SVG images (*.svg);;PDF documents (*.pdf)"), "png"));
    if (path.isEmpty()) return;
    // In lower case, so that .SVG and .PDF are recognised as well.
    const QString suffix = QFileInfo(path).suffix().toLower();
    if (suffix != "svg") {
        WriteOrReport(path, ChartBytes(*chart_, suffix == "pdf"));
        return;
    }
    // Drawn through QCustomPlot's own painter, so the picture is vector as the PDF is; in memory,
    // so that the file is written whole or not at all.
    QBuffer buffer;
    // The buffer is declared before the generator and the painter, so it outlives both.
    buffer.open(QIODevice::WriteOnly);
    QSvgGenerator svg;
    svg.setOutputDevice(&buffer);
    // Size and view box agree, so one unit of the drawing is one pixel of the chart, and the width
    // and height given to toPainter fill it.
    svg.setSize(chart_->size());
    svg.setViewBox(chart_->rect());
    svg.setTitle(windowTitle());
    // Puts the words of SweepDescription, set on the chart by ShowPicture, into the file beside
    // the drawing.
    svg.setDescription(chart_->accessibleDescription());
    QCPPainter painter;
    if (painter.begin(&svg)) {
        chart_->toPainter(&painter, chart_->width(), chart_->height());
        // The generator completes the SVG when painting ends, so this has to come before the
        // buffer is read.
        painter.end();
    }
    WriteOrReport(path, buffer.data());
}

}  // namespace ventaro
