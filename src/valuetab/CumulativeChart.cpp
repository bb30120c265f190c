/*
 * Plots the running totals of two cash flows, with a dashed mark where each pays back. What is
 * shown depends on flows_ and discounted_: showFlows, clearFlows and setDiscounted change one of
 * them and call draw, which brings the whole picture up to date. The title, the two graphs and the
 * zero line are made once in the constructor, while payback marks and labels are removed and made
 * anew on each drawing. A drawing ends in tell, which takes the accessible name from the title, so
 * the title has to be set before it.
 */
#include "CumulativeChart.h"

#include <QAccessible>

#include <algorithm>
#include <cmath>
#include <utility>

#include "MetricTexts.h"
#include "pages/PageChart.h"

namespace ventaro {
namespace {

const QColor kProjectColour(0, 0, 255);
const QColor kExplorationColour(204, 102, 0);
const QColor kZeroColour(96, 96, 96);

const char* const kProjectName = "Without new exploration";
const char* const kExplorationName = "With one exploration";

QString Years(double years) { return QString::fromStdString(YearsText(years)); }
QString Money(double musd) { return QString::fromStdString(MoneyText(musd)); }

// The plot owns the graph, so the returned pointer must not be deleted by the caller and lasts as
// long as the plot keeps the graph.
QCPGraph* AddLine(QCustomPlot& plot, const QColor& colour, const char* name)
{
    QCPGraph* graph = plot.addGraph();
    graph->setPen(QPen(colour, 1));
    graph->setName(QString::fromUtf8(name));
    return graph;
}

// Totals lie one year apart from firstYearAt on: with 1, three totals stand at 1, 2 and 3.
void SetLine(QCPGraph& graph, const std::vector<double>& totals, double firstYearAt)
{
    QVector<QCPGraphData> points;
    points.reserve(static_cast<int>(totals.size()));
    for (std::size_t i = 0; i < totals.size(); ++i)
        points.append({firstYearAt + static_cast<double>(i), totals[i]});
    // The flag says the points are already sorted by key, which holds because the position grows
    // by one with each point.
    graph.data()->set(points, true);
}

// Reads the last total, so the series must not be empty. The callers test only the project's plain
// totals, so the other series have to be filled whenever that one is.
QString FlowSentence(const char* name, const std::vector<double>& totals, double payback)
{
    QString text = QStringLiteral("%1 ends at %2 M USD").arg(QString::fromUtf8(name), Money(totals.back()));
    return text + (std::isnan(payback) ? QStringLiteral(" and does not pay back.")
                                       : QStringLiteral(" and pays back in %1 years.").arg(Years(payback)));
}

}  // namespace

CumulativeChart::CumulativeChart(QWidget* parent) : QCustomPlot(parent)
{
    MarkPageChart(*this);
    setInteractions(QCP::Interactions());
    // The new row pushes the axis rect down to make room for the title; the row inserted later for
    // the legend pushes it down once more, giving title, legend, plot from top to bottom.
    plotLayout()->insertRow(0);
    title_ = new QCPTextElement(this, QString(), QFont(font().family(), font().pointSize(), QFont::Bold));
    plotLayout()->addElement(0, 0, title_);
    project_ = AddLine(*this, kProjectColour, kProjectName);
    exploration_ = AddLine(*this, kExplorationColour, kExplorationName);
    // A straight line runs endlessly through its two points, so these two give a zero line across
    // any range of years.
    auto* zero = new QCPItemStraightLine(this);
    zero->point1->setCoords(0, 0);
    zero->point2->setCoords(1, 0);
    zero->setPen(QPen(kZeroColour, 1));
    yAxis->setLabel(QStringLiteral("M USD"));
    // The legend in a row of its own under the title: inside the plot it would cover a curve.
    legend->setVisible(true);
    legend->setFont(font());
    legend->setFillOrder(QCPLegend::foColumnsFirst);
    legend->setBorderPen(Qt::NoPen);
    legend->setMargins(QMargins(0, 0, 0, 0));
    plotLayout()->insertRow(1);
    // Adding the legend here also takes it out of the axis rect's inset layout, where QCustomPlot
    // puts it by default.
    plotLayout()->addElement(1, 0, legend);
    // A stretch this small next to the plot's keeps the legend's row at about the height it needs.
    plotLayout()->setRowStretchFactor(1, 0.001);
    plotLayout()->setRowSpacing(0);
    // Comes last because draw uses the title and both graphs, which must exist by then.
    clearFlows();
}

void CumulativeChart::showFlows(CumulativeFlows flows)
{
    flows_ = std::move(flows);
    draw();
}

// The choice between plain and discounted is kept, so the next flows appear in the same mode.
void CumulativeChart::clearFlows()
{
    flows_.reset();
    draw();
}

void CumulativeChart::setDiscounted(bool discounted)
{
    discounted_ = discounted;
    draw();
}

void CumulativeChart::draw()
{
    // Done before the test for flows, so that an emptied chart does not keep old payback marks.
    clearMarks();
    const QString what = discounted_ ? QStringLiteral("Discounted cumulative cash flow")
                                     : QStringLiteral("Cumulative cash flow");
    if (!flows_ || flows_->project.plain.empty()) {
        title_->setText(what);
        project_->data()->clear();
        exploration_->data()->clear();
        xAxis->setLabel(QString());
        // A queued replot waits for the event loop, so several changes in a row can share one
        // painting.
        replot(rpQueuedReplot);
        tell();
        return;
    }
    const CumulativeFlows& flows = *flows_;
    title_->setText(discounted_ ? QStringLiteral("%1 at %2 (M USD)").arg(what, flows.basis)
                                : what + " (M USD)");
    const FlowTotals& p = flows.project;
    const FlowTotals& e = flows.exploration;
    SetLine(*project_, discounted_ ? p.discounted : p.plain, flows.firstYearAt);
    SetLine(*exploration_, discounted_ ? e.discounted : e.plain, flows.firstYearAt);
    xAxis->setLabel(flows.discounting == Discounting::EndOfYear
                        ? QStringLiteral("Years from the start of construction")
                        : QStringLiteral("Years from the first year's flow"));
    // Fits the axes to the two graphs alone. The ranges must be final before markPayback runs,
    // since it picks the label's side from the x range.
    rescaleAxes();
    // Zero always in view, so the line and the marks have their place.
    const QCPRange range = yAxis->range();
    yAxis->setRange(std::min(range.lower, 0.0), std::max(range.upper, 0.0));
    // Widens about the centre, so the curves do not touch the frame: -100 to 50 becomes -107.5 to
    // 57.5.
    yAxis->scaleRange(1.1);
    // Starts the axis at 0 or lower, so a payback of 0 years still has its mark in view.
    xAxis->setRange(std::min(xAxis->range().lower, 0.0), xAxis->range().upper);
    markPayback(discounted_ ? p.discountedPayback : p.payback, kProjectColour, 0);
    markPayback(discounted_ ? e.discountedPayback : e.payback, kExplorationColour, 1);
    replot(rpQueuedReplot);
    tell();
}

// removeItem deletes the item, so both lists hold dangling pointers until they are cleared;
// nothing may use them in between.
void CumulativeChart::clearMarks()
{
    for (QCPItemStraightLine* mark : std::as_const(marks_)) removeItem(mark);
    for (QCPItemText* label : std::as_const(labels_)) removeItem(label);
    marks_.clear();
    labels_.clear();
}

// A flow that does not pay back has NaN here and gets no mark. The row, 0 or 1, only sets the
// label's height.
void CumulativeChart::markPayback(double years, const QColor& colour, int row)
{
    if (std::isnan(years)) return;
    auto* mark = new QCPItemStraightLine(this);
    mark->point1->setCoords(years, 0);
    mark->point2->setCoords(years, 1);
    mark->setPen(QPen(colour, 1, Qt::DashLine));
    marks_.append(mark);

    auto* label = new QCPItemText(this);
    label->setText(QStringLiteral("Payback %1 years").arg(Years(years)));
    label->setColor(colour);
    label->setFont(font());
    // Low in the plot, where the curves have crossed zero already to the right of the mark; the
    // second flow's a line above the first's, so the two never cover each other when the years
    // are close. Near the right end the label goes to the mark's left.
    label->position->setTypeX(QCPItemPosition::ptPlotCoords);
    // The label follows its year along the x axis but keeps its height in the plot whatever the
    // money range. The ratio counts from the top, so row 0 sits at 0.97 and row 1 at 0.87. Both
    // types are set before the coordinates, which are read in the types then in force.
    label->position->setTypeY(QCPItemPosition::ptAxisRectRatio);
    label->position->setCoords(years, 0.97 - 0.1 * row);
    const QCPRange range = xAxis->range();
    // On an axis from 0 to 40 the limit is 30, so a payback of 32 years has its label on the left.
    const bool toTheLeft = years > range.lower + 0.75 * range.size();
    label->setPositionAlignment(Qt::AlignBottom | (toTheLeft ? Qt::AlignRight : Qt::AlignLeft));
    label->setPadding(toTheLeft ? QMargins(0, 0, 3, 0) : QMargins(3, 0, 0, 0));
    labels_.append(label);
}

QString CumulativeChart::descriptionText() const
{
    if (!flows_ || flows_->project.plain.empty()) return QStringLiteral("No years.");
    const CumulativeFlows& flows = *flows_;
    const FlowTotals& p = flows.project;
    const FlowTotals& e = flows.exploration;
    // The three strings go in through a single arg call, so a percent sign inside the basis or a
    // sentence is not taken for a place marker.
    return QStringLiteral("%1 years, %2. %3 %4")
        .arg(p.plain.size())
        .arg(discounted_ ? "discounted at " + flows.basis : QStringLiteral("undiscounted"),
             FlowSentence(kProjectName, discounted_ ? p.discounted : p.plain,
                          discounted_ ? p.discountedPayback : p.payback),
             FlowSentence(kExplorationName, discounted_ ? e.discounted : e.plain,
                          discounted_ ? e.discountedPayback : e.payback));
}

// A screen reader hears the chart by its name and description, both new after each drawing.
void CumulativeChart::tell()
{
    setAccessibleName(title_->text());
    setAccessibleDescription(descriptionText());
}

}  // namespace ventaro
