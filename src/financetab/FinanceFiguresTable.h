#pragma once
// The finance view's figures as a table a screen reader reads as one: a row per figure, its header
// naming the rate and discounting it used and its unit; the rates of return and the levelised cost
// in a nominal and a real column, every other figure across both. "n/a" where there is none.
#include <QTableWidget>

#include "ProForma.h"

namespace ventaro {

class FinanceFiguresTable : public QTableWidget {
    Q_OBJECT
public:
    explicit FinanceFiguresTable(QWidget* parent = nullptr);

    void showFigures(const FinanceFigures& figures);
    // The headers without a rate and empty cells, while there are no figures.
    void clearFigures();

    enum Row {
        ProjectIrr,
        EquityIrr,
        Lcoe,
        ProjectNpv,
        EquityNpv,
        BreakEvenPrice,
        EquityPayback,
        Credits,
        DebtAtOperation,
        ConstructionInterest,
        Dscr,
        RowCount
    };
    enum Column { Nominal, Real };

private:
    void setRowHeaders(const QString& basis, const QString& timing);
};

}  // namespace ventaro
