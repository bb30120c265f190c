/*
 * Turns the bridge's steps into a waterfall of plot items, with the same figures in words for a
 * screen reader. Each drawing keeps a copy of the steps, removes the old bars and labels, adds the
 * new ones, fits both axes, queues a replot and then announces the new description. Clearing is
 * drawing an empty list, so the empty chart takes the same path. Rates arrive as fractions and are
 * plotted in per cent; a rate that is NaN gets no bar.
 */
#include "BridgeChart.h"

#include <QAccessible>

#include <algorithm>
#include <cmath>

#include "FinanceTexts.h"
#include "accessibility/ScreenReaderEvents.h"
#include "pages/PageChart.h"

namespace ventaro {
namespace {

const QColor kTotal(0, 0, 200);
const QColor kRise(0, 140, 0);
// addBar compares with this colour to choose the hatching and the label's side, so it must stay
// different from the other three.
const QColor kFall(200, 0, 0);
const QColor kNone(96, 96, 96);
// Bars stand at whole numbers and are 0.64 wide, which leaves a gap of 0.36 between neighbours.
constexpr double kHalfWidth = 0.32;

// The words of each step of the bridge, as the axis and the description name them.
QString StepName(const std::string& step)
{
    if (step == "money") return QObject::tr("Money");
    if (step == "tax") return QObject::tr("Tax");
    if (step == "credits") return QObject::tr("Credits");
    if (step == "debt") return QObject::tr("Debt");
    // A step without words of its own is shown by its raw name, untranslated.
    return QString::fromStdString(step);
}

QString Percent(double rate) { return QString::fromStdString(PercentText(rate)); }

// The change in percentage points as the label shows it, to the hundredth: a step that changes the
// rate by less reads "+0.00 pt", never "-0.00 pt".
double Points(double from, double to)
{
    // From 0.05 to 0.061 is 110 hundredths of a point, hence 1.10. A NaN rate passes through as
    // NaN.
    const double points = std::round((to - from) * 10000) / 100;
    // Rounding a small fall gives minus zero, which compares equal to 0 and is replaced by the
    // plain one.
    return points == 0 ? 0 : points;
}

// "+1.10 pt", "-0.40 pt"; "n/a" where either rate is.
QString Change(double from, double to)
{
    if (std::isnan(from) || std::isnan(to)) return QStringLiteral("n/a");
    const double points = Points(from, to);
    return (points < 0 ? QString() : QStringLiteral("+")) + QString::number(points, 'f', 2) + QStringLiteral(" pt");
}

}  // namespace

BridgeChart::BridgeChart(QWidget* parent) : QCustomPlot(parent)
{
    MarkPageChart(*this);
    setInteractions(QCP::Interactions());
    // The new row 0 pushes the axes down and makes room for the title.
    plotLayout()->insertRow(0);
    title_ = new QCPTextElement(this, tr("Real rate of return, step by step (%)"),
                                QFont(font().family(), font().pointSize(), QFont::Bold));
    plotLayout()->addElement(0, 0, title_);
    plotLayout()->setRowSpacing(0);
    yAxis->setLabel(tr("% a year, real"));
    xAxis->grid()->setVisible(false);
    // The zero line runs endlessly through its two points. It is not in bars_, so it outlives each
    // redrawing.
    auto* zero = new QCPItemStraightLine(this);
    zero->point1->setCoords(0, 0);
    zero->point2->setCoords(1, 0);
    zero->setPen(QPen(QColor(96, 96, 96), 1));
    // Comes last because the drawing ends in tell(), which reads title_.
    clearBridge();
}

void BridgeChart::clearBridge() { showBridge({}); }

void BridgeChart::showBridge(const std::vector<BridgeStep>& steps)
{
    // Stored before tell() runs, since the description is built from this copy.
    steps_ = steps;
    removeBars();
    auto ticker = QSharedPointer<QCPAxisTickerText>::create();
    // Both limits start at zero, so the foot of the two total bars is always in view.
    double low = 0;
    double high = 0;
    const auto reach = [&](double value) {
        if (std::isnan(value)) return;
        low = std::min(low, value);
        high = std::max(high, value);
    };
    if (!steps.empty()) {
        const double core = steps.front().realIRR * 100;
        ticker->addTick(0, tr("Project"));
        addBar(0, 0, core, kTotal, Percent(steps.front().realIRR));
        reach(core);
        // Each bar spans the rate before the step and the rate after it: 5 % then 6.1 % gives a
        // bar from 5 to 6.1 labelled "+1.10 pt".
        for (std::size_t k = 1; k < steps.size(); ++k) {
            const double from = steps[k - 1].realIRR * 100;
            const double to = steps[k].realIRR * 100;
            const int place = static_cast<int>(k);
            ticker->addTick(place, "+ " + StepName(steps[k].step).toLower());
            const double points = Points(steps[k - 1].realIRR, steps[k].realIRR);
            // The colour follows the rounded change, so a step labelled "+0.00 pt" is grey. With a
            // NaN both comparisons fail, which gives grey too.
            addBar(place, from, to, points < 0 ? kFall : (points > 0 ? kRise : kNone),
                   Change(steps[k - 1].realIRR, steps[k].realIRR));
            reach(to);
        }
        // One place past the last step: five entries fill places 0 to 4 and the equity stands at
        // 5. Its rate is the last entry's, already within low and high.
        const int last = static_cast<int>(steps.size());
        const double equity = steps.back().realIRR * 100;
        ticker->addTick(last, tr("Equity"));
        addBar(last, 0, equity, kTotal, Percent(steps.back().realIRR));
    }
    xAxis->setTicker(ticker);
    xAxis->setRange(-0.6, std::max<double>(1, static_cast<double>(steps.size())) + 0.6);
    // Room above and below the bars for their labels.
    const double margin = std::max(1.0, (high - low) * 0.18);
    // Rates between 0 and 10 give a margin of 1.8 and an axis from 0 to 11.8. The margin of at
    // least 1 keeps the range from being empty when there are no bars.
    yAxis->setRange(low < 0 ? low - margin : 0, high + margin);
    replot(rpQueuedReplot);
    tell();
}

void BridgeChart::removeBars()
{
    // The plot owns its items and removeItem deletes them, so the lists are cleared afterwards and
    // pointers taken from bars() or labels() end here. Places without a bar hold null.
    for (QCPItemRect* bar : std::as_const(bars_))
        if (bar) removeItem(bar);
    for (QCPItemText* label : std::as_const(labels_)) removeItem(label);
    bars_.clear();
    labels_.clear();
}

void BridgeChart::addBar(int place, double from, double to, const QColor& colour, const QString& label)
{
    QCPItemRect* bar = nullptr;
    if (!std::isnan(from) && !std::isnan(to)) {
        bar = new QCPItemRect(this);
        bar->topLeft->setCoords(place - kHalfWidth, std::max(from, to));
        bar->bottomRight->setCoords(place + kHalfWidth, std::min(from, to));
        bar->setPen(QPen(colour.darker(130), 1));
        bar->setBrush(colour == kFall ? QBrush(colour, Qt::BDiagPattern) : QBrush(colour.lighter(150)));
    }
    // Appended even when null, so that an index in bars_ is the place on the axis, as in labels_.
    bars_.append(bar);

    auto* text = new QCPItemText(this);
    text->setText(label);
    text->setFont(font());
    text->setColor(Qt::black);
    // Above a bar that ends higher than it starts, below one that ends lower.
    const bool below = colour == kFall;
    const double at = std::isnan(to) ? 0 : (below ? std::min(from, to) : std::max(from, to));
    text->position->setCoords(place, at);
    text->setPositionAlignment(Qt::AlignHCenter | (below ? Qt::AlignTop : Qt::AlignBottom));
    text->setPadding(QMargins(0, 2, 0, 2));
    labels_.append(text);
}

QString BridgeChart::descriptionText() const
{
    // Also keeps front() and back() below from being called on an empty list.
    if (steps_.empty()) return tr("No figures.");
    QString text = tr("Real rate of return: the project's own %1").arg(Percent(steps_.front().realIRR));
    for (std::size_t k = 1; k < steps_.size(); ++k)
        text += tr("; %1 %2, %3")
                    .arg(StepName(steps_[k].step).toLower(), Change(steps_[k - 1].realIRR, steps_[k].realIRR),
                         Percent(steps_[k].realIRR));
    return text + tr("; the equity's %1.").arg(Percent(steps_.back().realIRR));
}

// A screen reader hears the chart by its name and description, both new after each drawing.
void BridgeChart::tell()
{
    setAccessibleName(title_->text());
    setAccessibleDescription(descriptionText());
    // Sent after the texts are set, so a reader that asks for the description on this event gets
    // the new one.
    QAccessibleEvent event(this, QAccessible::DescriptionChanged);
    Tell(event);
}

}  // namespace ventaro
