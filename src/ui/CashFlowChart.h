#pragma once
// A cash-flow bar chart: one bar per year (x the year, y the cash flow in M USD), each bar in its
// own colour, a centred title line above the plot and a left-aligned foot line below it.
// Axis ranges are fixed: they change only through setLeftRange and setBottomRange. The user can
// neither zoom nor drag; hovering a bar shows its year and value. Nothing here throws.
#include <QColor>
#include <QPointF>
#include <QString>
#include <QVector>

#include <qcustomplot.h>

namespace ventaro {

// Axis tick label in the pattern "#,##0.###": thousands grouped with ",", at least one integer
// digit, at most three decimals without trailing zeros. The magnitude is first taken to 18
// significant digits, then the third decimal rounds half away from zero (2.0005 gives "2.001");
// a value that rounds to zero is "0", never "-0". From 1E18 on the general form is used.
QString AxisLabelText(double value);

// Bars whose colours are their own. A bar given the reserved SeriesColour() is painted in the
// series' brush colour. Unlike other plottables they can be drawn outside the axis rect.
class ColouredBars : public QCPBars {
public:
    ColouredBars(QCPAxis* keyAxis, QCPAxis* valueAxis);

    // The reserved colour value: "the series' own colour".
    static QColor SeriesColour() { return QColor(); }

    void addBar(double x, double y, const QColor& colour);
    void clearBars();
    // The colour bar `index` (in ascending x order, as data() holds them) is painted in.
    QColor barColour(int index) const;
    // Index of the bar drawn under `pixel`, or -1.
    int barAt(const QPointF& pixel) const;

    bool clipToAxisRect() const { return clipToAxisRect_; }
    void setClipToAxisRect(bool clip) { clipToAxisRect_ = clip; }

protected:
    QRect clipRect() const override;
    void draw(QCPPainter* painter) override;

private:
    QRectF drawnRect(double key, double value) const;

    bool clipToAxisRect_ = true;
    QVector<QColor> colours_;  // parallel to data(), reserved values kept as given
};

class CashFlowChart : public QCustomPlot {
    Q_OBJECT
public:
    explicit CashFlowChart(QWidget* parent = nullptr);

    void clearBars();
    void addBar(double x, double y, const QColor& colour);
    // Both ends at once, so a new range lying wholly beyond the old one is taken as it is.
    void setLeftRange(double lower, double upper);
    void setBottomRange(double lower, double upper);
    void setTitleText(const QString& text);
    void setFootText(const QString& text);

    ColouredBars* bars() const { return bars_; }
    QCPAxis* leftAxis() const { return yAxis; }
    QCPAxis* bottomAxis() const { return xAxis; }
    QCPTextElement* title() const { return title_; }
    QCPTextElement* foot() const { return foot_; }

    // "Year 7: 24.79" for the bar under `pixel`; empty where there is none.
    QString barToolTip(const QPointF& pixel) const;

signals:
    void captionsChanged();  // the title or the foot line has a new text

protected:
    bool event(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void setUpAxis(QCPAxis* axis, const QString& label, int tickLength);
    void requestReplot();

    ColouredBars* bars_ = nullptr;
    QCPTextElement* title_ = nullptr;
    QCPTextElement* foot_ = nullptr;
    bool stale_ = false;  // changed while hidden
};

}  // namespace ventaro
