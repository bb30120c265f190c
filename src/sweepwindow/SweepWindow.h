#pragma once
// The sweep window: one or two of the project's inputs over ranges, a metric, and the grid of
// projects drawn as a line or a heat map. It reads the project through ProjectHost each time it
// runs, runs off the window's thread (progress, cancel), follows the project by itself while the
// grid is small, and opens a cell as the project on a double-click or Return.
#include <QFutureWatcher>
#include <QTimer>
#include <QWidget>

#include <functional>
#include <memory>
#include <vector>

#include "SweepCell.h"
#include "SweepChart.h"
#include "SweepGrid.h"

class QComboBox;
class QCustomPlot;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QSpinBox;

namespace ventaro {

class ProjectHost;

// Asks whether to open a cell as the project; replaceable, as file questions are, for tests.
using CaseQuestion = std::function<bool(QWidget& parent, const QString& cell)>;
CaseQuestion SetCaseQuestion(CaseQuestion question);

class SweepWindow : public QWidget {
    Q_OBJECT
public:
    // A grid up to this size runs by itself when the project or a range changes.
    static constexpr int64_t kAutomaticCells = 10'000;

    explicit SweepWindow(ProjectHost& host, QWidget* parent = nullptr);
    ~SweepWindow() override;

    void Run();
    void Cancel();
    // From Run to the end shown, not only while the worker runs.
    bool IsRunning() const { return running_ != nullptr; }
    // What is drawn; no plan before the first run and after a cancelled one.
    const SweepPicture& Picture() const { return picture_; }
    // Asks to open cell `index` of the grid on show as the project.
    void OpenCell(int64_t index);

signals:
    void RunFinished();

protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct AxisControls {
        QComboBox* input;
        QLineEdit* from;
        QLineEdit* to;
        QSpinBox* steps;
    };
    void SetUpControls();
    void ConnectControls();
    void ConnectAxis(const AxisControls& axis);
    void SuggestRange(int axis);
    std::vector<SweepRange> Ranges() const;
    int64_t AskedCells() const;
    void Changed();
    void RunIfSmall();
    void Start(bool reportErrors);
    void Finish();
    void SetRunning(bool running);
    void ShowNothing(const QString& status);
    void ShowStatus(const QString& text);
    void ShowPicture();
    void MoveCurrent(int first, int second);
    void ShowCurrent();
    void ExportCsv();
    void SavePicture();

    ProjectHost& host_;
    AxisControls axes_[kMaxSweepAxes]{};
    QComboBox* metricBox_ = nullptr;
    QPushButton* runButton_ = nullptr;
    QPushButton* cancelButton_ = nullptr;
    QPushButton* exportButton_ = nullptr;
    QPushButton* pictureButton_ = nullptr;
    QProgressBar* progress_ = nullptr;
    QLabel* status_ = nullptr;
    QCustomPlot* chart_ = nullptr;
    QTimer debounce_;
    QFutureWatcher<std::vector<SweepCell>> watcher_;
    bool cancelRequested_ = false;
    bool reportErrors_ = false;  // the run was asked for by Run, not started by a change
    std::shared_ptr<const SweepPlan> running_;  // the plan of the run under way, until it finishes
    std::shared_ptr<const SweepPlan> plan_;     // the plan on show, with its cells
    std::vector<SweepCell> cells_;
    SweepPicture picture_;
    int64_t current_ = 0;  // the cell Return opens: the one last pointed at or moved to by the arrows
};

}  // namespace ventaro
