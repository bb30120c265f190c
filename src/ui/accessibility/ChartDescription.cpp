/*
 * Turns the chart's foot line and bars into sentences, reading them afresh at each call and
 * keeping nothing.
 */
#include "ChartDescription.h"

#include <cmath>
#include <string>

#include "CashFlowChart.h"
#include "numtext.h"

namespace ventaro {
namespace {

QString YearText(const char* which, const QCPBarsData& bar)
{
    // Bar keys are doubles, so the year is rounded to a whole number before it is written.
    const std::string text = std::string(which) + " year " + IntegerText(std::llround(bar.key)) + ": " +
                             FormatPattern("###.##", bar.value) + " M USD.";
    return QString::fromStdString(text);
}

}  // namespace

QString ChartDescriptionText(const CashFlowChart& chart)
{
    QStringList parts;
    const QString foot = chart.foot()->text().trimmed();
    if (!foot.isEmpty()) parts << foot + '.';
    const auto& data = *chart.bars()->data();
    // Must come before the search, which dereferences the first bar.
    if (data.isEmpty()) {
        parts << QStringLiteral("No years.");
        return parts.join(' ');
    }
    auto worst = data.constBegin();
    auto best = data.constBegin();
    for (auto bar = data.constBegin(); bar != data.constEnd(); ++bar) {
        // Strict comparisons keep the earliest year among equals; a single bar is both worst and
        // best.
        if (bar->value < worst->value) worst = bar;
        if (bar->value > best->value) best = bar;
    }
    parts << QStringLiteral("%1 years.").arg(data.size()) << YearText("Worst", *worst)
          << YearText("Best", *best);
    return parts.join(' ');
}

QString ChartNameText(const CashFlowChart& chart) { return chart.title()->text().trimmed(); }

}  // namespace ventaro
