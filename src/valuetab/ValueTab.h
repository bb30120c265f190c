#pragma once
// The "Value" page: the discount rate and the discounting, which live in the project document,
// the investor's figures of the last calculation for both flows, and their cumulative cash flow.
// It follows every calculation, but while it is not shown only notes that it is out of date and
// catches up when it is shown, so a calculation costs nothing more while the page is hidden. The
// figures are worked out off the window's thread, so a long period does not hold up "Calculate".
#include <QFutureWatcher>
#include <QWidget>

#include "ProjectHost.h"
#include "ValueView.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;

namespace ventaro {

class CumulativeChart;
class ValueTable;

class ValueTab : public QWidget {
    Q_OBJECT
public:
    explicit ValueTab(ProjectHost& host, QWidget* parent = nullptr);
    ~ValueTab() override;

    // Figures are being worked out for the last calculation and are not shown yet.
    bool working() const { return working_; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    void createControls();
    void layOut();
    void connectHost();
    void connectControls();
    // The rate and the discounting as the document has them (a file opened, a case shown).
    void showDocument();
    void setDiscounting(int index);
    // The steam field's figures follow its inputs and the option at once.
    void followSteamField();
    void refresh() { refreshFigures(true); }
    // `reportBadRate` false: a rate that is no number leaves the figures as they are, unreported.
    void refreshFigures(bool reportBadRate);
    void showView();

    ProjectHost& host_;
    QLineEdit* rate_ = nullptr;
    QComboBox* discounting_ = nullptr;
    QCheckBox* discounted_ = nullptr;
    ValueTable* table_ = nullptr;
    CumulativeChart* chart_ = nullptr;
    QLabel* scheduleNote_ = nullptr;  // why the schedule's column is n/a
    SteamFieldSettings steamField_;   // as the figures shown last used it
    QFutureWatcher<ValueView> watcher_;
    bool outOfDate_ = true;
    bool working_ = false;
};

}  // namespace ventaro
