#include "CashFlowChart.h"

#include <QCoreApplication>
#include <QFontMetrics>
#include <QHelpEvent>
#include <QToolTip>

#include <algorithm>
#include <cmath>
#include <string>

#include "numtext.h"

namespace ventaro {
namespace {

const QColor kSeriesRed(255, 0, 0);
const QColor kSilver(192, 192, 192);
constexpr int kMinorTicks = 4;
constexpr int kYearStep = 5;
constexpr double kBarWidth = 0.9;  // years: neighbouring bars nearly touch
constexpr int kLeftLabelCount = 8;

QFont ChartFont()
{
    QFont font("Times New Roman");
    font.setPixelSize(13);
    return font;
}

// Tick labels in "#,##0.###" and four minor ticks between major ones, whatever the step.
template <typename Base>
class PatternTicker : public Base {
protected:
    int getSubTickCount(double) override { return kMinorTicks; }
    QString getTickLabel(double tick, const QLocale&, QChar, int) override { return AxisLabelText(tick); }
};

// A label every five years, or every multiple of five years once labels that close would collide
// (a long commercial period).
class YearTicker : public PatternTicker<QCPAxisTickerFixed> {
public:
    explicit YearTicker(QCPAxis* axis) : axis_(axis)
    {
        setTickStep(kYearStep);
        setScaleStrategy(ssMultiples);
    }

protected:
    double getTickStep(const QCPRange& range) override
    {
        // Room for each label and as much again between neighbours.
        const int labelWidth =
            QFontMetrics(axis_->tickLabelFont()).horizontalAdvance(AxisLabelText(range.upper));
        // The widget's own width: the axis rect's lags one layout behind, and a chart on a hidden
        // page has had no layout at all yet.
        const int length = axis_->parentPlot()->width();
        setTickCount(std::max(1, length / std::max(1, 2 * labelWidth)));
        return QCPAxisTickerFixed::getTickStep(range);
    }

private:
    QCPAxis* axis_;
};

}  // namespace

QString AxisLabelText(double value)
{
    static const NumberPattern pattern("#,##0.###");
    return QString::fromStdString(pattern.Format(value));
}

ColouredBars::ColouredBars(QCPAxis* keyAxis, QCPAxis* valueAxis) : QCPBars(keyAxis, valueAxis) {}

void ColouredBars::addBar(double x, double y, const QColor& colour)
{
    // The container keeps bars sorted by x, appending a bar not below the last one and otherwise
    // inserting it before the first bar at or beyond x; its colour goes to the same index.
    const auto& bars = *mDataContainer;
    int index = bars.size();
    if (!bars.isEmpty() && x < (bars.constEnd() - 1)->key) {
        const auto before = [](const QCPBarsData& bar, double key) { return bar.key < key; };
        index = std::lower_bound(bars.constBegin(), bars.constEnd(), x, before) - bars.constBegin();
    }
    colours_.insert(index, colour);
    addData(x, y);
}

void ColouredBars::clearBars()
{
    data()->clear();
    colours_.clear();
}

QColor ColouredBars::barColour(int index) const
{
    const QColor& colour = colours_.at(index);
    return colour.isValid() ? colour : brush().color();
}

int ColouredBars::barAt(const QPointF& pixel) const
{
    if (mDataContainer->isEmpty()) return -1;
    const double key = keyAxis()->pixelToCoord(pixel.x());
    const double reach = std::abs(width());
    const auto begin = mDataContainer->findBegin(key - reach);
    const auto end = mDataContainer->findEnd(key + reach);
    for (auto it = begin; it != end; ++it) {
        if (drawnRect(it->key, it->value).contains(pixel))
            return static_cast<int>(it - mDataContainer->constBegin());
    }
    return -1;
}

QRectF ColouredBars::drawnRect(double key, double value) const
{
    // At least a pixel wide, so that a long commercial period still shows its bars.
    QRectF rect = getBarRect(key, value).normalized();
    if (rect.width() < 1) rect = QRectF(rect.center().x() - 0.5, rect.top(), 1, rect.height());
    return rect;
}

QRect ColouredBars::clipRect() const
{
    return clipToAxisRect_ ? QCPBars::clipRect() : mParentPlot->viewport();
}

void ColouredBars::draw(QCPPainter* painter)
{
    applyDefaultAntialiasingHint(painter);
    painter->setPen(Qt::NoPen);
    // Every bar, not just those inside the key range: a bar beyond an axis end is drawn there.
    // Neighbours of one colour go to the painter together; it fills them one by one in the same
    // order, as it would each on its own.
    QVector<QRectF> run;
    QColor current;
    const auto flush = [&] {
        if (run.isEmpty()) return;
        painter->setBrush(current);
        painter->drawRects(run.constData(), static_cast<int>(run.size()));
        run.clear();
    };
    int index = 0;
    for (auto it = mDataContainer->constBegin(); it != mDataContainer->constEnd(); ++it, ++index) {
        const QColor colour = barColour(index);
        if (index > 0 && colour != current) flush();
        current = colour;
        run.append(drawnRect(it->key, it->value));
    }
    flush();
}

CashFlowChart::CashFlowChart(QWidget* parent) : QCustomPlot(parent)
{
    // The base queues a first replot. A chart is drawn as it is first resized on being shown, so
    // that replot would draw a shown chart twice and a hidden one for nobody.
    QCoreApplication::removePostedEvents(this, QEvent::MetaCall);
    mReplotQueued = false;
    setInteractions(QCP::Interactions());
    setAutoAddPlottableToLegend(false);
    legend->setVisible(false);
    axisRect()->setBackground(Qt::NoBrush);

    setUpAxis(yAxis, "Cashflow, M USD", 6);
    auto leftTicker = QSharedPointer<PatternTicker<QCPAxisTicker>>::create();
    leftTicker->setTickCount(kLeftLabelCount);
    yAxis->setTicker(leftTicker);
    yAxis->setRange(QCPRange(0, 830));

    setUpAxis(xAxis, "Year", 7);
    xAxis->setTicker(QSharedPointer<YearTicker>::create(xAxis));
    xAxis->setRange(QCPRange(0, 5));

    bars_ = new ColouredBars(xAxis, yAxis);
    bars_->setPen(Qt::NoPen);
    bars_->setBrush(kSeriesRed);
    bars_->setWidth(kBarWidth);
    bars_->setWidthType(QCPBars::wtPlotCoords);
    bars_->setAntialiased(false);
    bars_->setClipToAxisRect(false);

    const QFont font = ChartFont();
    const int lineHeight = QFontMetrics(font).height();
    title_ = new QCPTextElement(this, QString(), font);
    title_->setTextColor(Qt::black);
    title_->setTextFlags(Qt::AlignHCenter | Qt::AlignVCenter);
    title_->setMinimumSize(0, lineHeight);  // one line even while empty, so the plot does not jump
    plotLayout()->insertRow(0);
    plotLayout()->addElement(0, 0, title_);

    foot_ = new QCPTextElement(this, QString(), font);
    foot_->setTextColor(Qt::black);
    foot_->setTextFlags(Qt::AlignLeft | Qt::AlignVCenter);
    foot_->setMinimumSize(0, lineHeight);
    foot_->setMargins(QMargins(6, 2, 2, 2));
    plotLayout()->addElement(plotLayout()->rowCount(), 0, foot_);
}

void CashFlowChart::setUpAxis(QCPAxis* axis, const QString& label, int tickLength)
{
    const QFont font = ChartFont();
    const QPen line(Qt::black, 1);
    axis->setLabel(label);
    axis->setLabelFont(font);
    axis->setLabelColor(Qt::black);
    axis->setTickLabelFont(font);
    axis->setTickLabelColor(Qt::black);
    axis->setBasePen(line);
    axis->setTickPen(line);
    axis->setSubTickPen(line);
    axis->setTickLength(0, tickLength);
    axis->setSubTickLength(0, 3);
    axis->grid()->setPen(QPen(kSilver, 1, Qt::SolidLine));
    axis->grid()->setZeroLinePen(Qt::NoPen);  // the zero line is a grid line like the others
    axis->grid()->setSubGridVisible(false);
}

void CashFlowChart::clearBars()
{
    bars_->clearBars();
    requestReplot();
}

void CashFlowChart::addBar(double x, double y, const QColor& colour)
{
    bars_->addBar(x, y, colour);
    requestReplot();
}

void CashFlowChart::setLeftRange(double lower, double upper)
{
    yAxis->setRange(QCPRange(lower, upper));
    requestReplot();
}

void CashFlowChart::setBottomRange(double lower, double upper)
{
    xAxis->setRange(QCPRange(lower, upper));
    requestReplot();
}

void CashFlowChart::setTitleText(const QString& text)
{
    title_->setText(text);
    requestReplot();
    emit captionsChanged();
}

void CashFlowChart::setFootText(const QString& text)
{
    foot_->setText(text);
    requestReplot();
    emit captionsChanged();
}

// A hidden chart is drawn when it is shown: before the window first opens, and while its page is
// behind another, every change would otherwise draw it once more for nobody.
void CashFlowChart::requestReplot()
{
    if (isVisible())
        replot(rpQueuedReplot);
    else
        stale_ = true;
}

void CashFlowChart::resizeEvent(QResizeEvent* event)
{
    QCustomPlot::resizeEvent(event);  // draws at the new size
    stale_ = false;
}

void CashFlowChart::showEvent(QShowEvent* event)
{
    QCustomPlot::showEvent(event);
    if (stale_) replot(rpQueuedRefresh);
    stale_ = false;
}

QString CashFlowChart::barToolTip(const QPointF& pixel) const
{
    const int index = bars_->barAt(pixel);
    if (index < 0) return QString();
    const QCPBarsData& bar = *(bars_->data()->constBegin() + index);
    const std::string text =
        "Year " + IntegerText(std::llround(bar.key)) + ": " + FormatPattern("###.##", bar.value);
    return QString::fromStdString(text);
}

bool CashFlowChart::event(QEvent* event)
{
    if (event->type() == QEvent::ToolTip) {
        const auto* help = static_cast<QHelpEvent*>(event);
        const QString text = barToolTip(help->pos());
        if (text.isEmpty()) {
            QToolTip::hideText();
            event->ignore();
        } else {
            QToolTip::showText(help->globalPos(), text, this);
        }
        return true;
    }
    return QCustomPlot::event(event);
}

}  // namespace ventaro
