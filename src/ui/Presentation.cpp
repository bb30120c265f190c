#include "Presentation.h"

#include <QPlainTextEdit>
#include <QTextCursor>
#include <QTextDocument>

#include "CashFlowChart.h"
#include "ResultTexts.h"
#include "StoredYears.h"

namespace ventaro {
namespace {

const QColor kBlue(0, 0, 255);

// What the editor's setPlainText leaves, less its pass that gives every character the format for
// insertion: a plain one is what they already have, and that pass is a third of the cost at ten
// thousand lines.
void SetListingText(QPlainTextEdit& memo, const QString& text)
{
    const QTextCharFormat insertion = memo.currentCharFormat();
    if (!insertion.properties().isEmpty()) {
        memo.setPlainText(text);
        return;
    }
    QTextDocument& document = *memo.document();
    document.setPlainText(text);
    document.setModified(false);
    memo.moveCursor(QTextCursor::Start);
}

}  // namespace

void PlotCashFlowClear(CashFlowChart& chart) { chart.clearBars(); }

void PlotCashFlowAdd(CashFlowChart& chart, const DArray& values, int32_t years)
{
    ForEachStoredYear(values, years, [&](int32_t year, long double value, double stored) {
        chart.addBar(year, stored, value < 0 ? ColouredBars::SeriesColour() : kBlue);
    });
}

void ScaleCashFlowAxes(CashFlowChart& chart1, CashFlowChart& chart2, const DArray& values, int32_t years)
{
    const AxisRanges ranges = CashFlowAxisRanges(values, years);
    for (CashFlowChart* chart : {&chart1, &chart2}) {
        chart->setLeftRange(ranges.leftMin, ranges.leftMax);
        chart->setBottomRange(0, ranges.bottomMax);
    }
}

void ShowProjectCaptions(CashFlowChart& chart, double irr, double totalInvestment)
{
    chart.setTitleText(QString::fromStdString(ProjectTitleText(irr)));
    chart.setFootText(QString::fromStdString(ProjectFootText(totalInvestment)));
}

void ShowExplorationCaptions(CashFlowChart& chart, double irr, int32_t cycle)
{
    chart.setTitleText(QString::fromStdString(ExplorationTitleText(irr)));
    chart.setFootText(QString::fromStdString(ExplorationFootText(cycle)));
}

void ListExplorationYearsClear(QPlainTextEdit& memo) { memo.clear(); }

void ListExplorationYearsAdd(QPlainTextEdit& memo, const DArray& project, const DArray& exploration,
                             int32_t years)
{
    ListExplorationYearsAdd(memo, project, exploration, 1, years);
}

void ListExplorationYearsAdd(QPlainTextEdit& memo, const DArray& project, const DArray& exploration,
                             int32_t first, int32_t last)
{
    if (last < first) return;
    // One text for all lines: appending line by line makes a long commercial period crawl.
    const QString lines = QString::fromStdString(ListingText(project, exploration, first, last));
    if (memo.document()->isEmpty())
        SetListingText(memo, lines);
    else
        memo.appendPlainText(lines);
}

}  // namespace ventaro
