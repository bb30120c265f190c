#pragma once
// The risk window: which inputs vary and how, a Monte Carlo run of the main window's current
// project off the window's thread (progress, cancel), the tornado and the distribution of the
// rates, the percentiles, the chance of the hurdle, and the draws and charts exported.
// It reads the project through a DocumentSource each time it runs, never the main window's widgets.
#include <QElapsedTimer>
#include <QFutureWatcher>
#include <QTimer>
#include <QWidget>

#include <array>
#include <functional>
#include <memory>

#include "ProjectDocument.h"
#include "RiskAnalysis.h"

class QCheckBox;
class QComboBox;

namespace Ui {
class RiskWindow;
}

namespace ventaro {

class RiskWindow : public QWidget {
    Q_OBJECT
public:
    using DocumentSource = std::function<ProjectDocument()>;

    explicit RiskWindow(DocumentSource source, QWidget* parent = nullptr);
    ~RiskWindow() override;

    RiskVariations Variations() const;
    void Run();
    void Cancel();
    bool IsRunning() const;
    // The run on show; none before the first, during a run and after a cancelled one.
    const RiskReport* Report() const { return report_.get(); }
    RateKind ShownRate() const;

signals:
    void RunFinished();
    void ExportFinished();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    // A varied input's switch and its distribution, in the order of kRiskInputs.
    struct InputControls {
        QCheckBox* vary;
        QComboBox* shape;
    };
    std::array<InputControls, kRiskInputCount> InputRows() const;
    void SetUpControls();
    void ConnectControls();
    void Start();
    void Finish();
    void SetRunning(bool running);
    void ShowReport();
    void ShowNothing(const QString& status);
    void ShowCharts();
    void ExportDraws();
    void FinishExport();
    void SaveChartImage();

    std::unique_ptr<Ui::RiskWindow> ui;
    DocumentSource source_;
    QFutureWatcher<RiskReport> watcher_;
    QTimer progressDelay_;
    QElapsedTimer clock_;
    bool cancelRequested_ = false;
    // Shared with an export still writing it, so a new run can start meanwhile.
    std::shared_ptr<const RiskReport> report_;
    QFutureWatcher<QString> exportWatcher_;  // the failure's message, empty when written
};

}  // namespace ventaro
