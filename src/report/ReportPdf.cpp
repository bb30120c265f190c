#include "ReportPdf.h"

#include <QBuffer>
#include <QPdfWriter>

#include <qcustomplot.h>

#include <algorithm>

#include "AtomicFileWriter.h"
#include "CashFlowPainting.h"
#include "Comparison.h"
#include "FinanceComparison.h"
#include "FinanceExport.h"
#include "FinanceRun.h"
#include "MetricTexts.h"

namespace ventaro {
namespace {

constexpr double kMargin = 40;  // points
constexpr double kLine = 11;
constexpr std::size_t kCasesPerPage = 5;

QFont Font(double points, bool bold = false)
{
    QFont font("Liberation Sans");
    font.setPointSizeF(points);
    font.setBold(bold);
    return font;
}

QString Text(const std::string& text) { return QString::fromStdString(text); }

// Lays text out downwards from `top` within `width`; returns the height it took.
double Paragraph(QPainter& painter, double left, double top, double width, const QString& text,
                 const QFont& font)
{
    painter.setFont(font);
    const QRectF room(left, top, width, 10000);
    const QRectF used = painter.boundingRect(room, Qt::TextWordWrap, text);
    painter.drawText(room, Qt::TextWordWrap, text);
    return used.height();
}

// Rows of a label and one text per case, the label column `labelWidth` wide, a rule under the
// header; returns the height taken.
double Table(QPainter& painter, double left, double top, double width, double labelWidth,
             const QStringList& header, const std::vector<ComparedRow>& rows, std::size_t first,
             std::size_t count, bool markDiffers)
{
    const double column = count == 0 ? 0 : (width - labelWidth) / static_cast<double>(count);
    double y = top;
    const auto cell = [&](double x, double w, const QString& text, const QFont& font) {
        painter.setFont(font);
        const QRectF room(x + 2, y, w - 4, 100);
        return painter.boundingRect(room, Qt::TextWordWrap, text).height();
    };
    const auto line = [&](const QString& label, const QStringList& texts, const std::vector<bool>& bold) {
        double height = cell(left, labelWidth, label, Font(7));
        for (int c = 0; c < texts.size(); ++c)
            height = std::max(height, cell(left + labelWidth + c * column, column, texts[c], Font(7, bold[c])));
        painter.setFont(Font(7));
        painter.drawText(QRectF(left + 2, y, labelWidth - 4, height), Qt::TextWordWrap, label);
        for (int c = 0; c < texts.size(); ++c) {
            painter.setFont(Font(7, bold[c]));
            painter.drawText(QRectF(left + labelWidth + c * column + 2, y, column - 4, height), Qt::TextWordWrap,
                             texts[c]);
        }
        y += height + 2;
        painter.setPen(QPen(QColor(160, 160, 160), 0.3));
        painter.drawLine(QPointF(left, y - 1), QPointF(left + width, y - 1));
        painter.setPen(Qt::black);
    };
    std::vector<bool> plain(count, false);
    std::vector<bool> headerBold(count, true);
    line(QObject::tr(markDiffers ? "Scenario" : "Input"), header, headerBold);
    for (const ComparedRow& row : rows) {
        QStringList texts;
        std::vector<bool> bold;
        for (std::size_t c = first; c < first + count; ++c) {
            const bool marked = markDiffers && row.differs[c];
            // Bold and a star, not colour alone, so a black and white print shows the difference.
            texts << Text(row.texts[c]) + (marked ? " *" : "");
            bold.push_back(marked);
        }
        line(Text(row.label), texts, bold);
    }
    return y - top;
}

void FirstPage(QCPPainter& painter, const QRectF& page, const ReportContent& content)
{
    const double width = page.width();
    const double left = page.left();
    double y = page.top();
    y += Paragraph(painter, left, y, width, QObject::tr("Ventaro report: %1").arg(content.projectName), Font(15, true));
    y += Paragraph(painter, left, y, width,
                   QObject::tr("Made on %1 from the project's inputs as they calculate now.")
                       .arg(content.date.toString(Qt::ISODate)),
                   Font(8)) + 8;

    const double half = (width - 16) / 2;
    y += 2;
    Paragraph(painter, left, y, half, QObject::tr("Inputs"), Font(10, true));
    const double right = left + half + 16;
    Paragraph(painter, right, y, half, QObject::tr("Investor figures"), Font(10, true));
    y += 16;
    const PinnedScenario project{content.projectName.toStdString(), content.document};
    const double inputsHeight =
        Table(painter, left, y, half, half * 0.62, {QObject::tr("Value")}, InputRows({project}), 0, 1, false);

    const ScenarioResult& result = content.result;
    QString figures;
    if (result.projectDone) figures += Text(ProjectTitleText(result.state.ProjectIRR)).trimmed() + "\n";
    if (result.explorationDone) figures += Text(ExplorationTitleText(result.exploration.ExpIRR)).trimmed() + "\n";
    if (result.valueDone)
        figures += Text(ValueLines(result.value));
    if (!result.ok())
        figures += QObject::tr("The calculation stopped: %1\nFigures it did not reach are not shown.")
                       .arg(Text(result.error));
    figures += QObject::tr("\nPayback is counted from the start of construction. Rates of return are "
                           "internal rates of the after-tax flow, per year. The levelised cost is pre-tax and real.");
    const double figuresHeight = Paragraph(painter, right, y, half, figures.trimmed(), Font(7.5));
    y += std::max(inputsHeight, figuresHeight) + 14;

    const double chartHeight = 205;
    const QRectF first(left, y, half, chartHeight);
    const QRectF second(right, y, half, chartHeight);
    if (result.projectDone) {
        const AxisRanges ranges = CashFlowAxisRanges(result.state.CashFlow, result.state.TotalYears);
        PaintCashFlowChart(painter, first,
                           {&result.state.CashFlow, result.state.TotalYears, ranges,
                            Text(ProjectTitleText(result.state.ProjectIRR)),
                            Text(ProjectFootText(result.state.TotalInvestment))});
        if (result.explorationDone)
            PaintCashFlowChart(painter, second,
                               {&result.exploration.ExpFlow, result.state.TotalYears, ranges,
                                Text(ExplorationTitleText(result.exploration.ExpIRR)),
                                Text(ExplorationFootText(result.exploration.ExpCycle))});
        else
            Paragraph(painter, right, y, half, QObject::tr("No cash flow with exploration: the calculation stopped."),
                      Font(8));
    } else {
        Paragraph(painter, left, y, width, QObject::tr("No cash-flow chart: the calculation stopped."), Font(8));
    }
    y += chartHeight + 4;
    y += Paragraph(painter, left, y, width,
                   QObject::tr("Left: the project's after-tax cash flow without new exploration; right: the flow "
                               "left after funding one exploration. Solid blue bars: years at or above zero; "
                               "hatched red bars: years below zero."),
                   Font(7)) + 12;

    y += Paragraph(painter, left, y, width, QObject::tr("Risk"), Font(10, true)) + 2;
    y += Paragraph(painter, left, y, width,
                   content.risk ? *content.risk : QObject::tr("No risk analysis was run for this report."),
                   Font(8)) + 12;

    y += Paragraph(painter, left, y, width, QObject::tr("Pinned scenarios"), Font(10, true)) + 2;
    Paragraph(painter, left, y, width,
              content.pins.empty()
                  ? QObject::tr("No scenario is pinned in this project.")
                  : QObject::tr("Pinned scenarios: %1, compared on the following pages, %2 to a page.")
                        .arg(content.pins.size())
                        .arg(kCasesPerPage),
              Font(8));
}

// The project's finance view on a page of its own, when the project uses it: its figures as the
// calculator writes them for a reader.
void FinancePage(QPdfWriter& writer, QCPPainter& painter, const QRectF& page, const ReportContent& content)
{
    if (!content.document.finance) return;
    QString figures;
    if (!content.result.projectDone) {
        figures = QObject::tr("No finance figures: the project calculation stopped.");
    } else {
        const FinanceAttempt attempt = TryFinanceOf(content.result, content.document);
        figures = attempt.result ? Text(FinanceLines(attempt.result->figures))
                                 : QObject::tr("No finance figures: %1").arg(Text(attempt.error));
    }
    writer.newPage();
    double y = page.top();
    y += Paragraph(painter, page.left(), y, page.width(), QObject::tr("Finance view"), Font(12, true)) + 2;
    y += Paragraph(painter, page.left(), y, page.width(),
                   QObject::tr("The project's yearly parts with inflation, tax depreciation, credits and debt as "
                               "the project's finance inputs set them; the project's own figures above do not "
                               "change. Nominal: money of each year; real: money of construction year 1. Rates "
                               "of return are internal rates per year; the equity's flow is after debt service."),
                   Font(8)) + 6;
    Paragraph(painter, page.left(), y, page.width(), figures.trimmed(), Font(8));
}

// The comparison a few cases to a page, each page headed.
void ComparisonPages(QPdfWriter& writer, QCPPainter& painter, const QRectF& page, const ReportContent& content)
{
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
        const std::size_t count = std::min(kCasesPerPage, content.pins.size() - first);
        writer.newPage();
        double y = page.top();
        y += Paragraph(painter, page.left(), y, page.width(),
                       QObject::tr("Pinned scenarios compared (%1 to %2 of %3)")
                           .arg(first + 1)
                           .arg(first + count)
                           .arg(content.pins.size()),
                       Font(12, true));
        y += Paragraph(painter, page.left(), y, page.width(),
                       QObject::tr("Texts marked * and in bold differ from \"%1\".").arg(names.front()), Font(8)) +
             6;
        Table(painter, page.left(), y, page.width(), page.width() * 0.3,
              names.mid(static_cast<int>(first), static_cast<int>(count)), rows, first, count, true);
    }
}

}  // namespace

