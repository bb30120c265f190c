#include "Presentation.h"

#include <QPlainTextEdit>

#include <string>

#include "CashFlowChart.h"
#include "numtext.h"

namespace ventaro {
namespace {

const QColor kBlue(0, 0, 255);

double RoundedToTens(long double value) { return static_cast<double>(RoundHalfEven(value / 10) * 10); }

QString RateTitle(double irr, const char* ending)
{
    return QString::fromStdString(" Internal Rate of Return " +
                                  FormatPattern("##.##", static_cast<long double>(irr) * 100) + ending);
}

}  // namespace

void PlotCashFlowClear(CashFlowChart& chart) { chart.clearBars(); }

void PlotCashFlowAdd(CashFlowChart& chart, const DArray& values, int32_t years)
{
    for (int32_t year = 1; year <= years; ++year) {
        const long double value = values.at(year);
        chart.addBar(year, StoreDouble(value), value < 0 ? ColouredBars::SeriesColour() : kBlue);
    }
}

void ScaleCashFlowAxes(CashFlowChart& chart1, CashFlowChart& chart2, const DArray& values, int32_t years)
{
    // The starting bounds are not mirror images of each other: a cash flow wholly below -9999
    // keeps -9999 as its top, one wholly above 999 keeps 999 as its bottom.
    double hi = -9999;
    double lo = 999;
    for (int32_t year = 1; year <= years; ++year) {
        const long double value = values.at(year);
        if (value > hi) hi = StoreDouble(value);
        if (value < lo) lo = StoreDouble(value);
    }
    const double leftMax = RoundedToTens(static_cast<long double>(hi) + 5);
    const double leftMin = RoundedToTens(static_cast<long double>(lo) - 5);
    const double bottomMax =
        static_cast<double>(RoundHalfEven((static_cast<long double>(years) + 5) / 5) * 5);
    for (CashFlowChart* chart : {&chart1, &chart2}) {
        chart->setLeftRange(leftMin, leftMax);
        chart->setBottomRange(0, bottomMax);
    }
}

void ShowProjectCaptions(CashFlowChart& chart, double irr, double totalInvestment)
{
    chart.setTitleText(RateTitle(irr, " percent, without new exploration"));
    // The total investment is negative; it is shown as the amount spent.
    chart.setFootText(QString::fromStdString(
        "Total investment " + FormatPattern("###.##", -static_cast<long double>(totalInvestment)) +
        " M USD"));
}

void ShowExplorationCaptions(CashFlowChart& chart, double irr, int32_t cycle)
{
    chart.setTitleText(RateTitle(irr, " percent, with one exploration"));
    chart.setFootText(QString::fromStdString("Exploration cycle " + IntegerText(cycle) + " years"));
}

void ListExplorationYearsClear(QPlainTextEdit& memo) { memo.clear(); }

void ListExplorationYearsAdd(QPlainTextEdit& memo, const DArray& project, const DArray& exploration,
                             int32_t years)
{
    if (years < 1) return;
    // One text for all lines: appending line by line makes a long commercial period crawl.
    std::string text;
    text.reserve(static_cast<std::size_t>(years) * 24);
    for (int32_t year = 1; year <= years; ++year) {
        if (year > 1) text += '\n';
        text += IntegerText(year);
        text += "  ";
        text += FormatPattern("###.##  ", project.at(year));
        text += FormatPattern("###.##", exploration.at(year));
    }
    const QString lines = QString::fromStdString(text);
    if (memo.document()->isEmpty())
        memo.setPlainText(lines);
    else
        memo.appendPlainText(lines);
}

}  // namespace ventaro
