#pragma once
// What the risk window's table and charts show of a run: one outcome (a flow's rate of return, its
// NPV, or the break-even price), its figures in its unit, its name with the discount rate and
// discounting it was computed at, and the line a reader measures it against.
#include <QString>

#include "RiskAnalysis.h"

namespace ventaro {

struct ShownOutcome {
    Metric metric = Metric::RateOfReturn;
    Outcome outcome = Outcome::ProjectRate;
    double scale = 100;           // drawn figure per stored one: rates are drawn in percent
    double singleBinWidth = 0.5;  // drawn, for a histogram of equal figures
    QString name;                 // "NPV at 8 %, end-of-year (M USD)": the table's caption
    QString axisLabel;            // "Project NPV at 8 %, end-of-year (M USD)"
    QString baseWord;             // "rate", "NPV", "price": the tornado's base is the base ...
    QString having;               // "a rate", "an NPV", "a price": what a draw has or lacks
    double line = 0;              // stored, where the dashed line is drawn; NaN: none
    QString lineCaption;          // "Hurdle 10.00 %"
    QString thresholdRow;         // the table's row of the share at or above the line
    QString thresholdWords;       // "reach the hurdle of 10.00 %"; empty without a line
};

ShownOutcome ShowingOf(Metric metric, RateKind flow, const RiskReport& report);

// A figure as the table and the charts write it: "8.63 %", "-12.34", "0.0612"; "n/a" for none.
QString OutcomeText(const ShownOutcome& shown, double value);

}  // namespace ventaro