QPageSize::PageSizeId ReportPageSize(const QLocale& locale)
{
    const bool letter = locale.measurementSystem() == QLocale::ImperialUSSystem || locale.territory() == QLocale::Canada;
    return letter ? QPageSize::Letter : QPageSize::A4;
}

QByteArray ReportPdf(const ReportContent& content, QPageSize::PageSizeId page)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    {
        QPdfWriter writer(&buffer);
        writer.setTitle(QObject::tr("Ventaro report: %1").arg(content.projectName));
        writer.setCreator(QStringLiteral("Ventaro"));
        writer.setResolution(72);  // one unit a point
        writer.setPageLayout(QPageLayout(QPageSize(page), QPageLayout::Portrait, QMarginsF(0, 0, 0, 0)));
        QCPPainter painter(&writer);
        painter.setMode(QCPPainter::pmVectorized);
        painter.setMode(QCPPainter::pmNoCaching);
        const QRectF paper = writer.pageLayout().fullRectPoints();
        const QRectF area = paper.adjusted(kMargin, kMargin, -kMargin, -kMargin);
        FirstPage(painter, area, content);
        FinancePage(writer, painter, area, content);
        if (!content.pins.empty()) ComparisonPages(writer, painter, area, content);
    }
    return bytes;
}

std::optional<QString> WriteReport(const QString& path, const ReportContent& content, QPageSize::PageSizeId page)
{
    return WriteFileAtomically(path, ReportPdf(content, page));
}

}  // namespace ventaro
