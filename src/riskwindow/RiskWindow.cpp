#include "RiskWindow.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QScreen>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QUnhandledException>
#include <QtConcurrent/QtConcurrent>

#include <algorithm>
#include <exception>
#include <utility>

#include "AtomicFileWriter.h"
#include "CalcError.h"
#include "DistributionPlot.h"
#include "DrawsCsv.h"
#include "ErrorReport.h"
#include "NamedComboBox.h"
#include "WholeComboText.h"
#include "RiskPlotting.h"
#include "ShownOutcome.h"
#include "TornadoPlot.h"
#include "files/FileDialogs.h"
#include "files/ResultsOut.h"
#include "files/UserSettings.h"
#include "keyboard/CloseKeys.h"
#include "ui_RiskWindow.h"

namespace ventaro {
namespace {

// A run that ends sooner shows no progress bar at all, so short runs do not flicker.
constexpr int kProgressDelayMs = 200;
// A window being resized lays its charts out again once it pauses.
constexpr int kRelayoutDelayMs = 60;

constexpr const char* kGeometryKey = "riskWindow/geometry";
constexpr const char* kSplitterKey = "riskWindow/splitter";

const QString kChartNote = QStringLiteral("Press Run to draw the chart.");

enum ResultRow { kP10, kP50, kP90, kMean, kHurdle, kNpvAtHurdle, kNoFigure, kFailed };

// The metric box's entries: the three every run keeps, the steam-field schedule's two where the
// project asks for that schedule, the finance view's two where the project uses it.
std::vector<Metric> OfferedMetrics(const ProjectDocument& document)
{
    std::vector<Metric> offered{Metric::RateOfReturn, Metric::Npv, Metric::BreakEvenPrice};
    if (KeepsScheduleOutcomes(document)) offered.insert(offered.end(), {Metric::ScheduleNpv, Metric::ScheduleBreakEvenPrice});
    if (KeepsFinanceOutcomes(document)) offered.insert(offered.end(), {Metric::EquityRate, Metric::MinDSCR});
    return offered;
}

const char* MetricItem(Metric metric)
{
    switch (metric) {
        case Metric::RateOfReturn:
            return "Rate of return";
        case Metric::Npv:
            return "NPV";
        case Metric::BreakEvenPrice:
            return "Break-even price";
        case Metric::ScheduleNpv:
            return "NPV on the steam-field schedule";
        case Metric::ScheduleBreakEvenPrice:
            return "Break-even price on the steam-field schedule";
        case Metric::EquityRate:
            return "Equity rate of return, real (finance view)";
        case Metric::MinDSCR:
            break;
    }
    return "Minimum DSCR (finance view)";
}

const QString kUniformNote = QStringLiteral(
    "q0, D and s are drawn into each draw's steam-field inputs and exported with the draws; the figures "
    "here are those of the project's cash flow, which the steam field does not change.");
const QString kScheduleNote = QStringLiteral(
    "q0, D and s are drawn into each draw's steam-field inputs and exported with the draws; they change "
    "the figures on the steam-field schedule (its NPV and break-even price), not those of the project's "
    "cash flow.");

bool Keeps(const RiskReport& report, Outcome outcome)
{
    const std::vector<Outcome> kept = KeptOutcomes(report.plan.document);
    return std::find(kept.begin(), kept.end(), outcome) != kept.end();
}

// The report, or the failure that ended the run rethrown as itself (QtConcurrent wraps exceptions
// that are not its own).
RiskReport TakeReport(QFuture<RiskReport> future)
{
    try {
        return future.takeResult();
    } catch (const QUnhandledException& error) {
        if (error.exception()) std::rethrow_exception(error.exception());
        throw;
    }
}

}  // namespace

RiskWindow::RiskWindow(DocumentSource source, QWidget* parent)
    : QWidget(parent, Qt::Window), ui(std::make_unique<Ui::RiskWindow>()), source_(std::move(source))
{
    KeepComboBoxNamesWithin(*this);
    ui->setupUi(this);
    SetUpControls();
    ConnectControls();
    ShowNothing(QStringLiteral("Press Run to analyse the project as the main window shows it."), kChartNote);
    RestoreLayout();
    // Where Return runs the analysis, as it does from every input.
    ui->runButton->setFocus();
}

RiskWindow::~RiskWindow()
{
    if (isVisible()) SaveLayout();
    // The worker reads nothing of the window, but its result would reach a watcher that is gone.
    watcher_.disconnect();
    exportWatcher_.disconnect();
    if (IsRunning()) {
        watcher_.cancel();
        watcher_.waitForFinished();
    }
    // The export holds its own share of the report; the file is left complete or untouched.
    if (exportWatcher_.isRunning()) exportWatcher_.waitForFinished();
}

std::array<RiskWindow::InputControls, kRiskInputCount> RiskWindow::InputRows() const
{
    return {{{ui->varyInvestment, ui->shapeInvestment},
             {ui->varyOmCost, ui->shapeOmCost},
             {ui->varyElecPrice, ui->shapeElecPrice},
             {ui->varyMakeUpCost, ui->shapeMakeUpCost},
             {ui->varyCapacityFactor, ui->shapeCapacityFactor},
             {ui->varyWellOutput, ui->shapeWellOutput},
             {ui->varyDeclineRate, ui->shapeDeclineRate},
             {ui->varySuccessRate, ui->shapeSuccessRate}}};
}

std::array<RiskWindow::RangeControls, 4> RiskWindow::RangeRows() const
{
    return {{{RiskInput::CapacityFactor, ui->capacityFactorLow, ui->capacityFactorHigh},
             {RiskInput::WellOutput, ui->wellOutputLow, ui->wellOutputHigh},
             {RiskInput::DeclineRate, ui->declineRateLow, ui->declineRateHigh},
             {RiskInput::SuccessRate, ui->successRateLow, ui->successRateHigh}}};
}

QCheckBox* RiskWindow::VaryBox(RiskInput input) const { return InputRows()[static_cast<size_t>(input)].vary; }

void RiskWindow::FollowProject()
{
    const ProjectDocument document = source_();
    FollowWellOutput(document);
    FollowDiscountRate(document);
    OfferOutcomes(document);
}

// Until its row is ticked, q0's range follows the project's q0.
void RiskWindow::FollowWellOutput(const ProjectDocument& document)
{
    if (ui->varyWellOutput->isChecked()) return;
    const FigureRange range = WellOutputRange(document);
    ui->wellOutputLow->setText(QString::fromStdString(range.low));
    ui->wellOutputHigh->setText(QString::fromStdString(range.high));
}

// Until the user types another, the hurdle is the project's discount rate, which the Value page and
// the sweep measure against; the line under it says which it is.
void RiskWindow::FollowDiscountRate(const ProjectDocument& document)
{
    if (!hurdleTyped_) {
        try {
            const QSignalBlocker typing(ui->hurdleBox);
            ui->hurdleBox->setValue(ProjectHurdle(document) * 100);
        } catch (const CalcError&) {
            // A rate that is no number leaves the hurdle as it was; running reports the rate.
        }
    }
    const double hurdle = Hurdle(document);
    QString source = IsProjectHurdle(hurdle, document) ? tr("the discount rate") : tr("typed");
    if (hurdleTyped_ && !IsProjectHurdle(hurdle, document))
        source = tr("typed; the discount rate is %1").arg(QString::fromStdString(document.discountRate));
    ui->hurdleSource->setText(source);
    ui->hurdleBox->setAccessibleDescription(source);
}

// The discount rate itself while the hurdle follows it, as the box shows it only to two decimals.
double RiskWindow::Hurdle(const ProjectDocument& document) const
{
    if (!hurdleTyped_) {
        try {
            return ProjectHurdle(document);
        } catch (const CalcError&) {
        }
    }
    return ui->hurdleBox->value() / 100;
}

void RiskWindow::OfferOutcomes(const ProjectDocument& document)
{
    const bool schedule = KeepsScheduleOutcomes(document);
    ui->steamFieldNote->setText(schedule ? kScheduleNote : kUniformNote);
    // Entries change at the end only, as far as the offer differs, so the one shown stays where
    // it can.
    const std::vector<Metric> offered = OfferedMetrics(document);
    std::size_t same = 0;
    while (same < offered.size() && same < offered_.size() && offered[same] == offered_[same]) ++same;
    QComboBox& box = *ui->metricBox;
    offered_.resize(same);
    while (static_cast<std::size_t>(box.count()) > same) box.removeItem(box.count() - 1);
    for (std::size_t i = same; i < offered.size(); ++i) {
        offered_.push_back(offered[i]);
        box.addItem(MetricItem(offered[i]));
    }
}

void RiskWindow::SetUpControls()
{
    const std::array<InputControls, kRiskInputCount> rows = InputRows();
    for (int i = 0; i < kRiskInputCount; ++i) {
        rows[i].shape->addItems({"Triangular", "Uniform"});
        rows[i].shape->setAccessibleName(QString("%1: distribution").arg(RiskInputLabel(kRiskInputs[i])));
    }
    const RiskVariations defaults;
    for (const auto& [input, low, high] : RangeRows()) {
        const FigureRange& range = *OwnRange(defaults, input);
        low->setText(QString::fromStdString(range.low));
        high->setText(QString::fromStdString(range.high));
        low->setAccessibleName(QString("%1 from").arg(RiskInputLabel(input)));
        high->setAccessibleName(QString("%1 to").arg(RiskInputLabel(input)));
    }
    FollowProject();
    ui->metricBox->setAccessibleName("Metric shown");
    KeepCurrentTextWhole(*ui->metricBox);
    ui->drawsBox->setAccessibleName("Draws");
    ui->seedBox->setAccessibleName("Seed");
    ui->hurdleBox->setAccessibleName("Hurdle rate");
    ui->progressBar->setAccessibleName("Progress of the run");
    ui->resultsTable->setAccessibleName("Results");
    ui->resultsTable->setAccessibleDescription(
        "Percentiles of the drawn figures of the metric shown (P10: one draw in ten falls at or below), their "
        "mean, the share of all draws reaching the hurdle, the share whose NPV at the hurdle rate is 0 or "
        "more, and the draws without a figure and failed");
    // Unnamed, the status line is read as its text, and announced when it changes.
    ui->statusLabel->setAccessibleDescription("Outcome of the run");
    ui->tornadoChart->setAccessibleName("Tornado chart");
    ui->distributionChart->setAccessibleName("Distribution chart");
    // Of one line whether it names a metric or nothing, so nothing below it moves as a run starts.
    ui->resultsCaption->setFixedHeight(fontMetrics().height());
    ui->resultsTable->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    ui->resultsTable->setToolTip(
        "P10, P50, P90: the figures that 10, 50 and 90 % of the draws with a figure fall at or below, "
        "interpolated between the closest draws");
    for (int row = 0; row < ui->resultsTable->rowCount(); ++row)
        for (int column = 0; column < ui->resultsTable->columnCount(); ++column)
            ui->resultsTable->setItem(row, column, new QTableWidgetItem);
    ui->resultsTable->verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 8);
    // Measured as they will be drawn: an unpolished header gauges its sections in the wrong font.
    ui->resultsTable->horizontalHeader()->ensurePolished();
    ui->resultsTable->verticalHeader()->ensurePolished();
    ui->resultsTable->setFixedHeight(ui->resultsTable->verticalHeader()->length() +
                                     ui->resultsTable->horizontalHeader()->sizeHint().height() + 2);
    // Never narrower than its headers and figures, so it needs no scroll bars; the columns share
    // the width equally, so each gets the widest one's.
    int column = fontMetrics().horizontalAdvance(QStringLiteral("-100.00 %  "));
    for (int c = 0; c < ui->resultsTable->columnCount(); ++c)
        column = std::max(column, ui->resultsTable->horizontalHeader()->sectionSizeHint(c) +
                                      fontMetrics().averageCharWidth());  // the style's own margins
    ui->resultsTable->setMinimumWidth(ui->resultsTable->verticalHeader()->sizeHint().width() +
                                      column * ui->resultsTable->columnCount() + 2 * ui->resultsTable->frameWidth());
    ui->resultsTable->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    ui->resultsTable->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    for (QCustomPlot* plot : {ui->tornadoChart, ui->distributionChart}) plot->setMinimumSize(420, 320);
    // The settings scroll up and down only: their column is as wide as they need.
    ui->settingsScroll->setMinimumWidth(ui->settingsPane->minimumSizeHint().width() +
                                        ui->settingsScroll->verticalScrollBar()->sizeHint().width());
    ui->splitter->setStretchFactor(1, 1);
    // Return presses the button that has the focus; from any other control it runs.
    for (QPushButton* button : {ui->cancelButton, ui->exportDrawsButton, ui->saveChartButton})
        button->setAutoDefault(true);
    for (const auto& [check, combo] : rows) combo->setEnabled(check->isChecked());
    for (const auto& [input, low, high] : RangeRows()) {
        low->setEnabled(VaryBox(input)->isChecked());
        high->setEnabled(VaryBox(input)->isChecked());
    }
}

