#pragma once
// The report's pages as one column that parts are laid down in, one after another: each part is
// measured first and starts the next page when the rest of this one cannot hold it. With the
// painting of its texts and tables, so every part reads alike. Points throughout.
#include <QFont>
#include <QRectF>
#include <QString>
#include <QStringList>

#include <vector>

class QCPPainter;
class QPainter;
class QPdfWriter;

namespace ventaro {

QFont ReportFont(double points, bool bold = false);

// A text wrapped within `width`: the height it takes, and drawn from `top`.
double TextHeight(QPainter& painter, double width, const QString& text, const QFont& font);
void DrawText(QPainter& painter, const QRectF& area, const QString& text, const QFont& font);

// Rows of a label and one text per column under a header row, a rule under each row; the label
// column takes `labelShare` of the width and the others share the rest. A bold cell is set in bold.
struct ReportTable {
    QStringList header;  // the label column's heading first
    struct Row {
        QString label;
        QStringList texts;
        std::vector<bool> bold;  // per text; none for plain
    };
    std::vector<Row> rows;
    double labelShare = 0.5;
};
double TableHeight(QPainter& painter, double width, const ReportTable& table);
void DrawTable(QPainter& painter, const QRectF& area, const ReportTable& table);

class ReportPages {
public:
    ReportPages(QPdfWriter& writer, QCPPainter& painter, const QRectF& area);

    QCPPainter& painter() { return painter_; }
    double left() const { return area_.left(); }
    double width() const { return area_.width(); }

    // The rect of a part `height` points tall: below the last part on this page when it fits,
    // else at the top of the next; the next part starts `gap` below it.
    QRectF take(double height, double gap = 12);
    void newPage();

    // A heading and a wrapped paragraph, each a part of its own; the heading kept on one page
    // with the first `keepWith` points of what follows it.
    void heading(const QString& text, double keepWith = 40);
    void paragraph(const QString& text, double points = 8, double gap = 12);

private:
    QPdfWriter& writer_;
    QCPPainter& painter_;
    QRectF area_;
    double y_;
};

}  // namespace ventaro
