#pragma once
// The risk window: which inputs vary and how, a Monte Carlo run of the main window's current
// project off the window's thread (progress, cancel), the tornado and the distribution of the
// metric chosen (rate of return, NPV, break-even price, and the last two on the steam field's
// schedule where the project asks for it), its percentiles, the chance of the hurdle, and the
// draws and charts exported.
// It reads the project through a DocumentSource each time it runs, never the main window's widgets,
// and marks its results stale once the project no longer is the one they were computed for.
#include <QElapsedTimer>
#include <QFutureWatcher>
#include <QTimer>
#include <QWidget>

#include <array>
#include <functional>
#include <memory>
#include <vector>

#include "ProjectDocument.h"
#include "RiskAnalysis.h"
#include "RiskSummary.h"

class QCheckBox;
class QComboBox;
class QLineEdit;

namespace Ui {
class RiskWindow;
}

namespace ventaro {

class RiskWindow : public QWidget {
    Q_OBJECT
public:
    using DocumentSource = std::function<ProjectDocument()>;
    // The project's name as its user knows it (its file's name); empty while it has none.
    using NameSource = std::function<QString()>;

    explicit RiskWindow(DocumentSource source, QWidget* parent = nullptr);
    ~RiskWindow() override;

    void SetProjectName(NameSource name);
    // To be called whenever the project may have changed: the results shown are marked stale
    // while it differs from the one they were computed for.
    void ProjectChanged();
    bool ShowsStaleResults() const { return stale_; }

    RiskVariations Variations() const;
    void Run();
    void Cancel();
    bool IsRunning() const;
    // The run on show; none before the first, during a run and after a cancelled one.
    const RiskReport* Report() const { return report_.get(); }
    // The flow shown; the break-even price is the project's whatever it says.
    RateKind ShownRate() const;
    Metric ShownMetric() const;

signals:
    void RunFinished();
    // After each run that gave results, before RunFinished.
    void RunSummarised(const ventaro::RiskSummary& summary);
    void ExportFinished();

protected:
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    // A chart resized is laid out again: its margins and legend rows suit the width it had.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // A varied input's switch and its distribution, in the order of kRiskInputs.
    struct InputControls {
        QCheckBox* vary;
        QComboBox* shape;
    };
    std::array<InputControls, kRiskInputCount> InputRows() const;
    // The limit fields of the inputs that have their own.
    struct RangeControls {
        RiskInput input;
        QLineEdit* low;
        QLineEdit* high;
    };
    std::array<RangeControls, 4> RangeRows() const;
    QCheckBox* VaryBox(RiskInput input) const;
    void FollowProject();
    void FollowWellOutput(const ProjectDocument& document);
    void FollowDiscountRate(const ProjectDocument& document);
    double Hurdle(const ProjectDocument& document) const;
    // The schedule's and the finance view's outcomes in the metric box, and the steam-field note,
    // as the project asks.
    void OfferOutcomes(const ProjectDocument& document);
    void SetUpControls();
    void ConnectControls();
    void RestoreLayout();
    void SaveLayout() const;
    void SetStatus(const QString& status);
    void ShowRunStatus();
    void Start();
    void Finish();
    void SetRunning(bool running);
    void ShowReport();
    void ShowTable();
    void ShowNothing(const QString& status, const QString& chartNote);
    void ShowCharts();
    void ExportDraws();
    void FinishExport();
    void SaveChartImage();

    std::unique_ptr<Ui::RiskWindow> ui;
    DocumentSource source_;
    NameSource name_;
    QString reportName_;  // the project's name when the results on show were computed
    QString runStatus_;   // what the run on show reports of itself
    bool stale_ = false;
    bool hurdleTyped_ = false;  // the hurdle no longer follows the project's discount rate
    QFutureWatcher<RiskReport> watcher_;
    QTimer progressDelay_;
    QTimer relayout_;
    QElapsedTimer clock_;
    bool cancelRequested_ = false;
    bool runUnderWay_ = false;  // from Start to the first Finish of that run
    // Shared with an export still writing it, so a new run can start meanwhile.
    std::shared_ptr<const RiskReport> report_;
    QFutureWatcher<QString> exportWatcher_;  // the failure's message, empty when written
    std::vector<Metric> offered_;  // the metric box's entries, in order
};

}  // namespace ventaro