void RiskWindow::ConnectControls()
{
    for (const auto& [check, combo] : InputRows())
        connect(check, &QCheckBox::toggled, combo, &QWidget::setEnabled);
    for (const auto& [input, low, high] : RangeRows()) {
        connect(VaryBox(input), &QCheckBox::toggled, low, &QWidget::setEnabled);
        connect(VaryBox(input), &QCheckBox::toggled, high, &QWidget::setEnabled);
    }
    connect(ui->runButton, &QPushButton::clicked, this, &RiskWindow::Run);
    connect(ui->cancelButton, &QPushButton::clicked, this, &RiskWindow::Cancel);
    connect(ui->exportDrawsButton, &QPushButton::clicked, this,
            [this] { RunGuarded([this] { ExportDraws(); }); });
    connect(ui->saveChartButton, &QPushButton::clicked, this,
            [this] { RunGuarded([this] { SaveChartImage(); }); });
    connect(ui->projectRate, &QRadioButton::toggled, this, [this] { RunGuarded([this] { ShowCharts(); }); });
    connect(ui->metricBox, &QComboBox::currentIndexChanged, this, [this] {
        // The break-even prices and the schedule's NPV are the project flow's only.
        const bool flows = HasExplorationFigure(ShownMetric());
        ui->projectRate->setEnabled(flows);
        ui->explorationRate->setEnabled(flows);
        RunGuarded([this] {
            ShowTable();
            ShowCharts();
        });
    });
    connect(&watcher_, &QFutureWatcherBase::finished, this, &RiskWindow::Finish);
    connect(&exportWatcher_, &QFutureWatcherBase::finished, this, &RiskWindow::FinishExport);
    connect(&watcher_, &QFutureWatcherBase::progressRangeChanged, ui->progressBar, &QProgressBar::setRange);
    connect(&watcher_, &QFutureWatcherBase::progressValueChanged, ui->progressBar, &QProgressBar::setValue);
    progressDelay_.setSingleShot(true);
    progressDelay_.setInterval(kProgressDelayMs);
    // The progress bar takes the status line's place, which says "Running…" meanwhile, so nothing
    // moves when it shows.
    connect(&progressDelay_, &QTimer::timeout, this, [this] {
        ui->statusStack->setCurrentWidget(IsRunning() ? static_cast<QWidget*>(ui->progressBar) : ui->statusLabel);
    });
    CloseOnEscapeAndCtrlW(*this);
    connect(ui->hurdleBox, &QDoubleSpinBox::valueChanged, this, [this] {
        hurdleTyped_ = true;
        FollowDiscountRate(source_());
    });
    relayout_.setSingleShot(true);
    relayout_.setInterval(kRelayoutDelayMs);
    connect(&relayout_, &QTimer::timeout, this, [this] { RunGuarded([this] { ShowCharts(); }); });
    for (QCustomPlot* plot : {ui->tornadoChart, ui->distributionChart}) plot->installEventFilter(this);
}

