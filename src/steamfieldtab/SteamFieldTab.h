#pragma once
// The "Steam Field" page: the steam field's inputs (kept in the document), its chart and totals,
// the yearly table in a window of its own, and "Apply to Project", which writes the best uniform
// campaign and the cost of one well into the project's make-up inputs; Ctrl+Z puts them back; and
// "Use the yearly schedule", which has the Value tab show the investor's figures on the schedule's
// yearly make-up cost and energy beside the uniform campaign's (the Project tab stays as it is).
#include <QWidget>

#include <map>
#include <optional>
#include <string>

#include "SteamFieldSchedule.h"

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
    SteamFieldTab(ProjectHost& host, QWidget* parent = nullptr);

    void applyToProject();
    QUndoStack& undoStack() { return *undo_; }

private:
    void createInputs();
    void createActions();
    void showDocument();
    void takeInputs();
    void recalculate();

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
    bool showing_ = false;  // the document is being shown: its own texts are not taken back
};

}  // namespace ventaro
