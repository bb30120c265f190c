#pragma once
// The bridge as a waterfall: the project's own real rate of return as a bar from zero, each step of
// the finance view (money, tax, credits, debt) as a bar from the rate before it to the rate after
// it, and the equity's real rate as a bar from zero; each bar labelled with its figure (a step's
// change in percentage points). Its accessible name is its title and its description the steps in
// words. The user can neither zoom nor drag.
#include <QList>
#include <QString>

#include <vector>

#include <qcustomplot.h>

#include "ProForma.h"

namespace ventaro {

class BridgeChart : public QCustomPlot {
    Q_OBJECT
public:
    explicit BridgeChart(QWidget* parent = nullptr);

    void showBridge(const std::vector<BridgeStep>& steps);
    void clearBridge();

    // A bar per place from the left, null where a rate is n/a; a label per place.
    QList<QCPItemRect*> bars() const { return bars_; }
    QList<QCPItemText*> labels() const { return labels_; }
    QCPTextElement* title() const { return title_; }

    // "Real rate of return: the project's own 5.00 %; money +0.00 points, 5.00 %; ..."
    QString descriptionText() const;

private:
    void removeBars();
    void addBar(int place, double from, double to, const QColor& colour, const QString& label);
    void tell();

    QCPTextElement* title_ = nullptr;
    QList<QCPItemRect*> bars_;
    QList<QCPItemText*> labels_;
    std::vector<BridgeStep> steps_;
};

}  // namespace ventaro
