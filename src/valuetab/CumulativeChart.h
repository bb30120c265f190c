#pragma once
// The cumulative cash flow of both flows as two lines over time, undiscounted or discounted, with
// the zero line and a dashed mark at each payback, labelled with its years. Its accessible name is
// its title and its description one line of what it shows. The user can neither zoom nor drag.
#include <QString>

#include <optional>

#include <qcustomplot.h>

#include "CumulativeFlows.h"

namespace ventaro {

class CumulativeChart : public QCustomPlot {
    Q_OBJECT
public:
    explicit CumulativeChart(QWidget* parent = nullptr);

    void showFlows(CumulativeFlows flows);
    void clearFlows();
    void setDiscounted(bool discounted);
    bool discounted() const { return discounted_; }

    QCPGraph* projectGraph() const { return project_; }
    QCPGraph* explorationGraph() const { return exploration_; }
    // The payback marks drawn now, project first; none for a payback there is none of.
    QList<QCPItemStraightLine*> paybackMarks() const { return marks_; }
    QList<QCPItemText*> paybackLabels() const { return labels_; }
    QCPTextElement* title() const { return title_; }

    // "36 years, undiscounted. Without new exploration ends at 284.31 M USD and pays back in ..."
    QString descriptionText() const;

private:
    void draw();
    void clearMarks();
    void markPayback(double years, const QColor& colour, int row);
    void tell();

    QCPTextElement* title_ = nullptr;
    QCPGraph* project_ = nullptr;
    QCPGraph* exploration_ = nullptr;
    QList<QCPItemStraightLine*> marks_;
    QList<QCPItemText*> labels_;
    std::optional<CumulativeFlows> flows_;
    bool discounted_ = false;
};

}  // namespace ventaro
