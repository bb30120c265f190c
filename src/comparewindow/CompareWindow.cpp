/*
 * Lays the project's pinned scenarios side by side in a table and a chart, and lets the user open,
 * rename or remove the selected one. Control comes in through the host's change signal: the
 * document's pins are compared with the copy last shown, and a difference leads to a fresh
 * calculation that refills the table, the notice, the chart and the state of the buttons. A
 * column's index is its pin's index in the document, and the three buttons act through that index.
 * They leave the table alone and hand their work to the host; the table is redrawn when the host
 * signals.
 */
#include "CompareWindow.h"

#include <QAccessible>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QResizeEvent>
#include <QScreen>
#include <QSplitter>
#include <QTableWidget>
#include <QVBoxLayout>

#include <qcustomplot.h>

#include <algorithm>

#include "BrokenLines.h"
#include "Comparison.h"
#include "FinanceComparison.h"
#include "NameQuestion.h"
#include "ProjectHost.h"
#include "accessibility/ScreenReaderEvents.h"
#include "keyboard/CloseKeys.h"

namespace ventaro {
namespace {

const QColor kDiffers(255, 230, 140);

// More lines than this and neither the lines nor the legend can be told apart.
constexpr std::size_t kChartedPins = 20;

// Told apart by their dashes as well, so that a print in black and white keeps them apart.
QPen CasePen(std::size_t index)
{
    static const QColor colours[] = {QColor(0, 0, 255),   QColor(200, 0, 0),   QColor(0, 130, 0),
                                     QColor(150, 0, 150), QColor(0, 0, 0),     QColor(210, 110, 0),
                                     QColor(0, 140, 160), QColor(120, 80, 40)};
    static const Qt::PenStyle dashes[] = {Qt::SolidLine, Qt::DashLine, Qt::DotLine, Qt::DashDotLine,
                                          Qt::DashDotDotLine};
    QPen pen(colours[index % std::size(colours)], 2);
    // Counting from 0, pin 8 comes back to the first colour, blue, but with dash (1 + 8) % 5 = 4,
    // where pin 0 has dash 0; pin 16 is blue again with (2 + 16) % 5 = 3. No two of the twenty
    // charted pins share both colour and dash.
    pen.setStyle(dashes[(index / std::size(colours) + index) % std::size(dashes)]);
    return pen;
}

// Appends its rows below those already there, so successive calls stack their blocks. The table
// must have its columns beforehand, since texts[c] goes into column c. The differs flags are read
// only when marked is set, and must then be as many as the texts.
void AddRows(QTableWidget& table, const std::vector<ComparedRow>& rows, const QString& first, bool marked)
{
    for (const ComparedRow& row : rows) {
        const int at = table.rowCount();
        table.insertRow(at);
        table.setVerticalHeaderItem(at, new QTableWidgetItem(QString::fromStdString(row.label)));
        for (std::size_t c = 0; c < row.texts.size(); ++c) {
            // A narrow column wraps its words: a rate keeps its "%" on its own line.
            auto* cell = new QTableWidgetItem(QString::fromStdString(row.texts[c]).replace(" %", QStringLiteral("\u00A0%")));
            cell->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
            if (marked && row.differs[c]) {
                cell->setBackground(kDiffers);
                // The background is light whatever the theme, so the text is fixed to black with
                // it: a dark theme's light text could not be read there.
                cell->setForeground(QColor(Qt::black));
                QFont bold = cell->font();
                bold.setBold(true);
                cell->setFont(bold);
                const QString words = QObject::tr("differs from %1").arg(first);
                cell->setData(Qt::AccessibleDescriptionRole, words);
                cell->setToolTip(words);
            }
            table.setItem(at, static_cast<int>(c), cell);
        }
    }
}

}  // namespace

// The widgets must exist before signals are connected to them and before follow fills them. follow
// is called once by hand, as pins already in the document would otherwise stay unseen until the
// next change.
CompareWindow::CompareWindow(ProjectHost& host, QWidget* parent) : QWidget(parent, Qt::Window), host_(host)
{
    setObjectName("CompareWindow");
    setWindowTitle(tr("Compare scenarios"));
    createUi();
    createConnections();
    follow();
}

void CompareWindow::createUi()
{
    auto* layout = new QVBoxLayout(this);
    notice_ = new QLabel(this);
    notice_->setObjectName("compareNotice");
    notice_->setWordWrap(true);
    layout->addWidget(notice_);

    auto* buttons = new QHBoxLayout;
    open_ = new QPushButton(tr("&Open as project"), this);
    open_->setObjectName("openCaseButton");
    rename_ = new QPushButton(tr("Re&name…"), this);
    rename_->setObjectName("renameCaseButton");
    remove_ = new QPushButton(tr("Re&move"), this);
    remove_->setObjectName("removeCaseButton");
    for (QPushButton* button : {open_, rename_, remove_}) buttons->addWidget(button);
    buttons->addStretch();
    layout->addLayout(buttons);

    auto* splitter = new QSplitter(Qt::Vertical, this);
    table_ = new QTableWidget(splitter);
    table_->setObjectName("comparisonTable");
    table_->setAccessibleName(tr("Pinned scenarios compared"));
    // With the single selection below, what is selected is one whole column, that is one case,
    // which is what selectedCase relies on.
    table_->setSelectionBehavior(QAbstractItemView::SelectColumns);
    table_->setSelectionMode(QAbstractItemView::SingleSelection);
    table_->setTabKeyNavigation(false);  // one stop of the Tab chain; the arrows move within it
    table_->horizontalHeader()->setDefaultSectionSize(130);
    table_->setWordWrap(true);
    auto* chartPart = new QWidget(splitter);
    auto* chartLayout = new QVBoxLayout(chartPart);
    chartLayout->setContentsMargins(0, 0, 0, 0);
    chartNote_ = new QLabel(chartPart);
    chartNote_->setObjectName("chartNote");
    chartNote_->setWordWrap(true);
    chartNote_->hide();
    chart_ = new QCustomPlot(chartPart);
    chartLayout->addWidget(chartNote_);
    chartLayout->addWidget(chart_, 1);
    chart_->setObjectName("cumulativeChart");
    chart_->setAccessibleName(tr("Cumulative cash flow of the pinned scenarios"));
    chart_->setMinimumHeight(220);
    chart_->xAxis->setLabel(tr("Year"));
    chart_->yAxis->setLabel(tr("Cumulative cash flow (M USD)"));
    // The title set above is a single line. The filter tells this window of the chart's resizes,
    // so that fitAxisTitle can break the title to suit.
    chart_->installEventFilter(this);
    chart_->legend->setVisible(true);
    // In rows of four, so that twenty names stay within the chart at 1024 x 600.
    chart_->legend->setFillOrder(QCPLayoutGrid::foColumnsFirst);
    chart_->legend->setWrap(4);
    chart_->axisRect()->insetLayout()->setInsetAlignment(0, Qt::AlignBottom | Qt::AlignRight);  // the flows end high
    splitter->setStretchFactor(0, 3);
    splitter->setStretchFactor(1, 2);
    layout->addWidget(splitter, 1);
    // Its designed size, within the screen it opens on: every part stays reachable at 1024 x 600.
    const QSize designed(900, 700);
    // Width and height are limited each on its own: with 1024 x 600 available the window becomes
    // 900 x 560. Without a screen the designed size stands.
    const QScreen* screen = this->screen();
    resize(screen ? designed.boundedTo(screen->availableGeometry().size() - QSize(0, 40)) : designed);
}

void CompareWindow::createConnections()
{
    connect(&host_, &ProjectHost::documentChanged, this, &CompareWindow::follow);
    connect(table_, &QTableWidget::itemSelectionChanged, this, &CompareWindow::updateButtons);
    connect(open_, &QPushButton::clicked, this, &CompareWindow::openSelected);
    connect(rename_, &QPushButton::clicked, this, &CompareWindow::renameSelected);
    connect(remove_, &QPushButton::clicked, this, &CompareWindow::removeSelected);
    CloseOnEscapeAndCtrlW(*this);
}

// Every change of an input tells the document changed; the pins are recomputed only when they did.
void CompareWindow::follow()
{
    const ProjectDocument document = host_.document();
    // A table without columns is always filled: in a new window on a project without pins, shown_
    // already equals the document's empty list, yet the notice and the chart's description still
    // have to be set.
    if (table_->columnCount() > 0 && document.scenarios == shown_) return;
    shown_ = document.scenarios;
    showPins(shown_);
}

void CompareWindow::showPins(const std::vector<PinnedScenario>& pins)
{
    // Read before the table is cleared, which drops the selection.
    const int selected = selectedCase();
    const std::vector<PinnedCase> cases = RunPinnedCases(pins);
    table_->clear();
    // clear() takes the items and headers but keeps the row count, and AddRows appends, so the old
    // rows would stay as blank ones above the new. The columns are set before any row is added, so
    // that each cell has its place.
    table_->setRowCount(0);
    table_->setColumnCount(static_cast<int>(pins.size()));
    QStringList names;
    for (const PinnedScenario& pin : pins) names << QString::fromStdString(pin.name);
    table_->setHorizontalHeaderLabels(names);
    // value(0) gives an empty string when there are no pins, where indexing would be out of range.
    const QString first = names.value(0);
    AddRows(*table_, InputRows(pins), first, true);
    AddRows(*table_, MetricRows(cases), first, false);
    AddRows(*table_, FinanceRows(cases), first, false);
    table_->resizeRowsToContents();
    // The position is kept, not the pin: when column 1 of three is removed, the former column 2 is
    // selected in its place; when the last column is removed, nothing is.
    if (selected >= 0 && selected < table_->columnCount()) table_->selectColumn(selected);

    // The pin's name is filled in after the count, so a "%1" typed into a name is not taken for
    // the count's place.
    notice_->setText(pins.empty() ? tr("No scenario is pinned. \"Pin scenario\" (Ctrl+D) keeps the current "
                                       "inputs under a name.")
                                  : tr("Pinned scenarios: %1. Inputs that differ from \"%2\" are marked.")
                                        .arg(pins.size())
                                        .arg(first));
    QAccessibleEvent changed(notice_, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&changed);
    showChart(cases);
    updateButtons();
}

void CompareWindow::showChart(const std::vector<PinnedCase>& cases)
{
    chart_->clearGraphs();
    const std::size_t charted = std::min(cases.size(), kChartedPins);
    chartNote_->setVisible(charted < cases.size());
    if (charted < cases.size())
        chartNote_->setText(tr("The chart shows the first %1 of the %2 pinned scenarios; the table shows them all.")
                                .arg(charted)
                                .arg(cases.size()));
    // What the curves show, in words for a screen reader: where each ends and how low it goes.
    QStringList described;
    for (std::size_t i = 0; i < charted; ++i) {
        const std::vector<double> flow = CumulativeFlow(cases[i].result);
        QCPGraph* graph = chart_->addGraph();
        graph->setPen(CasePen(i));
        QString name = QString::fromStdString(cases[i].name);
        // A case without a flow still gets its graph, without points, so the legend names it and
        // the pens keep to the pins' order. The same test further down keeps back() and
        // min_element away from an empty flow.
        if (flow.empty()) name += tr(" (not calculated)");
        graph->setName(name);
        // The flow is indexed from 0 and the axis counts from 1: three entries are drawn at 1, 2
        // and 3, and the description says that the curve ends in year 3.
        for (std::size_t year = 0; year < flow.size(); ++year)
            graph->addData(static_cast<double>(year + 1), flow[year]);
        described << (flow.empty() ? name
                                   : tr("%1 ends at %2 in year %3, lowest %4")
                                         .arg(name, QString::number(flow.back(), 'f', 2))
                                         .arg(flow.size())
                                         .arg(*std::min_element(flow.begin(), flow.end()), 0, 'f', 2));
    }
    // New graphs leave the axes at their old ranges, so these are fitted to the curves before
    // drawing.
    chart_->rescaleAxes();
    chart_->replot();
    chart_->setAccessibleDescription(
        described.isEmpty() ? tr("No scenario is pinned.")
                            : tr("Cumulative cash flow in M USD by year from the start of construction: %1.")
                                  .arg(described.join("; ")) +
                                  (charted < cases.size() ? ' ' + chartNote_->text() : QString()));
    QAccessibleEvent changed(chart_, QAccessible::DescriptionChanged);
    Tell(changed);
}

// The title runs up the axis: on as many lines as the axis's height needs in the font in use.
void CompareWindow::fitAxisTitle(int chartHeight)
{
    // The title is turned on its side, so the width it may take is the height of the plot area: a
    // chart 300 high with margins of 10 and 40 leaves 250.
    const QMargins margins = chart_->axisRect()->margins();
    const QString title = BrokenToWidth(tr("Cumulative cash flow (M USD)"), chart_->yAxis->labelFont(),
                                        chartHeight - margins.top() - margins.bottom());
    // Most small resizes leave the line breaks as they are, and then no replot is needed.
    if (chart_->yAxis->label() == title) return;
    chart_->yAxis->setLabel(title);
    // Queued, because the filter runs before the chart has handled its own resize; drawing at once
    // would still use the old size.
    chart_->replot(QCustomPlot::rpQueuedReplot);
}

bool CompareWindow::eventFilter(QObject* watched, QEvent* event)
{
    // The new height comes from the event, as the chart has not yet taken it in. The event is then
    // passed on, so the chart still lays itself out.
    if (watched == chart_ && event->type() == QEvent::Resize)
        fitAxisTitle(static_cast<QResizeEvent*>(event)->size().height());
    return QWidget::eventFilter(watched, event);
}

// The selected pin's index, or -1 when nothing is selected. Callers must test for -1 before
// turning it into an unsigned index.
int CompareWindow::selectedCase() const
{
    const QList<QTableWidgetSelectionRange> ranges = table_->selectedRanges();
    return ranges.isEmpty() ? -1 : ranges.front().leftColumn();
}

void CompareWindow::updateButtons()
{
    const bool chosen = selectedCase() >= 0;
    for (QPushButton* button : {open_, rename_, remove_}) button->setEnabled(chosen);
}

void CompareWindow::openSelected()
{
    const int pin = selectedCase();
    if (pin < 0) return;
    // The case is taken from the host's present document rather than from shown_, which holds only
    // the pins and not the rest of the project.
    host_.openCase(CaseAsProject(host_.document(), static_cast<std::size_t>(pin)));
}

void CompareWindow::renameSelected()
{
    const int pin = selectedCase();
    if (pin < 0) return;
    const QString current = QString::fromStdString(shown_.at(static_cast<std::size_t>(pin)).name);
    // No name means the user cancelled, and the document is then left untouched.
    const std::optional<QString> name = AskName(*this, tr("Rename scenario"), current);
    if (!name) return;
    // The pin is found by position, so two pins of the same name are not confused. The name is
    // captured by reference and lives only until this method returns, so the change has to be
    // applied within the call.
    host_.amendDocument([pin, &name](ProjectDocument& document) {
        document.scenarios.at(static_cast<std::size_t>(pin)).name = name->toStdString();
    });
}

void CompareWindow::removeSelected()
{
    const int pin = selectedCase();
    if (pin < 0) return;
    // Later pins move down one index. Removing the first makes the next one the case that the
    // inputs are compared with.
    host_.amendDocument([pin](ProjectDocument& document) { document.scenarios.erase(document.scenarios.begin() + pin); });
}

}  // namespace ventaro
