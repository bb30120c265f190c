#pragma once
// The steam field's yearly table in a window of its own (the tab has no room for it): the years as
// rows, rounded for reading, each year both as a project year and a commercial year; copied to the
// clipboard as tab-separated cells or exported as CSV with every digit. The rows are drawn from
// the schedule as they come into view, so a 10,000-year field shows at once.
#include <QDialog>

#include "SteamFieldSchedule.h"

class QTableView;

namespace ventaro {

class YearlyTableModel;

class YearlyTableWindow : public QDialog {
    Q_OBJECT
public:
    explicit YearlyTableWindow(QWidget* parent = nullptr);
    void show(const SteamFieldSchedule& schedule);
    QTableView& table() { return *table_; }

private:
    void fitColumns();
    void copy();
    void exportCsv();

    QTableView* table_;
    YearlyTableModel* model_;
    bool fitted_ = false;  // the window was sized to its columns once; the user's size is kept after
};

}  // namespace ventaro
