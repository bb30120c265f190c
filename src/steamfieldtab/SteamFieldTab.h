#pragma once
// The "Steam Field" page: the steam field's inputs (kept in the document), its chart and totals,
// the yearly table in a window of its own, and "Apply to Project", which writes a uniform campaign
// (the closest to the schedule, or the one with the fewest wells that is never short, as the user
// picks) and the cost of one well into the project's make-up inputs; Ctrl+Z puts them back; and
// "Use the yearly schedule", which has the Value page show the investor's figures on the schedule's
// yearly make-up cost and energy beside the uniform campaign's (the Project tab stays as it is).
// The schedule runs on a worker thread, only while the page or the yearly table is shown; an edit
// made during a run cancels it and starts the next.
#include <QFutureWatcher>
#include <QWidget>

#include <atomic>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "SteamFieldRun.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QUndoStack;

namespace ventaro {

class ProjectHost;
class SteamFieldChart;
class YearlyTableWindow;

class SteamFieldTab : public QWidget {
    Q_OBJECT
public:
    enum class Campaign { Closest, NeverShort };

    SteamFieldTab(ProjectHost& host, QWidget* parent = nullptr);
    ~SteamFieldTab() override;

    // Asks which campaign when the two differ, then applies it.
    void applyToProject();
    void applyCampaign(Campaign campaign);
    QUndoStack& undoStack() { return *undo_; }
    // A run is on its way: the figures shown are not yet the document's.
    bool working() const { return working_; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    void createInputs();
    void createActions();
    void showDocument();
    void takeInputs();
    void recalculate();
    void showRun();
    void showSchedule(const SteamFieldSchedule& schedule, long double demandMW);
    void showTotals(const QString& text);

    ProjectHost& host_;
    std::map<std::string, QLineEdit*> edits_;  // by the document's key
    QComboBox* decline_ = nullptr;
    QComboBox* policy_ = nullptr;
    QComboBox* wellCost_ = nullptr;
    SteamFieldChart* chart_ = nullptr;
    QLabel* totals_ = nullptr;
    QPushButton* apply_ = nullptr;
    QPushButton* table_ = nullptr;
    QCheckBox* useSchedule_ = nullptr;
    YearlyTableWindow* tableWindow_ = nullptr;
    QUndoStack* undo_ = nullptr;
    std::optional<SteamFieldSchedule> schedule_;
    ProjectDocument scheduled_;  // what schedule_ was run on
    QFutureWatcher<std::optional<SteamFieldRun>> watcher_;
    std::shared_ptr<std::atomic<bool>> cancelled_;  // the run in flight's
    bool working_ = false;
    bool outOfDate_ = true;
    bool showing_ = false;  // the document is being shown: its own texts are not taken back
};

}  // namespace ventaro
