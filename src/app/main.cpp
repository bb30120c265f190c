#include <QApplication>
#include <QProcessEnvironment>
#include <QStringList>

#include <cstdio>

#include "Application.h"
#include "CommandLine.h"
#include "ReportCommand.h"

int main(int argc, char* argv[])
{
    QStringList arguments;
    for (int i = 0; i < argc; ++i) arguments << QString::fromLocal8Bit(argv[i]);
    const ventaro::LaunchRequest request = ventaro::ParseCommandLine(arguments);
    if (!request.report.isEmpty()) {
        // The report needs no window, so never a display: one that is named but does not answer
        // would abort the program.
        qputenv("QT_QPA_PLATFORM", "offscreen");
        QApplication app(argc, argv);
        ventaro::SetUpApplication();
        return ventaro::WriteReportOf(request.report, request.file);
    }
    if (!request.openWindow) {
        std::fputs(request.output.toLocal8Bit().constData(), request.toError ? stderr : stdout);
        return request.exitCode;
    }
    // Checked before QApplication, which would abort without a display.
    if (!ventaro::HasDisplay(QProcessEnvironment::systemEnvironment(), arguments)) {
        std::fputs(ventaro::NoDisplayMessage(arguments.front()).toLocal8Bit().constData(), stderr);
        return 1;
    }
    QApplication app(argc, argv);
    ventaro::SetUpApplication();
    return ventaro::RunWindow(request.file);
}