bool RiskWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Resize && report_) relayout_.start();
    return QWidget::eventFilter(watched, event);
}

void RiskWindow::RestoreLayout()
{
    const QSettings settings = UserSettings();
    if (!restoreGeometry(settings.value(kGeometryKey).toByteArray())) {
        // Its designed size where the screen has room for it and its frame, else the screen's.
        if (const QScreen* screen = this->screen())
            resize(size().boundedTo(screen->availableSize() - QSize(16, 48)).expandedTo(minimumSizeHint()));
    }
    // First opened, the controls have the width they ask for, the charts the rest.
    if (!ui->splitter->restoreState(settings.value(kSplitterKey).toByteArray())) {
        const int controls = std::max(ui->controlsPane->sizeHint().width(),
                                      ui->settingsPane->sizeHint().width() +
                                          ui->settingsScroll->verticalScrollBar()->sizeHint().width());
        ui->splitter->setSizes({controls, std::max(1, width() - controls)});  // shared out in this ratio
    }
}

void RiskWindow::SaveLayout() const
{
    QSettings settings = UserSettings();
    settings.setValue(kGeometryKey, saveGeometry());
    settings.setValue(kSplitterKey, ui->splitter->saveState());
}

void RiskWindow::SetProjectName(NameSource name) { name_ = std::move(name); }

