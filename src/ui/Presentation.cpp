#include "Presentation.h"

#include <QAbstractTextDocumentLayout>
#include <QPlainTextEdit>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

#include "CashFlowChart.h"
#include "ResultTexts.h"
#include "StoredYears.h"

namespace ventaro {
namespace {

const QColor kBlue(0, 0, 255);

// Up to this many lines at once a listing holds one text block per line, as the editor's own
// setPlainText would leave it. A longer one holds kLinesPerBlock lines in each block, the lines
// of a block parted by line separators: the document costs some 2 µs for every block it holds,
// whatever its length, and lays out only the blocks in view. The editor moves, selects and copies
// over a line separator as over a line break, and its plain text has a line break there.
constexpr int32_t kLinesInOwnBlocks = 1000;
constexpr int32_t kLinesPerBlock = 64;

// `lines` (parted by '\n') grouped kLinesPerBlock to a block.
void GroupLines(QString& lines)
{
    int32_t inBlock = 1;
    for (QChar& c : lines) {
        if (c != u'\n') continue;
        if (inBlock == kLinesPerBlock) {
            inBlock = 1;
        } else {
            c = QChar::LineSeparator;
            ++inBlock;
        }
    }
}

// The document counts a block it has not laid out as one line until it lays it out, and sizes its
// scroll range by those counts: the last `lineCount` lines, grouped, are counted as they will be
// laid out (a listing's lines never wrap), so the scroll bar spans the whole listing at once.
void CountGroupedLines(QPlainTextEdit& memo, int32_t lineCount)
{
    QTextDocument& document = *memo.document();
    int32_t lastBlockLines = lineCount % kLinesPerBlock;
    if (lastBlockLines == 0) lastBlockLines = kLinesPerBlock;
    int32_t left = lineCount;
    for (QTextBlock block = document.lastBlock(); block.isValid() && left > 0; block = block.previous()) {
        const int32_t lines = left == lineCount ? lastBlockLines : kLinesPerBlock;
        block.setLineCount(lines);
        left -= lines;
    }
    QAbstractTextDocumentLayout& layout = *document.documentLayout();
    emit layout.documentSizeChanged(layout.documentSize());
}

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
    QString lines = QString::fromStdString(ListingText(project, exploration, first, last));
    const int32_t lineCount = last - first + 1;
    const bool grouped = lineCount > kLinesInOwnBlocks;
    if (grouped) GroupLines(lines);
    if (memo.document()->isEmpty())
        SetListingText(memo, lines);
    else
        memo.appendPlainText(lines);
    if (grouped) CountGroupedLines(memo, lineCount);
}

}  // namespace ventaro
