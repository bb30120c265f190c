#pragma once
// The investor's figures as a table a screen reader reads as one: a row per figure, its header
// naming the rate and discounting it used and its unit, a column per flow. The levelised cost and
// the break-even price are the project's alone: the other flow's cell reads "—", its tooltip
// saying why. "n/a" where a figure came out as none. With the steam field's schedule a third column holds the project flow's figures
// on it, and the headers tell the uniform campaign's columns from it.
#include <QTableWidget>

#include "InvestorMetrics.h"

namespace ventaro {

class ValueTable : public QTableWidget {
    Q_OBJECT
public:
    explicit ValueTable(QWidget* parent = nullptr);

    // `withSchedule`: the schedule's column, "n/a" throughout when `metrics` has no such figures.
    void showFigures(const ValueMetrics& metrics, bool withSchedule = false);
    // The headers without a rate and empty cells, while there are no results.
    void clearFigures();

    enum Row { Npv, Payback, DiscountedPayback, ProfitabilityIndex, LevelisedCost, BreakEvenPrice, RowCount };
    enum Column { Project, Exploration, Schedule };

private:
    void setColumns(bool withSchedule);
};

}  // namespace ventaro
