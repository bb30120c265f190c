/*
 * Stacks report parts down a single column and breaks pages between parts, not inside them. Text
 * and tables are measured with the painter and fonts that later draw them, so a height passed to
 * take() matches what is painted. The moving state is y_, the top of the next part: take()
 * advances it and newPage() resets it. Draw into a returned rect before the next take(), which may
 * already have turned the page.
 */
#include "ReportPages.h"

#include <QPdfWriter>

#include <qcustomplot.h>

#include <algorithm>

namespace ventaro {
namespace {

constexpr double kCellPadding = 2;
constexpr double kTablePoints = 7;

double CellHeight(QPainter& painter, double width, const QString& text, const QFont& font)
{
    return TextHeight(painter, width - 2 * kCellPadding, text, font);
}

// Lays out or draws the table: its height either way.
double LayTable(QPainter& painter, const QRectF& area, const ReportTable& table, bool draw)
{
    const double labelWidth = area.width() * table.labelShare;
    // At least one column, so a header holding only the label's heading does not divide by zero.
    const int columns = std::max<int>(1, static_cast<int>(table.header.size()) - 1);
    const double column = (area.width() - labelWidth) / columns;
    double y = area.top();
    const auto line = [&](const QString& label, const QStringList& texts, const std::vector<bool>& bold, bool heading) {
        const auto fontOf = [&](int c) { return ReportFont(kTablePoints, heading || (c < static_cast<int>(bold.size()) && bold[c])); };
        // The tallest cell sets the row's height, in the measuring pass as in the drawing pass, so
        // both end at the same y.
        double height = CellHeight(painter, labelWidth, label, ReportFont(kTablePoints, heading));
        for (int c = 0; c < texts.size(); ++c)
            height = std::max(height, CellHeight(painter, column, texts[c], fontOf(c)));
        if (draw) {
            DrawText(painter, QRectF(area.left() + kCellPadding, y, labelWidth - 2 * kCellPadding, height), label,
                     ReportFont(kTablePoints, heading));
            for (int c = 0; c < texts.size(); ++c)
                DrawText(painter,
                         QRectF(area.left() + labelWidth + c * column + kCellPadding, y, column - 2 * kCellPadding, height),
                         texts[c], fontOf(c));
        }
        y += height + 2;
        if (draw) {
            painter.save();
            painter.setPen(QPen(QColor(160, 160, 160), 0.3));
            painter.drawLine(QPointF(area.left(), y - 1), QPointF(area.right(), y - 1));
            painter.restore();
        }
    };
    line(table.header.value(0), table.header.mid(1), {}, true);
    for (const ReportTable::Row& row : table.rows) line(row.label, row.texts, row.bold, false);
    return y - area.top();
}

}  // namespace

QFont ReportFont(double points, bool bold)
{
    QFont font("Liberation Sans");
    font.setPointSizeF(points);
    font.setBold(bold);
    return font;
}

double TextHeight(QPainter& painter, double width, const QString& text, const QFont& font)
{
    painter.setFont(font);
    // The 10000-point height is only headroom: the wrap depends on the width alone.
    return painter.boundingRect(QRectF(0, 0, width, 10000), Qt::TextWordWrap, text).height();
}

void DrawText(QPainter& painter, const QRectF& area, const QString& text, const QFont& font)
{
    painter.setFont(font);
    // Text is aligned to the top, so the taller rect does not move it; it only keeps a last line
    // from being clipped.
    painter.drawText(QRectF(area.left(), area.top(), area.width(), std::max(area.height(), 10000.0)), Qt::TextWordWrap,
                     text);
}

double TableHeight(QPainter& painter, double width, const ReportTable& table)
{
    return LayTable(painter, QRectF(0, 0, width, 0), table, false);
}

void DrawTable(QPainter& painter, const QRectF& area, const ReportTable& table) { LayTable(painter, area, table, true); }

ReportPages::ReportPages(QPdfWriter& writer, QCPPainter& painter, const QRectF& area)
    : writer_(writer), painter_(painter), area_(area), y_(area.top())
{
}

QRectF ReportPages::take(double height, double gap)
{
    // A part taller than a page starts at the top of one without leaving an empty page before it.
    // The gap is not counted, so a part may end exactly at the bottom edge.
    if (y_ > area_.top() && y_ + height > area_.bottom()) newPage();
    const QRectF part(area_.left(), y_, area_.width(), height);
    y_ += height + gap;
    return part;
}

void ReportPages::newPage()
{
    writer_.newPage();
    y_ = area_.top();
}

void ReportPages::heading(const QString& text, double keepWith)
{
    const QFont font = ReportFont(10, true);
    const double height = TextHeight(painter_, width(), text, font);
    // Breaks here rather than in take(), which sees the heading's own height and not what must
    // follow it.
    if (y_ > area_.top() && y_ + height + 2 + keepWith > area_.bottom()) newPage();
    DrawText(painter_, take(height, 2), text, font);
}

void ReportPages::paragraph(const QString& text, double points, double gap)
{
    const QFont font = ReportFont(points);
    DrawText(painter_, take(TextHeight(painter_, width(), text, font), gap), text, font);
}

}  // namespace ventaro
