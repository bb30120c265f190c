/*
 * Draws a SweepPicture on a QCustomPlot and finds the way back from a pixel to a cell. DrawSweep
 * strips what an earlier draw left, then hands a one-axis plan to DrawLine and a larger one to
 * DrawMap. Drawing and lookup share one index rule: the second axis runs fastest, so cell (i, j)
 * lies at i * ny + j. The picture only points at its plan and cells, so both must outlive the
 * calls. CellAt inverts the axis ranges that the last draw set, so it needs a plot drawn from the
 * same picture.
 */
#include "SweepChart.h"

#include <algorithm>
#include <iterator>
#include <cmath>
#include <limits>
#include <utility>

#include <qcustomplot.h>

#include "CalcError.h"
#include "MetricTexts.h"
#include "numtext.h"

namespace ventaro {
namespace {

// A text that ParseReal refuses becomes NaN, so the drawing code tests for NaN and catches
// nothing; an exception other than CalcError passes on.
double NumberOf(const std::string& text)
{
    try {
        return static_cast<double>(ParseReal(text));
    } catch (const CalcError&) {
        return std::numeric_limits<double>::quiet_NaN();
    }
}

// Four significant digits read at a glance; the exported table keeps every digit.
QString Figure(double value) { return std::isnan(value) ? QStringLiteral("n/a") : QString::number(value, 'g', 4); }

// Rates are kept as fractions and shown times 100, so ticks, captions and texts all ask here which
// way to write a metric.
bool IsRate(SweepMetric metric)
{
    return metric == SweepMetric::ProjectIRR || metric == SweepMetric::ExplorationIRR || metric == SweepMetric::EquityIRR;
}

// A figure of the metric as the rest of the program writes it: rates in percent ("8.16 %").
QString MetricFigure(SweepMetric metric, double value)
{
    return IsRate(metric) ? QString::fromStdString(RateText(value)) : Figure(value);
}

// Ticks of a rate in percent, under an axis label that says "%".
class PercentTicker : public QCPAxisTicker {
protected:
    // Only the label is scaled. A tick at 0.08 reads 8 while its position stays 0.08, so data,
    // threshold and mouse coordinates need no conversion.
    QString getTickLabel(double tick, const QLocale& locale, QChar formatChar, int precision) override
    {
        return QCPAxisTicker::getTickLabel(tick * 100, locale, formatChar, precision);
    }
};

QSharedPointer<QCPAxisTicker> TickerOf(SweepMetric metric)
{
    return IsRate(metric) ? QSharedPointer<QCPAxisTicker>(new PercentTicker) : QSharedPointer<QCPAxisTicker>::create();
}

// Viridis, as published for matplotlib, at eleven even stops: its lightness rises evenly from dark
// violet to yellow, it reads alike to the common colour-blindnesses and in grey.
QCPColorGradient Viridis()
{
    // The stops carry no alpha byte; QColor made from a QRgb ignores alpha and is opaque.
    static const QRgb stops[] = {0x440154, 0x482576, 0x414487, 0x35608d, 0x2a788e, 0x21908c,
                                 0x22a884, 0x43bf71, 0x7ad151, 0xbbdf27, 0xfde725};
    QCPColorGradient gradient;
    gradient.clearColorStops();
    const int last = static_cast<int>(std::size(stops)) - 1;
    // With eleven stops last is 10, so stop 3 sits at 0.3. The cast comes first because an int
    // division would put every stop but the last at 0.
    for (int i = 0; i <= last; ++i) gradient.setColorStopAt(static_cast<double>(i) / last, QColor(stops[i]));
    gradient.setColorInterpolation(QCPColorGradient::ciRGB);
    return gradient;
}

QString AxisLabel(const SweepAxis& axis) { return QString::fromStdString(SweepInputLabel(*axis.input)); }

// The step must lie within the axis's texts, as nothing here checks it.
double StepValue(const SweepAxis& axis, int step) { return NumberOf(axis.texts[static_cast<std::size_t>(step)]); }

double FigureOf(const SweepPicture& picture, int64_t index)
{
    return (*picture.cells)[static_cast<std::size_t>(index)].Figure(picture.metric);
}

// The lowest and highest figure of the metric; infinities the wrong way round when there is none.
std::pair<double, double> FigureRange(const SweepPicture& picture)
{
    // Starting from the far ends lets the first real figure set both. With no figure low stays
    // above high, which DrawMap and SweepDescription take as no range.
    double low = INFINITY;
    double high = -INFINITY;
    for (const SweepCell& cell : *picture.cells) {
        const double figure = cell.Figure(picture.metric);
        if (std::isnan(figure)) continue;
        low = std::min(low, figure);
        high = std::max(high, figure);
    }
    return {low, high};
}

// The last line reads the threshold's value, so callers come here only when the picture has one.
// The swept-rate case is first because the number held in the threshold is then not what is drawn.
QString ThresholdName(const SweepPicture& picture)
{
    if (picture.thresholdAxis >= 0) return QStringLiteral("Hurdle: the discount rate");
    const bool npv = picture.metric == SweepMetric::ProjectNPV || picture.metric == SweepMetric::ExplorationNPV;
    return npv ? QStringLiteral("Zero") : "Hurdle " + MetricFigure(picture.metric, *picture.threshold);
}

// A legend entry drawn as the line it names, for a line that is an item rather than a graph.
void AddLegendLine(QCustomPlot& plot, const QString& name, const QPen& pen)
{
    // The graph gets no data: it draws nothing in the plot and only lends its name and pen to the
    // legend.
    QCPGraph* line = plot.addGraph();
    line->setName(name);
    line->setPen(pen);
    line->setLineStyle(QCPGraph::lsLine);
}

void AddLegendSwatch(QCustomPlot& plot, const QString& name, const QColor& colour)
{
    QCPGraph* swatch = plot.addGraph();
    swatch->setName(name);
    swatch->setLineStyle(QCPGraph::lsNone);
    swatch->setScatterStyle(QCPScatterStyle(QCPScatterStyle::ssSquare, colour, colour, 10));
}

// Takes axis coordinates, the project's two inputs. With either missing there is no place to mark,
// so the legend gets no entry either.
void MarkProject(QCustomPlot& plot, double x, double y)
{
    if (std::isnan(x) || std::isnan(y)) return;
    QCPGraph* point = plot.addGraph();
    point->setName(QStringLiteral("The project"));
    point->setLineStyle(QCPGraph::lsNone);
    point->setScatterStyle(QCPScatterStyle(QCPScatterStyle::ssCrossCircle, QPen(Qt::black, 2), Qt::white, 12));
    point->addData(x, y);
}

// The axes are fitted to the line alone. The hurdle and the project's mark come afterwards as
// endless straight lines, so they do not stretch the axes and may lie out of sight.
void DrawLine(QCustomPlot& plot, const SweepPicture& picture)
{
    const SweepAxis& axis = picture.plan->axes[0];
    QCPGraph* line = plot.addGraph();
    line->setName(MetricLabel(picture.metric));
    line->setPen(QPen(QColor(0, 90, 170), 2));
    line->setScatterStyle(QCPScatterStyle(QCPScatterStyle::ssDisc, 4));
    // With one axis the step number is also the cell index.
    for (int step = 0; step < static_cast<int>(axis.texts.size()); ++step)
        line->addData(StepValue(axis, step), FigureOf(picture, step));  // NaN leaves a gap
    plot.xAxis->setLabel(AxisLabel(axis));
    plot.yAxis->setLabel(MetricLabel(picture.metric));
    plot.yAxis->setTicker(TickerOf(picture.metric));
    plot.rescaleAxes();
    // Room at both ends, so a project at a range's end is marked off the axis.
    plot.xAxis->scaleRange(1.06);
    plot.yAxis->scaleRange(1.06);
    if (picture.threshold) {
        // Against a swept discount rate the hurdle is the diagonal: the rate equal to the input.
        const bool diagonal = picture.thresholdAxis == 0;
        auto* level = new QCPItemStraightLine(&plot);
        // Two points fix the endless line: (0, t) and (1, t) make it level, (0, 0) and (1, 1) make
        // it the diagonal.
        level->point1->setCoords(0, diagonal ? 0 : *picture.threshold);
        level->point2->setCoords(1, diagonal ? 1 : *picture.threshold);
        level->setPen(QPen(Qt::red, 1, Qt::DashLine));
        AddLegendLine(plot, ThresholdName(picture), level->pen());
    }
    // NaN stands for an absent project value as well as an unreadable one, so the one test below
    // covers both.
    const double project = picture.projectPoint.empty() ? NAN : picture.projectPoint[0];
    if (!std::isnan(project)) {
        auto* mark = new QCPItemStraightLine(&plot);
        mark->point1->setCoords(project, 0);
        mark->point2->setCoords(project, 1);
        mark->setPen(QPen(Qt::black, 1, Qt::DotLine));
        AddLegendLine(plot, "The project: " + Figure(project), mark->pen());
    }
}

// Marching squares between cell centres: every edge whose ends lie on both sides of the level
// gives a point; a square's points are joined in pairs. Segments are apart by NaN gaps.
void DrawContour(QCustomPlot& plot, const SweepPicture& picture, double level)
{
    const SweepAxis& first = picture.plan->axes[0];
    const SweepAxis& second = picture.plan->axes[1];
    const int nx = static_cast<int>(first.texts.size());
    const int ny = static_cast<int>(second.texts.size());
    // When an axis holds the threshold, its own value is taken off the figure and the contour is
    // sought at level 0. A rate of 0.09 gives 0.01 at a swept 0.08 and -0.01 at 0.10, so the line
    // passes between them.
    const auto value = [&](int i, int j) {
        const double figure = FigureOf(picture, int64_t{i} * ny + j);
        if (picture.thresholdAxis == 0) return figure - StepValue(first, i);
        if (picture.thresholdAxis == 1) return figure - StepValue(second, j);
        return figure;
    };
    auto* curve = new QCPCurve(plot.xAxis, plot.yAxis);
    curve->setPen(QPen(Qt::black, 2, Qt::DashLine));
    curve->setName(ThresholdName(picture));
    // QCPCurve joins its points in the order of t, not of x, so t has to keep rising from segment
    // to segment.
    double t = 0;
    for (int i = 0; i + 1 < nx; ++i)
        for (int j = 0; j + 1 < ny; ++j) {
            // The corners run round the square, so edge e joins corner e to the next one and % 4
            // closes the ring.
            const int corners[4][2] = {{i, j}, {i + 1, j}, {i + 1, j + 1}, {i, j + 1}};
            std::vector<QPointF> points;
            for (int e = 0; e < 4; ++e) {
                const auto [ai, aj] = corners[e];
                const auto [bi, bj] = corners[(e + 1) % 4];
                const double a = value(ai, aj) - level;
                const double b = value(bi, bj) - level;
                // Zero counts as the upper side, so a corner exactly on the level gives a point
                // only against a neighbour below it. A NaN at either end drops the edge.
                if (std::isnan(a) || std::isnan(b) || (a < 0) == (b < 0)) continue;
                // The ends lie on different sides, so a - b is not zero. With a = -0.02 and b =
                // 0.06, f is 0.25: a quarter of the way from the first corner to the second.
                const double f = a / (a - b);
                points.emplace_back(StepValue(first, ai) + f * (StepValue(first, bi) - StepValue(first, ai)),
                                    StepValue(second, aj) + f * (StepValue(second, bj) - StepValue(second, aj)));
            }
            // A square with four figures has none, two or four points. A corner without a figure
            // takes two edges away and can leave a single point, which p + 1 < size drops. Four
            // points are joined first with second and third with fourth.
            for (std::size_t p = 0; p + 1 < points.size(); p += 2) {
                curve->addData(t++, points[p].x(), points[p].y());
                curve->addData(t++, points[p + 1].x(), points[p + 1].y());
                curve->addData(t++, NAN, NAN);
            }
        }
}

void DrawMap(QCustomPlot& plot, const SweepPicture& picture)
{
    const SweepAxis& first = picture.plan->axes[0];
    const SweepAxis& second = picture.plan->axes[1];
    const int nx = static_cast<int>(first.texts.size());
    const int ny = static_cast<int>(second.texts.size());
    auto* map = new QCPColorMap(plot.xAxis, plot.yAxis);
    map->setName(MetricLabel(picture.metric));
    map->removeFromLegend();
    map->data()->setSize(nx, ny);
    // A QCPColorMap's range runs between the centres of its outer cells, so the first and last
    // step's values go in as they are; halfCellOut adds the outer halves to the axes later.
    map->data()->setRange(QCPRange(StepValue(first, 0), StepValue(first, nx - 1)),
                          QCPRange(StepValue(second, 0), StepValue(second, ny - 1)));
    for (int i = 0; i < nx; ++i)
        for (int j = 0; j < ny; ++j) map->data()->setCell(i, j, FigureOf(picture, int64_t{i} * ny + j));

    auto* scale = new QCPColorScale(&plot);
    // The place at row 0, column 1 must be empty here; Clear takes out the scale of the previous
    // draw and folds the column away.
    plot.plotLayout()->addElement(0, 1, scale);
    scale->setType(QCPAxis::atRight);
    scale->axis()->setLabel(MetricLabel(picture.metric));
    scale->axis()->setTicker(TickerOf(picture.metric));
    map->setColorScale(scale);  // the map takes the scale's gradient, so the gradient follows
    QCPColorGradient gradient = Viridis();
    // The NaN colour has to be on the gradient before setGradient, since the map keeps a copy. It
    // is the same grey as the legend's swatch.
    gradient.setNanHandling(QCPColorGradient::nhNanColor);
    gradient.setNanColor(QColor::fromRgba(kNoFigureColour));
    map->setGradient(gradient);
    // QCustomPlot's own rescale stops at a NaN; the scale spans the figures there are.
    const auto [low, high] = FigureRange(picture);
    // Without any figure low is above high and neither line applies. Equal figures would make a
    // range of no width, so it is opened by half a unit each way: 3 gives 2.5 to 3.5.
    if (low < high) map->setDataRange(QCPRange(low, high));
    if (low == high) map->setDataRange(QCPRange(low - 0.5, high + 0.5));
    // The shared margin group keeps the top and bottom of the scale level with those of the map.
    auto* margins = new QCPMarginGroup(&plot);
    plot.axisRect()->setMarginGroup(QCP::msBottom | QCP::msTop, margins);
    scale->setMarginGroup(QCP::msBottom | QCP::msTop, margins);

    // Each cell drawn whole, as computed, and the edge cells' outer halves in sight.
    map->setInterpolate(false);
    const auto halfCellOut = [](QCPAxis* axis, const QCPRange& range, int cells) {
        // Five cells from 10 to 50 lie 10 apart, so half is 5 and the axis runs from 5 to 55. The
        // division needs at least two cells.
        const double half = (range.upper - range.lower) / (cells - 1) / 2;
        axis->setRange(range.lower - half, range.upper + half);
    };
    halfCellOut(plot.xAxis, map->data()->keyRange(), nx);
    halfCellOut(plot.yAxis, map->data()->valueRange(), ny);
    plot.xAxis->setLabel(AxisLabel(first));
    plot.yAxis->setLabel(AxisLabel(second));
    if (picture.threshold) DrawContour(plot, picture, picture.thresholdAxis < 0 ? *picture.threshold : 0);
    if (picture.projectPoint.size() == 2) MarkProject(plot, picture.projectPoint[0], picture.projectPoint[1]);
    AddLegendSwatch(plot, QString("n/a or failed: %1 cells").arg(CellsWithoutFigure(picture)),
                    QColor::fromRgba(kNoFigureColour));
}

void Clear(QCustomPlot& plot)
{
    plot.clearPlottables();
    plot.clearItems();
    // Counting down keeps a removal from shifting an index still to come. The axis rect and the
    // legend stay.
    for (int e = plot.plotLayout()->elementCount() - 1; e >= 0; --e)
        if (auto* scale = qobject_cast<QCPColorScale*>(plot.plotLayout()->elementAt(e)))
            plot.plotLayout()->remove(scale);
    // A removed element leaves an empty place in the grid; simplify drops the empty column, so
    // DrawMap can add its scale there again.
    plot.plotLayout()->simplify();
    // The percent ticker of an earlier rate line would otherwise label the second input of a map.
    plot.yAxis->setTicker(QSharedPointer<QCPAxisTicker>::create());
}

}  // namespace

QString MetricLabel(SweepMetric metric)
{
    const SweepMetricInfo& info = InfoOf(metric);
    if (IsRate(metric)) return QString("%1, %").arg(info.name);  // drawn and written in percent
    // An empty unit means none; the pointer itself is read unchecked, so it must not be null.
    return *info.unit ? QString("%1, %2").arg(info.name, info.unit) : QString(info.name);
}

int64_t CellsWithoutFigure(const SweepPicture& picture)
{
    return std::count_if(picture.cells->begin(), picture.cells->end(),
                         [&picture](const SweepCell& cell) { return std::isnan(cell.Figure(picture.metric)); });
}

void DrawSweep(QCustomPlot& plot, const SweepPicture& picture)
{
    Clear(plot);
    // The legend in a row of its own below the plot, so it hides no cell.
    if (plot.legend->layout() != plot.plotLayout()) {
        // An element belongs to one layout at a time, so the legend is taken out of its first one
        // before it is added below. Later draws find it moved and skip this.
        if (QCPLayout* inset = plot.legend->layout()) inset->take(plot.legend);
        plot.plotLayout()->addElement(1, 0, plot.legend);
        // Against the plot row's far larger stretch this leaves the legend little more than the
        // height it needs.
        plot.plotLayout()->setRowStretchFactor(1, 0.001);
        plot.legend->setFillOrder(QCPLayoutGrid::foColumnsFirst);
        plot.legend->setBorderPen(Qt::NoPen);
    }
    plot.legend->setVisible(true);
    if (picture.plan->axes.size() == 1)
        DrawLine(plot, picture);
    else
        DrawMap(plot, picture);
    plot.replot();
}

// Each axis rounds to its nearest step, so the whole rectangle round a centre belongs to its cell.
// With one axis only x counts, and any height over a step finds it.
std::optional<int64_t> CellAt(const QCustomPlot& plot, const SweepPicture& picture, const QPoint& pixel)
{
    if (!picture.plan || !picture.cells) return std::nullopt;
    const double x = plot.xAxis->pixelToCoord(pixel.x());
    const double y = plot.yAxis->pixelToCoord(pixel.y());
    const auto nearest = [](const SweepAxis& axis, double at) {
        const int last = static_cast<int>(axis.texts.size()) - 1;
        const double first = StepValue(axis, 0);
        const double span = StepValue(axis, last) - first;
        // Takes the steps as evenly spaced. With 5 steps from 10 to 50, 33 gives 23 / 40 * 4 = 2.3
        // and so step 2; 57 gives 4.7, rounds to 5 and is past the last step, 4, so there is no
        // cell.
        const double step = span == 0 ? 0 : std::round((at - first) / span * last);
        return step < -0.5 || step > last + 0.5 ? -1 : static_cast<int>(step);
    };
    const int i = nearest(picture.plan->axes[0], x);
    if (i < 0) return std::nullopt;
    if (picture.plan->axes.size() == 1) return i;
    const int j = nearest(picture.plan->axes[1], y);
    if (j < 0) return std::nullopt;
    return int64_t{i} * static_cast<int64_t>(picture.plan->axes[1].texts.size()) + j;
}

QString CellText(const SweepPicture& picture, int64_t index)
{
    QStringList inputs;
    for (std::size_t a = 0; a < picture.plan->axes.size(); ++a) {
        const SweepAxis& axis = picture.plan->axes[a];
        inputs << AxisLabel(axis) + " = " +
                      QString::fromStdString(axis.texts[static_cast<std::size_t>(picture.plan->StepOf(index, static_cast<int>(a)))]);
    }
    const SweepCell& cell = (*picture.cells)[static_cast<std::size_t>(index)];
    const double value = cell.Figure(picture.metric);
    const char* unit = InfoOf(picture.metric).unit;
    // A failed cell shows its error in the figure's place. The unit follows only a real figure of
    // a metric that is not a rate: a rate's text already has its percent sign, and n/a takes none.
    QString figure = cell.error.empty() ? MetricFigure(picture.metric, value) : QString::fromStdString(cell.error);
    if (cell.error.empty() && !IsRate(picture.metric) && !std::isnan(value) && *unit) figure += QString(" ") + unit;
    return inputs.join("; ") + ": " + InfoOf(picture.metric).name + " " + figure;
}

QString SweepDescription(const SweepPicture& picture)
{
    QStringList inputs;
    for (const SweepAxis& axis : picture.plan->axes)
        inputs << QString("%1 from %2 to %3 in %4 steps")
                      .arg(AxisLabel(axis), QString::fromStdString(axis.texts.front()),
                           QString::fromStdString(axis.texts.back()))
                      .arg(axis.texts.size());
    const auto [low, high] = FigureRange(picture);
    // Equal figures still make a range, from a value to itself; "none" is left for a picture
    // without a single figure.
    const QString range = low <= high
                              ? QString("from %1 to %2").arg(MetricFigure(picture.metric, low), MetricFigure(picture.metric, high))
                              : QString("none");
    return QString("%1 over %2: %3; %4 of %5 cells n/a or failed.")
        .arg(MetricLabel(picture.metric), inputs.join(" and "), range)
        .arg(CellsWithoutFigure(picture))
        .arg(picture.cells->size());
}

}  // namespace ventaro
