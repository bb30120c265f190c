/*
 * Composes the whole report as a PDF in memory and hands the finished bytes to the atomic writer.
 * ReportPdf() sets up one writer, one painter and one ReportPages, then calls the part functions
 * in reading order; they share the column position in ReportPages, so the order of calls is the
 * order on paper. Each part turns ReportContent into texts, tables or charts, measures them, takes
 * a rect and draws there. Nothing is calculated anew for the scenario itself: the flags in
 * ScenarioResult decide which figures and charts can be shown.
 */
#include "ReportPdf.h"

#include <QBuffer>
#include <QPdfWriter>

#include <qcustomplot.h>

#include <algorithm>
#include <cmath>
#include <optional>

#include "AtomicFileWriter.h"
#include "CashFlowPainting.h"
#include "Comparison.h"
#include "CumulativeFlow.h"
#include "CumulativePainting.h"
#include "FinanceComparison.h"
#include "MetricTexts.h"
#include "ReportPages.h"
#include "SteamFieldExport.h"
#include "StoredYears.h"
#include "numtext.h"

namespace ventaro {
namespace {

constexpr double kMargin = 40;  // points
constexpr std::size_t kCasesPerPage = 5;
constexpr double kCashFlowChartHeight = 175;
constexpr double kCumulativeChartHeight = 175;

QString Text(const std::string& text) { return QString::fromStdString(text); }

// Shows columns first to first + count - 1 of rows that may hold more, so one set of compared rows
// can serve several pages. The header must name the label column and then those same columns.
// Without markDiffers the rows' `differs` is not read.
ReportTable TableOf(const QStringList& header, const std::vector<ComparedRow>& rows, std::size_t first,
                    std::size_t count, bool markDiffers, double labelShare)
{
    ReportTable table{header, {}, labelShare};
    for (const ComparedRow& row : rows) {
        ReportTable::Row shown{Text(row.label), {}, {}};
        for (std::size_t c = first; c < first + count; ++c) {
            const bool marked = markDiffers && row.differs[c];
            // Bold and a star, not colour alone, so a black and white print shows the difference.
            shown.texts << Text(row.texts[c]) + (marked ? " *" : "");
            shown.bold.push_back(marked);
        }
        table.rows.push_back(shown);
    }
    return table;
}

// A rate is a fraction and NaN means there is none: 0.125 is scaled to 12.5 before the pattern is
// applied, while NaN reads "n/a".
QString RateText(double rate)
{
    return std::isnan(rate) ? QStringLiteral("n/a")
                            : Text(FormatPattern("0.00", static_cast<long double>(rate) * 100)) + " %";
}

// The rates of return and every investor figure, a column per flow, and the schedule's where the
// project uses it.
ReportTable FiguresTable(const ScenarioResult& result)
{
    // The optional third column needs the value calculation to have finished, not just the project
    // to ask for a schedule. The same flag governs the header, the rates row and the column
    // widths, and these must agree with the texts FigureRows gives per row.
    const bool schedule = result.valueDone && result.value.schedule.has_value();
    QStringList header{QObject::tr("Figure"), QObject::tr("Without new exploration"), QObject::tr("With one exploration")};
    if (schedule) header << QObject::tr("Steam-field schedule, without new exploration");
    // With three figure columns the label gives up width: each gets (1 - 0.34) / 3 = 0.22 of the
    // table, against (1 - 0.46) / 2 = 0.27 with two.
    ReportTable table{header, {}, schedule ? 0.34 : 0.46};
    // The two rates depend on separate flags, so a run that stopped between them still shows the
    // project's rate beside "n/a".
    QStringList rates{result.projectDone ? RateText(result.state.ProjectIRR) : QStringLiteral("n/a"),
                      result.explorationDone ? RateText(result.exploration.ExpIRR) : QStringLiteral("n/a")};
    if (schedule) rates << Text(kNotApplicable);
    table.rows.push_back({QObject::tr("Rate of return, after tax (per year)"), rates, {}});
    // The rates row is already in, so a stopped calculation leaves a table of that one row instead
    // of an empty one.
    if (!result.valueDone) return table;
    for (const FigureRow& row : FigureRows(result.value)) {
        ReportTable::Row shown{Text(row.label), {}, {}};
        for (const std::string& text : row.texts) shown.texts << Text(text);
        table.rows.push_back(shown);
    }
    return table;
}

void Header(ReportPages& pages, const ReportContent& content)
{
    pages.paragraph(QObject::tr("Ventaro report: %1").arg(content.projectName), 15, 2);
    pages.paragraph(QObject::tr("Made on %1 from the project's inputs as they calculate now.")
                        .arg(content.date.toString(Qt::ISODate)),
                    8, 10);
}

// The inputs on the left, the investor figures and their conventions on the right.
void InputsAndFigures(ReportPages& pages, const ReportContent& content)
{
    // Both columns are measured before anything is drawn, then placed as one part whose height is
    // that of the taller column. Taking them separately would put the figures below the inputs, or
    // on another page.
    QCPPainter& painter = pages.painter();
    const double gutter = 16;
    // On A4 the column is 515 points wide: the inputs get (515 - 16) * 0.45, about 225, and the
    // figures the remaining 274.
    const double inputsWidth = (pages.width() - gutter) * 0.45;
    const double figuresWidth = pages.width() - gutter - inputsWidth;
    // The project is wrapped as a single scenario so that InputRows, which also serves the
    // comparison pages, can list its inputs; its texts are then column 0.
    const PinnedScenario project{content.projectName.toStdString(), content.document};
    const ReportTable inputs = TableOf({QObject::tr("Input"), QObject::tr("Value")}, InputRows({project}), 0, 1, false, 0.58);
    const ReportTable figures = FiguresTable(content.result);
    const ScenarioResult& result = content.result;
    QString notes;
    // The reason for a stop goes ahead of the standing notes, and is part of the text measured
    // below, so a long error makes the part taller.
    if (!result.ok())
        notes += QObject::tr("The calculation stopped: %1\nFigures it did not reach are not shown.\n")
                     .arg(Text(result.error));
    notes += QObject::tr("Payback is counted from the start of construction. Rates of return are internal rates of "
                         "the after-tax flow, per year. The levelised cost is pre-tax and real; it and the "
                         "break-even price are the plant's own (%1), the same with an exploration funded from its "
                         "profit.")
                 .arg(Text(kNotApplicable));
    const QFont heading = ReportFont(10, true);
    const QFont small = ReportFont(7);
    // Measured once and used for both headings, so the two tables start level; the 4 points are
    // the space under the headings.
    const double headingHeight = TextHeight(painter, figuresWidth, QObject::tr("Investor figures"), heading) + 4;
    const double figuresHeight = TableHeight(painter, figuresWidth, figures);
    const double notesHeight = TextHeight(painter, figuresWidth, notes, small);
    const double height = headingHeight + std::max(TableHeight(painter, inputsWidth, inputs),
                                                   figuresHeight + 6 + notesHeight);
    const QRectF part = pages.take(height);
    const double right = part.left() + inputsWidth + gutter;
    DrawText(painter, QRectF(part.left(), part.top(), inputsWidth, headingHeight), QObject::tr("Inputs"), heading);
    DrawText(painter, QRectF(right, part.top(), figuresWidth, headingHeight), QObject::tr("Investor figures"), heading);
    const double top = part.top() + headingHeight;
    // The rects have no height because a table reads only the left, top and width of its area; the
    // room was reserved by take() above.
    DrawTable(painter, QRectF(part.left(), top, inputsWidth, 0), inputs);
    DrawTable(painter, QRectF(right, top, figuresWidth, 0), figures);
    DrawText(painter, QRectF(right, top + figuresHeight + 6, figuresWidth, notesHeight), notes, small);
}

void CashFlowCharts(ReportPages& pages, const ScenarioResult& result)
{
    // Without a finished project calculation there is no flow to draw and no axis range to share,
    // so a sentence stands in for both charts.
    if (!result.projectDone) {
        pages.paragraph(QObject::tr("No cash-flow chart: the calculation stopped."));
        return;
    }
    const QRectF part = pages.take(kCashFlowChartHeight, 4);
    const double half = (part.width() - 16) / 2;
    // Both charts use the ranges of the project's own flow, so bars of equal height mean equal
    // money on the left and on the right.
    const AxisRanges ranges = CashFlowAxisRanges(result.state.CashFlow, result.state.TotalYears);
    PaintCashFlowChart(pages.painter(), QRectF(part.topLeft(), QSizeF(half, part.height())),
                       {&result.state.CashFlow, result.state.TotalYears, ranges,
                        Text(ProjectTitleText(result.state.ProjectIRR)),
                        Text(ProjectFootText(result.state.TotalInvestment))});
    // The right half is reserved in any case; if only the exploration calculation stopped, its
    // half carries the reason and the left chart keeps its size.
    const QRectF second(part.left() + half + 16, part.top(), half, part.height());
    if (result.explorationDone)
        PaintCashFlowChart(pages.painter(), second,
                           {&result.exploration.ExpFlow, result.state.TotalYears, ranges,
                            Text(ExplorationTitleText(result.exploration.ExpIRR)),
                            Text(ExplorationFootText(result.exploration.ExpCycle))});
    else
        DrawText(pages.painter(), second, QObject::tr("No cash flow with exploration: the calculation stopped."),
                 ReportFont(8));
    pages.paragraph(QObject::tr("Left: the project's after-tax cash flow without new exploration; right: the flow "
                                "left after funding one exploration. Solid blue bars: years at or above zero; "
                                "hatched red bars: years below zero."),
                    7);
}

// As the Value page draws it, once both calculations ran to their end.
void CumulativeChart(ReportPages& pages, const ScenarioResult& result)
{
    // Both flags are needed: the exploration's flow is one of the two curves, and the paybacks and
    // discounting come from the value calculation. A missing one leaves the part out with no
    // message of its own.
    if (!result.explorationDone || !result.valueDone) return;
    const int32_t years = result.state.TotalYears;
    const CumulativeFigure figure{CumulativeFlow(result.state.CashFlow, years, nullptr),
                                  CumulativeFlow(result.exploration.ExpFlow, years, nullptr),
                                  FirstYearTime(result.value.discounting), result.value.project.paybackYears,
                                  result.value.exploration.paybackYears};
    // Keeping the chart's full height with the heading puts any page break before the heading, so
    // the take() that follows finds room on the same page.
    pages.heading(QObject::tr("Cumulative cash flow"), kCumulativeChartHeight);
    PaintCumulativeChart(pages.painter(), pages.take(kCumulativeChartHeight, 4), figure);
    pages.paragraph(QObject::tr("The running total of each after-tax flow, undiscounted (M USD); a dashed line marks "
                                "each payback, where the total turns non-negative for good (%1).")
                        .arg(Text(DiscountingWords(result.value.discounting))),
                    7);
}

// QString::number writes "." decimals whatever the locale, so these figures do not change with the
// reader's settings.
QString Fixed(long double value, int decimals) { return QString::number(StoreDouble(value), 'f', decimals); }

ReportTable ScheduleTable(const SteamFieldSchedule& s)
{
    // A campaign spacing below one year stands for "no such campaign", so it must be tested before
    // the campaign is put into words.
    const QString neverShort = s.neverShort.yearsBetweenCampaigns < 1
                                   ? QObject::tr("none: no uniform campaign keeps the field at demand")
                                   : CampaignText(s.neverShort, s.constructionYears);
    const std::pair<QString, QString> rows[] = {
        {QObject::tr("Initial production wells"), Fixed(s.initialWells, 0)},
        {QObject::tr("One well (M USD)"), Fixed(s.wellCostMUSD, 3) + " (" + Text(s.wellCostBasis) + ")"},
        {QObject::tr("Make-up wells drilled"),
         QObject::tr("%1 (%2 dry, %3 injection)").arg(Fixed(s.wellsDrilled, 0), Fixed(s.dryWells, 2), Fixed(s.injectionWells, 2))},
        {QObject::tr("Make-up capital (M USD)"), Fixed(s.makeUpCapitalMUSD, 3)},
        {QObject::tr("Average capacity factor reached"), Fixed(s.averageCapacityFactor, 4)},
        {QObject::tr("Closest uniform campaign"), CampaignText(s.bestCampaign, s.constructionYears)},
        {QObject::tr("Fewest wells never short"), neverShort},
    };
    ReportTable table{{QObject::tr("Schedule"), QObject::tr("Value")}, {}, 0.3};
    for (const auto& [label, text] : rows) table.rows.push_back({label, {text}, {}});
    return table;
}

void SteamField(ReportPages& pages, const SteamFieldRun& run)
{
    const double width = pages.width();
    // Schedule and error are looked at separately: the table appears when there is a schedule, and
    // the closing paragraph is chosen by the error text alone.
    const std::optional<ReportTable> table = run.schedule ? std::optional(ScheduleTable(*run.schedule)) : std::nullopt;
    const double height = table ? TableHeight(pages.painter(), width, *table) : 0;
    // With no table the height is 0, so the 40-point floor still holds room for the start of the
    // paragraph under the heading.
    pages.heading(QObject::tr("Steam field"), std::max(height, 40.0));
    if (table) {
        const QRectF part = pages.take(height, 4);
        DrawTable(pages.painter(), QRectF(part.topLeft(), QSizeF(width, height)), *table);
    }
    pages.paragraph(run.error.empty()
                        ? QObject::tr("The project uses the steam field's yearly schedule: the investor figures' "
                                      "last column values the project flow on its yearly make-up cost and energy; "
                                      "the cash-flow charts keep the project's uniform campaign.")
                        : QObject::tr("The project uses the steam field's yearly schedule, but no figures could be "
                                      "worked out on it: %1")
                              .arg(Text(run.error)));
}

// The project's finance view, when it uses it: its figures as Compare shows them.
void Finance(ReportPages& pages, const ReportContent& content)
{
    // A list of one, the project itself, goes through the function that serves the pinned cases,
    // so the project's texts are column 0. No rows means there is nothing to show, and the part is
    // left out, heading included.
    const std::vector<ComparedRow> rows =
        FinanceRows({{content.projectName.toStdString(), content.document, content.result}});
    if (rows.empty()) return;
    const ReportTable table = TableOf({QObject::tr("Figure"), QObject::tr("Value")}, rows, 0, 1, false, 0.55);
    const double height = TableHeight(pages.painter(), pages.width(), table);
    // The table's full height is kept with the heading, so the two are not parted when the table
    // fits on a page.
    pages.heading(QObject::tr("Finance view"), height);
    DrawTable(pages.painter(), pages.take(height, 4), table);
    pages.paragraph(QObject::tr("The project's yearly parts with inflation, tax depreciation, credits and debt as its "
                                "finance inputs set them; the figures above do not change. Nominal: money of each "
                                "year; real: money of construction year 1. Rates of return are internal rates per "
                                "year; the equity's flow is after debt service."),
                    7);
}

void Risk(ReportPages& pages, const ReportContent& content)
{
    // The heading is printed even when no analysis was run, so a reader learns that the risk part
    // is absent rather than overlooking it.
    pages.heading(QObject::tr("Risk"));
    pages.paragraph(content.risk ? *content.risk : QObject::tr("No risk analysis was run for this report."));
}

void PinsNote(ReportPages& pages, const ReportContent& content)
{
    pages.heading(QObject::tr("Pinned scenarios"));
    // The text promises pages that follow, so this part has to come directly before
    // ComparisonPages, which runs on the same condition: at least one pin.
    pages.paragraph(content.pins.empty() ? QObject::tr("No scenario is pinned in this project.")
                                         : QObject::tr("Pinned scenarios: %1, compared on the following pages, %2 "
                                                       "to a page.")
                                               .arg(content.pins.size())
                                               .arg(kCasesPerPage));
}

// The comparison a few cases to a page, each page headed.
void ComparisonPages(ReportPages& pages, const ReportContent& content)
{
    // Rows are built once over all pins and only then cut into pages. Building them per page would
    // compare each page's cases among themselves, while the caption names the first pin of the
    // whole list. Inputs, metrics and finance rows are joined in that order, and each must hold
    // one text per pin, in pin order, to match the names.
    std::vector<PinnedScenario> pins;
    for (const PinnedCase& pin : content.pins) pins.push_back({pin.name, pin.inputs});
    std::vector<ComparedRow> rows = InputRows(pins);
    const std::vector<ComparedRow> metrics = MetricRows(content.pins);
    rows.insert(rows.end(), metrics.begin(), metrics.end());
    const std::vector<ComparedRow> finance = FinanceRows(content.pins);
    rows.insert(rows.end(), finance.begin(), finance.end());
    QStringList names;
    for (const PinnedCase& pin : content.pins) names << Text(pin.name);

    for (std::size_t first = 0; first < content.pins.size(); first += kCasesPerPage) {
        // The last page takes what is left. With 7 pins the first page has first = 0, count = 5
        // and reads "1 to 5 of 7"; the second has first = 5, count = 2 and reads "6 to 7 of 7".
        const std::size_t count = std::min(kCasesPerPage, content.pins.size() - first);
        pages.newPage();
        pages.paragraph(QObject::tr("Pinned scenarios compared (%1 to %2 of %3)")
                            .arg(first + 1)
                            .arg(first + count)
                            .arg(content.pins.size()),
                        12, 2);
        // The first pin has a column on the first page only, so every page names it as the one
        // compared with.
        pages.paragraph(QObject::tr("Texts marked * and in bold differ from \"%1\".").arg(names.front()), 8, 6);
        const ReportTable table = TableOf(QStringList{QObject::tr("Scenario")} + names.mid(static_cast<int>(first), static_cast<int>(count)),
                                          rows, first, count, true, 0.3);
        DrawTable(pages.painter(), pages.take(TableHeight(pages.painter(), pages.width(), table)), table);
    }
}

}  // namespace

QPageSize::PageSizeId ReportPageSize(const QLocale& locale)
{
    // Canada is named separately because its locales measure in metric units though its paper is
    // Letter.
    const bool letter = locale.measurementSystem() == QLocale::ImperialUSSystem || locale.territory() == QLocale::Canada;
    return letter ? QPageSize::Letter : QPageSize::A4;
}

QByteArray ReportPdf(const ReportContent& content, QPageSize::PageSizeId page)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    // The block below must close before the bytes are returned: the painter is destroyed first and
    // ends the painting, then the writer goes, and only then is the PDF complete in the buffer.
    buffer.open(QIODevice::WriteOnly);
    {
        QPdfWriter writer(&buffer);
        writer.setTitle(QObject::tr("Ventaro report: %1").arg(content.projectName));
        writer.setCreator(QStringLiteral("Ventaro"));
        // Resolution and page layout are set before the painter starts, since it takes its
        // coordinates and first page from them. At 72 dots per inch a painter unit is a point, the
        // unit of every size in the report.
        writer.setResolution(72);  // one unit a point
        // No margins in the layout, so the origin is the paper's corner; kMargin is taken off
        // below instead. A4 at 595 by 842 points leaves a column of 515 by 762.
        writer.setPageLayout(QPageLayout(QPageSize(page), QPageLayout::Portrait, QMarginsF(0, 0, 0, 0)));
        QCPPainter painter(&writer);
        painter.setMode(QCPPainter::pmVectorized);
        // setMode switches on one flag at a time, so this adds to the vector mode above; without
        // the caches, labels are painted as text instead of as stored pixmaps.
        painter.setMode(QCPPainter::pmNoCaching);
        const QRectF paper = writer.pageLayout().fullRectPoints();
        ReportPages pages(writer, painter, paper.adjusted(kMargin, kMargin, -kMargin, -kMargin));
        // The parts in order, each on the page that has room for it.
        Header(pages, content);
        InputsAndFigures(pages, content);
        CashFlowCharts(pages, content.result);
        CumulativeChart(pages, content.result);
        if (content.steamField) SteamField(pages, *content.steamField);
        Finance(pages, content);
        Risk(pages, content);
        PinsNote(pages, content);
        if (!content.pins.empty()) ComparisonPages(pages, content);
    }
    return bytes;
}

std::optional<QString> WriteReport(const QString& path, const ReportContent& content, QPageSize::PageSizeId page)
{
    // The PDF is complete in memory before the writer is given the path, so composing the report
    // does not touch the target.
    return WriteFileAtomically(path, ReportPdf(content, page));
}

}  // namespace ventaro
