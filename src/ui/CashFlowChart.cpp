#include "CashFlowChart.h"

namespace ventaro {

CashFlowChart::CashFlowChart(QWidget* parent) : QCustomPlot(parent) {}

}  // namespace ventaro
