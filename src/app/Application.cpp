#include "Application.h"

#include <QApplication>
#include <QIcon>

#include <memory>
#include <optional>

#include "ErrorReport.h"
#include "FinancePage.h"
#include "MainWindowHost.h"
#include "ReportCommand.h"
#include "RiskCommand.h"
#include "RiskSummary.h"
#include "ScenarioCommands.h"
#include "SteamFieldPage.h"
#include "SweepCommand.h"
#include "ValuePage.h"
#include "Unit1.h"
#include "files/ProjectSession.h"

namespace ventaro {

void SetUpApplication()
{
    QApplication::setApplicationVersion(VENTARO_VERSION);
    // So the desktop's panel finds ventaro.desktop and its icon for the window.
    QGuiApplication::setDesktopFileName(QStringLiteral("ventaro"));
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/icons/ventaro.svg")));
}

void AddWindows(ProjectHost& host)
{
    // The report tells of the risk window's last run; both hold it as long as the program runs.
    auto lastRisk = std::make_shared<std::optional<RiskSummary>>();
    AddRiskCommand(host, [lastRisk](const RiskSummary& summary) { *lastRisk = summary; });
    AddScenarioCommands(host);
    AddReportCommand(host, [lastRisk]() -> const RiskSummary* { return lastRisk->has_value() ? &**lastRisk : nullptr; });
    AddSteamFieldPage(host);
    AddSweepCommand(host);
    AddValuePage(host);
    AddFinancePage(host);
}

int RunWindow(const QString& file)
{
    TForm1 Form1;
    // A failing start-up calculation is reported; the window still opens with what it reached.
    RunGuarded([&] { Form1.FormCreate(); });
    AddWindows(*new MainWindowHost(Form1));
    Form1.show();
    if (!file.isEmpty()) Form1.Session().openFile(file);
    return QApplication::exec();
}

}  // namespace ventaro
