// Opens a window and prints, on the first paint, the CLOCK_MONOTONIC time in nanoseconds; then quits.
//   startup_probe bare       a plain 812 x 439 QWidget, the yardstick
//   startup_probe label      the same window filled by one label: the fairer yardstick, as any
//                            window with text pays for the font database
//   startup_probe ventaro    the Ventaro window after its start-up calculations, with the tabs and
//                            windows the program adds to it
//   startup_probe calculate  the Ventaro window, then the nanoseconds from a "Calculate" click
//                            until the project chart has repainted (the exploration chart is
//                            replotted in the same pass, on its hidden page)
#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <time.h>

#include <cstdio>
#include <cstring>
#include <memory>

#include "Application.h"
#include "CashFlowChart.h"
#include "MainWindowHost.h"
#include "ErrorReport.h"
#include "MainWindowHost.h"
#include "Unit1.h"

namespace {

long long MonotonicNanoseconds()
{
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return now.tv_sec * 1000000000LL + now.tv_nsec;
}

// Counts the paint events a widget receives.
class PaintCounter : public QObject {
public:
    explicit PaintCounter(QWidget* widget) : QObject(widget) { widget->installEventFilter(this); }
    int paints = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint) ++paints;
        return false;
    }
};

void WaitForPaint(const PaintCounter& counter, int atLeast)
{
    while (counter.paints < atLeast) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
}

long long TimeCalculateClick(ventaro::TForm1& form)
{
    auto* button = form.findChild<QPushButton*>("Button1");
    auto* chart1 = form.findChild<ventaro::CashFlowChart*>("Chart1");
    PaintCounter paints1(chart1);
    button->setEnabled(true);
    const long long start = MonotonicNanoseconds();
    QTest::mouseClick(button, Qt::LeftButton);
    WaitForPaint(paints1, 1);
    return MonotonicNanoseconds() - start;
}

}  // namespace

int main(int argc, char* argv[])
{
    const char* mode = argc > 1 ? argv[1] : "ventaro";
    QApplication app(argc, argv);
    std::unique_ptr<QWidget> window;
    if (std::strcmp(mode, "bare") == 0 || std::strcmp(mode, "label") == 0) {
        window = std::make_unique<QWidget>();
        window->setFixedSize(812, 439);
        if (std::strcmp(mode, "label") == 0)
            (new QLabel(QStringLiteral("Ventaro, geothermal project economics"), window.get()))
                ->setFixedSize(812, 439);
    } else {
        auto form = std::make_unique<ventaro::TForm1>();
        ventaro::RunGuarded([&] { form->FormCreate(); });
        // As the program starts: with the tabs and windows that build on the project.
        ventaro::AddWindows(*new ventaro::MainWindowHost(*form));
        window = std::move(form);
    }
    PaintCounter paints(window.get());
    window->show();
    WaitForPaint(paints, 1);
    if (std::strcmp(mode, "calculate") == 0)
        std::printf("%lld\n", TimeCalculateClick(static_cast<ventaro::TForm1&>(*window)));
    else
        std::printf("%lld\n", MonotonicNanoseconds());
    return 0;
}
