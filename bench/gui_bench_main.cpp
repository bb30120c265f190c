// Main of the benchmarks that build widgets: one QApplication, on the offscreen platform unless
// QT_QPA_PLATFORM says otherwise. A report would open a box no one answers, so it ends the run.
#include <QApplication>

#include <benchmark/benchmark.h>

#include "ErrorReport.h"

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    ventaro::SetErrorSink([](const QString&, const QString& text) { qFatal("%s", qPrintable(text)); });
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
