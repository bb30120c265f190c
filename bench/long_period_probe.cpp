// Times a calculation over a long commercial period in the window and measures the memory it takes,
// against the estimate that decides whether a calculation may start. Not a test: a harness.
//   long_period_probe [years ...]        default: 100000 1000000 3000000
// Capacity 0 and no make-up wells give an all-zero cash flow, so every calculation runs to its end
// (a long period of the default project stops at the rate of return). Each period runs in a fresh
// process state (peak memory reset through /proc/self/clear_refs).
#include <QApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QStatusBar>
#include <QTabWidget>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <string>

#include "ErrorReport.h"
#include "MemoryEstimate.h"
#include "Presentation.h"
#include "Unit1.h"

namespace {

long StatusKb(const char* key)
{
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.rfind(key, 0) == 0) return std::stol(line.substr(std::string(key).size()));
    return 0;
}

void ResetPeak() { std::ofstream("/proc/self/clear_refs") << "5"; }

}  // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QStringList periods = app.arguments().mid(1);
    if (periods.isEmpty()) periods = {"100000", "1000000", "3000000"};
    ventaro::SetErrorSink(
        [](const QString&, const QString& text) { std::printf("  report: %s\n", qPrintable(text)); });
    std::printf("years  calculate_ms  show_listing_ms  peak_bytes_per_year  estimate_bytes_per_year\n");
    for (const QString& period : periods) {
        ventaro::TForm1 form;
        form.FormCreate();
        form.show();
        QApplication::processEvents();
        form.findChild<QLineEdit*>("Edit9")->setText("0");
        form.findChild<QLineEdit*>("Edit15")->setText("0");
        form.findChild<QLineEdit*>("Edit11")->setText(period);
        const long base = StatusKb("VmRSS:");
        ResetPeak();
        QElapsedTimer clock;
        clock.start();
        ventaro::RunGuarded([&] { form.Button1Click(); });
        QApplication::processEvents();
        const qint64 calculate = clock.restart();
        // The longest the window goes without drawing while the listing is built: between the
        // status bar's progress messages.
        qint64 lastStep = 0;
        qint64 longestStep = 0;
        QObject::connect(form.findChild<QStatusBar*>("StatusBar1"), &QStatusBar::messageChanged, &form, [&] {
            longestStep = std::max(longestStep, clock.elapsed() - lastStep);
            lastStep = clock.elapsed();
        });
        form.findChild<QTabWidget*>("PageControl1")->setCurrentIndex(2);
        QApplication::processEvents();
        const qint64 show = clock.elapsed();
        longestStep = std::max(longestStep, show - lastStep);
        const double years = period.toDouble();
        const double peak = (StatusKb("VmHWM:") - base) * 1024.0 / years;
        const double estimate =
            ventaro::CalculationPeakBytes(period.toLongLong() + 6, 0, ventaro::kShownBytesPerYear) / years;
        std::printf("%s  %lld  %lld (longest step %lld)  %.0f  %.0f\n", qPrintable(period), calculate, show,
                    longestStep, peak, estimate);
    }
    return 0;
}
