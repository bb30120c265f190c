#pragma once
// A cash-flow chart in words, for a screen reader: the foot line, the number of years, and the
// worst and the best year with their values, as the bars show them now.
#include <QString>

namespace ventaro {

class CashFlowChart;

// "Total investment 220 M USD. 36 years. Worst year 3: -82.5 M USD. Best year 36: 28.3 M USD."
QString ChartDescriptionText(const CashFlowChart& chart);
// The title without its leading blank.
QString ChartNameText(const CashFlowChart& chart);

}  // namespace ventaro
