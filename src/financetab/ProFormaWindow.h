#pragma once
// The finance view's pro forma in a window of its own (the tab has no room for it): a row a year,
// a column per figure with its unit, rounded for reading; copied to the clipboard as tab-separated
// cells or exported as CSV with every digit, as the calculator writes the pro forma (FinanceExport.h).
// It follows the Finance page while it is open.
#include <QDialog>

#include <vector>

#include "ProForma.h"

class QLabel;
class QTableWidget;

namespace ventaro {

class ProFormaWindow : public QDialog {
    Q_OBJECT
public:
    explicit ProFormaWindow(QWidget* parent = nullptr);

    void showYears(const std::vector<ProFormaYear>& years, const QString& conventions);
    QTableWidget& table() { return *table_; }

private:
    void copy();
    void exportCsv();

    QLabel* conventions_;
    QTableWidget* table_;
    std::vector<ProFormaYear> years_;
};

}  // namespace ventaro
