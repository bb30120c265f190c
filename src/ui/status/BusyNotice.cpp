/*
 * Saves the status bar's message on construction and puts it back, along with the cursor, on
 * destruction.
 */
#include "BusyNotice.h"

#include <QApplication>
#include <QLocale>
#include <QStatusBar>

namespace ventaro {

BusyNotice::BusyNotice(QStatusBar& bar, const QString& text) : bar_(bar), before_(bar.currentMessage())
{
    QApplication::setOverrideCursor(Qt::BusyCursor);
    show(text);
}

BusyNotice::~BusyNotice()
{
    QApplication::restoreOverrideCursor();
    bar_.showMessage(before_);
}

void BusyNotice::show(const QString& text)
{
    bar_.showMessage(text);
    // A repaint draws immediately, whereas update would wait for the event loop, which the work
    // holds up.
    bar_.repaint();
}

QString YearCount(int64_t years)
{
    return QLocale(QLocale::English, QLocale::UnitedStates).toString(static_cast<qlonglong>(years));
}

}  // namespace ventaro
