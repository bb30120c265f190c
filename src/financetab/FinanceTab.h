#pragma once
// The "Finance" page: the finance view's inputs in their groups with a preset, kept in the project
// document (which gains them the first time one is changed), and the finance view of the last
// calculation beside them: its figures with their conventions, the bridge from the project's rate
// to the equity's as a waterfall, and the yearly pro forma in a window of its own. As the Value
// page, it follows every calculation, but while it is not shown only notes that it is out of date
// and catches up when shown; the figures are worked out off the window's thread. A refused finance
// field is told on the page, marked and given the focus; the project's own figures stay as they are.
#include <QFutureWatcher>
#include <QWidget>

#include <optional>

#include "FinanceRun.h"
#include "ProjectHost.h"

class QComboBox;
class QLabel;
class QPushButton;
class QScrollArea;

namespace ventaro {

class BridgeChart;
class FinanceFiguresTable;
class FinanceForm;
class ProFormaWindow;

class FinanceTab : public QWidget {
    Q_OBJECT
public:
    explicit FinanceTab(ProjectHost& host, QWidget* parent = nullptr);
    ~FinanceTab() override;

    // Figures are being worked out for the last calculation and are not shown yet.
    bool working() const { return working_; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    void createControls();
    void layOut();
    void connectHost();
    void connectControls();
    // The fields and the preset as the document has them (a file opened, a case shown).
    void showDocument();
    void takeInputs();
    void choosePreset(int index);
    // The figures follow the finance inputs and the discounting at once, as the Value page's do.
    void followDocument();
    void refresh();
    void showView();
    void showRefusal(const FinanceAttempt& attempt);
    void clearFigures(const QString& why);
    QString conventionsText() const;

    ProjectHost& host_;
    QComboBox* preset_ = nullptr;
    QLabel* presetNote_ = nullptr;
    FinanceForm* form_ = nullptr;
    QScrollArea* inputs_ = nullptr;
    QLabel* message_ = nullptr;
    FinanceFiguresTable* figures_ = nullptr;
    QLabel* conventions_ = nullptr;
    BridgeChart* chart_ = nullptr;
    QPushButton* proForma_ = nullptr;
    ProFormaWindow* proFormaWindow_ = nullptr;
    QFutureWatcher<FinanceAttempt> watcher_;
    std::optional<FinanceResult> shown_;  // the figures on the page now
    // What the figures shown last were computed with.
    std::optional<FinanceSettings> settings_;
    Discounting discounting_ = Discounting::EndOfYear;
    bool outOfDate_ = true;
    bool working_ = false;
    bool showing_ = false;  // the document is being shown: its own texts are not taken back
};

}  // namespace ventaro