void RiskWindow::ProjectChanged()
{
    FollowProject();
    if (!report_) return;
    const bool stale = source_() != report_->plan.document;
    if (stale == stale_) return;
    stale_ = stale;
    const QVariant greyed = palette().brush(QPalette::Disabled, QPalette::Text);
    for (int row = 0; row < ui->resultsTable->rowCount(); ++row)
        for (int column = 0; column < ui->resultsTable->columnCount(); ++column)
            ui->resultsTable->item(row, column)->setData(Qt::ForegroundRole, stale ? greyed : QVariant());
    ShowRunStatus();
}

RiskVariations RiskWindow::Variations() const
{
    const std::array<InputControls, kRiskInputCount> rows = InputRows();
    RiskVariations variations;
    for (int i = 0; i < kRiskInputCount; ++i) {
        const auto [check, combo] = rows[i];
        variations.shapes[i] = !check->isChecked()          ? Shape::Held
                               : combo->currentIndex() == 0 ? Shape::Triangular
                                                            : Shape::Uniform;
    }
    for (const auto& [input, low, high] : RangeRows())
        *OwnRange(variations, input) = {low->text().toStdString(), high->text().toStdString()};
    return variations;
}

RateKind RiskWindow::ShownRate() const
{
    return ui->projectRate->isChecked() ? RateKind::Project : RateKind::Exploration;
}

