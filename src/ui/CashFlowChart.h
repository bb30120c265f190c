#pragma once
#include <qcustomplot.h>

namespace ventaro {

class CashFlowChart : public QCustomPlot {
    Q_OBJECT
public:
    explicit CashFlowChart(QWidget* parent = nullptr);
};

}  // namespace ventaro
