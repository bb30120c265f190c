#pragma once
// The pinned cases side by side: a column per case with every input (those that differ from the
// first case marked, in colour, in bold and in words) and every investor figure, and their
// cumulative cash flows in one chart. A case can be opened as the project, renamed or removed.
// Follows the project's pins as they change.
#include <QWidget>

#include <vector>

#include "PinnedCases.h"

class QCustomPlot;
class QLabel;
class QPushButton;
class QTableWidget;

namespace ventaro {

class ProjectHost;

class CompareWindow : public QWidget {
    Q_OBJECT
public:
    CompareWindow(ProjectHost& host, QWidget* parent);

protected:
    // The chart's axis title is laid out again for its new height.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void createUi();
    void createConnections();
    void follow();
    void showPins(const std::vector<PinnedScenario>& pins);
    void showChart(const std::vector<PinnedCase>& cases);
    void fitAxisTitle(int chartHeight);
    void updateButtons();
    int selectedCase() const;
    void openSelected();
    void renameSelected();
    void removeSelected();

    ProjectHost& host_;
    std::vector<PinnedScenario> shown_;
    QLabel* notice_ = nullptr;
    QTableWidget* table_ = nullptr;
    QLabel* chartNote_ = nullptr;  // shown when the chart leaves pins out
    QCustomPlot* chart_ = nullptr;
    QPushButton* open_ = nullptr;
    QPushButton* rename_ = nullptr;
    QPushButton* remove_ = nullptr;
};

}  // namespace ventaro