Metric RiskWindow::ShownMetric() const
{
    const int index = ui->metricBox->currentIndex();
    return index >= 0 && static_cast<std::size_t>(index) < offered_.size() ? offered_[static_cast<std::size_t>(index)]
                                                                           : Metric::RateOfReturn;
}

// Until its end is shown, not only while the worker runs: a run just done is still being shown.
bool RiskWindow::IsRunning() const { return runUnderWay_; }

// Closing the window ends its run: nothing keeps the cores busy for a window that is gone.
void RiskWindow::closeEvent(QCloseEvent* event)
{
    Cancel();
    SaveLayout();
    QWidget::closeEvent(event);
}

// Keys the control in focus leaves unused: Return runs, from whichever input.
void RiskWindow::keyPressEvent(QKeyEvent* event)
{
    if ((event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
        switch (event->key()) {
            case Qt::Key_Return:
            case Qt::Key_Enter:
                Run();
                return;
            default:
                break;
        }
    }
    QWidget::keyPressEvent(event);
}

void RiskWindow::Run()
{
    if (!IsRunning()) RunGuarded([this] { Start(); });
}

void RiskWindow::Cancel()
{
    if (!IsRunning()) return;
    cancelRequested_ = true;
    watcher_.cancel();
}

// The inputs are read and checked here, on the window's thread, so a text that is no number is
// reported before anything runs; the worker gets its own copy of everything it reads.
void RiskWindow::Start()
{
    DrawPlan plan = MakeDrawPlan(source_(), Variations(), static_cast<uint64_t>(ui->seedBox->value()),
                                 ui->drawsBox->value());
    const double hurdle = Hurdle(plan.document);
    reportName_ = name_ ? name_() : QString();
    ShowNothing(QStringLiteral("Running…"), QStringLiteral("Running…"));
    cancelRequested_ = false;
    clock_.start();
    SetRunning(true);
    runUnderWay_ = true;
    watcher_.setFuture(QtConcurrent::run([plan = std::move(plan), hurdle](QPromise<RiskReport>& promise) {
        promise.setProgressRange(0, static_cast<int>(plan.count));
        RunControl control;
        control.cancelled = [&promise] { return promise.isCanceled(); };
        control.progress = [&promise](int64_t done, int64_t) {
            promise.setProgressValue(static_cast<int>(done));
        };
        std::optional<RiskReport> report = RunRiskAnalysis(plan, hurdle, control);
        if (report) promise.addResult(std::move(*report));
    }));
}

void RiskWindow::Finish()
{
    // Qt 6.4's watcher can tell a run's end twice under load; the second would find no result.
    if (!runUnderWay_) return;
    runUnderWay_ = false;
    SetRunning(false);
    if (cancelRequested_) {
        ShowNothing(QStringLiteral("Cancelled; nothing is shown of the run."), kChartNote);
    } else {
        // A run that failed as a whole (out of memory) is reported and shows nothing.
        ShowNothing(QString(), kChartNote);
        RunGuarded([this] {
            report_ = std::make_shared<const RiskReport>(TakeReport(watcher_.future()));
            ShowReport();
            ProjectChanged();  // it may have changed during the run
            emit RunSummarised(SummaryOf(*report_));
        });
    }
    emit RunFinished();
}

void RiskWindow::SetRunning(bool running)
{
    // The button taking over is enabled first, so the keyboard focus can pass to it rather than
    // to whatever follows the one being disabled.
    QPushButton* next = running ? ui->cancelButton : ui->runButton;
    QPushButton* done = running ? ui->runButton : ui->cancelButton;
    next->setEnabled(true);
    if (done->hasFocus()) next->setFocus();
    done->setEnabled(false);
    ui->progressBar->setValue(0);
    if (running)
        progressDelay_.start();
    else
        progressDelay_.stop();
    ui->statusStack->setCurrentWidget(ui->statusLabel);
}

void RiskWindow::ShowNothing(const QString& status, const QString& chartNote)
{
    report_.reset();
    stale_ = false;
    for (int row = 0; row < ui->resultsTable->rowCount(); ++row) {
        for (int column = 0; column < ui->resultsTable->columnCount(); ++column) {
            QTableWidgetItem* item = ui->resultsTable->item(row, column);
            item->setText(QString());
            item->setData(Qt::ForegroundRole, QVariant());
        }
    }
    ui->resultsCaption->clear();
    ui->resultsTable->setAccessibleName("Results");
    ShowPlotNote(*ui->tornadoChart, chartNote);
    ShowPlotNote(*ui->distributionChart, chartNote);
    ui->exportDrawsButton->setEnabled(false);
    ui->saveChartButton->setEnabled(false);
    SetStatus(status);
}

// The label, having no name of its own, is named by its text, and tells a screen reader of each
// change itself.
void RiskWindow::SetStatus(const QString& status) { ui->statusLabel->setText(status); }

void RiskWindow::ShowRunStatus()
{
    const QString project = reportName_.isEmpty() ? tr("the project") : reportName_;
    SetStatus(stale_ ? tr("Computed for %1 before the last change in the main window: Run again for "
                          "the project as it is now.\n%2")
                           .arg(project, runStatus_)
                     : runStatus_);
}

void RiskWindow::ShowTable()
{
    if (!report_) return;
    const RiskReport& report = *report_;
    const Metric metric = ShownMetric();
    for (int column = 0; column < 2; ++column) {
        const RateKind kind = column == 0 ? RateKind::Project : RateKind::Exploration;
        const ShownOutcome shown = ShowingOf(metric, kind, report);
        // The project flow's only metrics have no figure after exploration, nor has a run that
        // did not keep the outcome (the project asked for the schedule only after it).
        const bool none =
            (!HasExplorationFigure(metric) && kind == RateKind::Exploration) || !Keeps(report, shown.outcome);
        const RateStatistics& s = StatisticsOf(report, shown.outcome);
        const QString noFigure = QStringLiteral("n/a");
        const std::pair<ResultRow, QString> cells[] = {
            {kP10, none ? noFigure : OutcomeText(shown, s.p10)},
            {kP50, none ? noFigure : OutcomeText(shown, s.p50)},
            {kP90, none ? noFigure : OutcomeText(shown, s.p90)},
            {kMean, none ? noFigure : OutcomeText(shown, s.mean)},
            {kHurdle, none ? noFigure : PercentText(s.hurdleProbability)},
            {kNpvAtHurdle, PercentText(NpvAtHurdleProbability(report, kind))},
            {kNoFigure, none ? noFigure : CountText(s.noRate)},
            {kFailed, CountText(report.failed)}};
        for (const auto& [row, text] : cells) ui->resultsTable->item(row, column)->setText(text);
        if (column == 0) {
            ui->resultsCaption->setText(shown.name);
            ui->resultsTable->setAccessibleName("Results: " + shown.name);
            ui->resultsTable->verticalHeaderItem(kHurdle)->setText(shown.thresholdRow);
            ui->resultsTable->verticalHeaderItem(kNoFigure)->setText("Draws without " + shown.having);
        }
    }
}

void RiskWindow::ShowReport()
{
    const RiskReport& report = *report_;
    ShowTable();
    QStringList status{QString("%1 draws in %2 s, seed %3, hurdle %4, %5.")
                           .arg(CountText(report.plan.count))
                           .arg(clock_.elapsed() / 1000.0, 0, 'f', 2)
                           .arg(report.plan.seed)
                           .arg(PercentText(report.hurdle),
                                IsProjectHurdle(report.hurdle, report.plan.document) ? tr("the discount rate")
                                                                                     : tr("typed"))};
    for (const ErrorCount& error : report.errors)
        status << QString("%1 failed: %2").arg(CountText(error.count), QString::fromStdString(error.message));
    runStatus_ = status.join('\n');
    ShowRunStatus();
    ui->exportDrawsButton->setEnabled(!exportWatcher_.isRunning());
    ui->saveChartButton->setEnabled(true);
    ShowCharts();
}

void RiskWindow::ShowCharts()
{
    if (!report_) return;
    const ShownOutcome shown = ShowingOf(ShownMetric(), ShownRate(), *report_);
    if (!Keeps(*report_, shown.outcome)) {
        const bool finance = shown.outcome == Outcome::EquityRate || shown.outcome == Outcome::MinDSCR;
        const QString note = finance ? QStringLiteral("This run kept no finance figure: Run again.")
                                     : QStringLiteral("This run kept no figure on the steam-field schedule: Run again.");
        ShowPlotNote(*ui->tornadoChart, note);
        ShowPlotNote(*ui->distributionChart, note);
        return;
    }
    ShowTornado(*ui->tornadoChart, report_->tornado, shown);
    ShowDistribution(*ui->distributionChart, StatisticsOf(*report_, shown.outcome), report_->failed, shown);
}

// A million rows take seconds to write, so they are written off the window's thread.
void RiskWindow::ExportDraws()
{
    if (!report_ || exportWatcher_.isRunning()) return;
    const QString path = ChooseFile(
        *this, FileQuestion::ToSave(tr("Export draws"), "risk-draws.csv", tr("CSV files (*.csv)"), "csv"));
    if (path.isEmpty()) return;
    ui->exportDrawsButton->setEnabled(false);
    exportWatcher_.setFuture(QtConcurrent::run([report = report_, path] {
        AtomicFileWriter file(path);
        WriteDrawsCsv(*report, [&file](std::string_view piece) {
            return file.write(piece.data(), static_cast<qint64>(piece.size()));
        });
        const auto reason = file.commit();
        return reason ? CannotWrite(path, *reason) : QString();
    }));
}

void RiskWindow::FinishExport()
{
    ui->exportDrawsButton->setEnabled(report_ != nullptr);
    const QString failure = exportWatcher_.result();
    if (!failure.isEmpty()) ReportError(failure.toStdString());
    emit ExportFinished();
}

void RiskWindow::SaveChartImage()
{
    const bool tornado = ui->chartTabs->currentWidget() == ui->tornadoTab;
    ventaro::SaveChartImage(*this, tornado ? *ui->tornadoChart : *ui->distributionChart,
                            tornado ? "risk-tornado.png" : "risk-distribution.png");
}

}  // namespace ventaro
