#include "TornadoPlot.h"

#include <QFontMetrics>

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "BrokenLines.h"
#include "RiskPlotting.h"
#include "ShownOutcome.h"

namespace ventaro {
namespace {

const QColor kLowColour(74, 127, 181);
const QColor kHighColour(224, 138, 46);
const QColor kBaseColour(60, 60, 60);

double ValueOf(const TornadoEnd& end, const ShownOutcome& shown) { return OutcomeValue(end.rates, shown.outcome); }

QString EndText(const TornadoEnd& end, const ShownOutcome& shown)
{
    if (!end.rates.error.empty()) return QStringLiteral("failed");
    return OutcomeText(shown, ValueOf(end, shown));
}

// The input's name on lines no wider than `width` pixels, its range below.
QString RowCaption(const TornadoRow& row, const QFont& font, int width)
{
    return QString("%1\n%2 to %3")
        .arg(BrokenToWidth(RiskInputLabel(row.input), font, width), QString::fromStdString(row.low.text),
             QString::fromStdString(row.high.text));
}

// The pixels an end's text takes beside its point, in the font it is drawn in.
int TextWidth(const QCPItemText& text)
{
    return QFontMetrics(text.font()).horizontalAdvance(text.text()) + text.padding().left() +
           text.padding().right() + 4;
}

// The margins beyond [left, right] that leave `leftRoom` and `rightRoom` pixels outside the data
// in `width` pixels (margin m of span T in w pixels is m w / T pixels), and at least `least`.
std::pair<double, double> Margins(double left, double right, double width, int leftRoom, int rightRoom, double least)
{
    double low = least;
    double high = least;
    // The bars keep a quarter of the width however narrow the plot.
    const double textShare = std::min(0.75, (leftRoom + rightRoom) / std::max(width, 1.0));
    const double textSide = leftRoom + rightRoom > 0 ? textShare / (leftRoom + rightRoom) : 0;
    for (int step = 0; step < 64; ++step) {  // converges by the text share, at most 3/4, a step
        const double total = (right - left) + low + high;
        low = std::max(least, leftRoom * textSide * total);
        high = std::max(least, rightRoom * textSide * total);
    }
    return {low, high};
}

// What the legend explains: the colours that some row shows, and the rows with a bar on one side
// only, whose base is that side's end.
void AddLegend(QCustomPlot& plot, QCPBars& low, QCPBars& high, const std::vector<TornadoRow>& rows,
               const ShownOutcome& shown, double base)
{
    QStringList atLow;
    QStringList atHigh;
    bool lowShown = false;
    bool highShown = false;
    for (const TornadoRow& row : rows) {
        const double lowRate = ValueOf(row.low, shown);
        const double highRate = ValueOf(row.high, shown);
        if (lowRate == base) atLow << RiskInputLabel(row.input);
        if (highRate == base) atHigh << RiskInputLabel(row.input);
        lowShown = lowShown || (std::isfinite(lowRate) && lowRate != base);
        highShown = highShown || (std::isfinite(highRate) && highRate != base);
    }
    if (!lowShown) low.removeFromLegend();
    if (!highShown) high.removeFromLegend();
    const auto note = [&](const QStringList& names, const QString& end) {
        if (names.isEmpty()) return;
        const QString text = names.size() == static_cast<int>(rows.size())
                                 ? QString("Each input's base is its %1 end").arg(end)
                                 : QString("Base at its %1 end: %2").arg(end, names.join(", "));
        auto* element = new QCPTextElement(&plot, text);
        element->setTextFlags(Qt::AlignLeft | Qt::AlignVCenter);
        element->setMargins(QMargins(8, 2, 8, 2));
        element->setLayer(plot.legend->layer());  // drawn after the legend's background
        plot.legend->addElement(element);
    };
    note(atLow, "low");
    note(atHigh, "high");
    ShowLegendBelow(plot);
}

QCPBars* AddBars(QCustomPlot& plot, const QString& name, const QColor& colour, double base)
{
    auto* bars = new QCPBars(plot.yAxis, plot.xAxis);  // keys up the left axis: horizontal bars
    bars->setName(name);
    bars->setBaseValue(base);
    bars->setWidth(0.6);
    bars->setPen(QPen(colour.darker(130)));
    bars->setBrush(colour);
    return bars;
}

}  // namespace

void ShowTornado(QCustomPlot& plot, const Tornado& tornado, const ShownOutcome& shown)
{
    ResetPlot(plot);
    const std::vector<TornadoRow> rows = SortedBySwing(tornado.rows, shown.outcome);
    const double baseRate = OutcomeValue(tornado.base, shown.outcome);
    const double base = std::isfinite(baseRate) ? baseRate * shown.scale : 0;
    // Ticks point out, to the captions: inside they would sit beside an end's text as a minus sign.
    plot.yAxis->setTickLength(0, 4);
    plot.yAxis->setSubTicks(false);
    QCPBars* low = AddBars(plot, "Input at its low end", kLowColour, base);
    QCPBars* high = AddBars(plot, "Input at its high end", kHighColour, base);
    auto ticker = QSharedPointer<QCPAxisTickerText>::create();
    double left = base;
    double right = base;
    int leftRoom = 0;   // the widest text left of its point
    int rightRoom = 0;
    const auto count = static_cast<double>(rows.size());
    for (size_t i = 0; i < rows.size(); ++i) {
        const double key = count - static_cast<double>(i);
        // The captions leave the bars and their texts three fifths of the plot's width.
        ticker->addTick(key, RowCaption(rows[i], plot.yAxis->tickLabelFont(), plot.width() * 2 / 5));
        const TornadoEnd* ends[] = {&rows[i].low, &rows[i].high};
        for (int e = 0; e < 2; ++e) {
            const double rate = ValueOf(*ends[e], shown);
            // An end without a rate has no bar; it and an end at the base rate write their text at
            // the base line, on the side away from the other end's bar.
            const double x = std::isfinite(rate) ? rate * shown.scale : base;
            if (std::isfinite(rate)) (e == 0 ? low : high)->addData(key, x - base);
            const double otherRate = ValueOf(*ends[1 - e], shown);
            const bool otherRight = std::isfinite(otherRate) ? otherRate * shown.scale > base : e == 0;
            const bool leftOfBase = x < base || (x == base && otherRight);
            const QCPItemText* text = AddPlotText(plot, x, key, EndText(*ends[e], shown),
                                                  Qt::AlignVCenter | (leftOfBase ? Qt::AlignRight : Qt::AlignLeft));
            (leftOfBase ? leftRoom : rightRoom) = std::max(leftOfBase ? leftRoom : rightRoom, TextWidth(*text));
            left = std::min(left, x);
            right = std::max(right, x);
        }
    }
    plot.yAxis->setRange(0.4, count + 0.6);
    plot.yAxis->setTicker(ticker);
    plot.xAxis->setRange(left, right);
    plot.replot();  // laid out with the rows' captions, which take their share of the width
    // Room for the texts beside the bars' ends: a share of the span, and at least the pixels they
    // need, in their font, where the plot is laid out.
    const auto [lowMargin, highMargin] = Margins(left, right, plot.axisRect()->width(), leftRoom, rightRoom,
                                     std::max(shown.singleBinWidth, (right - left) * 0.25));
    plot.xAxis->setRange(left - lowMargin, right + highMargin);
    const double widest = std::max(std::abs(left - lowMargin), std::abs(right + highMargin));
    FitTickCount(plot, *plot.xAxis, "-" + QString::number(widest, 'g', 3));
    plot.xAxis->setLabel(shown.axisLabel);
    AddMarkerLine(plot, base, "Base " + OutcomeText(shown, baseRate), kBaseColour);
    AddLegend(plot, *low, *high, rows, shown, std::isfinite(baseRate) ? baseRate : NAN);
    plot.setAccessibleDescription(TornadoDescription(tornado, shown));
    plot.replot();
}

QString TornadoDescription(const Tornado& tornado, const ShownOutcome& shown)
{
    QString text = "Base " + shown.baseWord + " " + OutcomeText(shown, OutcomeValue(tornado.base, shown.outcome)) + ".";
    for (const TornadoRow& row : SortedBySwing(tornado.rows, shown.outcome)) {
        text +=
            QString(" %1 at %2: %3, at %4: %5.")
                .arg(RiskInputLabel(row.input), QString::fromStdString(row.low.text), EndText(row.low, shown),
                     QString::fromStdString(row.high.text), EndText(row.high, shown));
    }
    return text;
}

}  // namespace ventaro
