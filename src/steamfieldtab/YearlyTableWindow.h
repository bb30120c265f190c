#pragma once
// The steam field's yearly table in a window of its own (the tab has no room for it): the years as
// rows, rounded for reading; copied to the clipboard as tab-separated cells or exported as CSV with
// every digit.
#include <QDialog>

#include "SteamFieldSchedule.h"

class QTableWidget;

namespace ventaro {

class YearlyTableWindow : public QDialog {
    Q_OBJECT
public:
    explicit YearlyTableWindow(QWidget* parent = nullptr);
    void show(const SteamFieldSchedule& schedule);
    QTableWidget& table() { return *table_; }

private:
    void copy();
    void exportCsv();

    QTableWidget* table_;
    SteamFieldSchedule schedule_;
};

}  // namespace ventaro
