#pragma once
// The project as the main window holds it, offered to the tabs and windows that build on it.
#include "ProjectHost.h"

namespace ventaro {

class TForm1;

class MainWindowHost : public ProjectHost {
    Q_OBJECT
public:
    // Lives as long as `form`, which owns it.
    explicit MainWindowHost(TForm1& form);

    ProjectDocument document() const override;
    const ScenarioResult* results() const override;
    void amendDocument(const std::function<void(ProjectDocument&)>& change) override;
    void openCase(const ProjectDocument& document) override;
    void calculate() override;
    void addPage(const QString& caption, std::function<QWidget*(QWidget* parent)> build) override;
    void fillPage(const QString& caption, std::function<QWidget*(QWidget* parent)> build) override;
    QAction* addCommand(const QString& text, const QKeySequence& keys, std::function<void()> run) override;
    QString filePath() const override;
    QWidget& window() override;

private:
    TForm1& form_;
};

}  // namespace ventaro
