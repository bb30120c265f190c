/*
 * Turns error reports and modal dialogs that a test did not expect into failures, and offers
 * helpers for style, window activation, mnemonics and Tab order. InstallGuiTestGuards sets
 * FailOnReport as the error sink and starts the timer that looks for modals. An ErrorRecorder or a
 * ModalDialogsAllowed holds back one of these guards for as long as it lives.
 */
#include "GuiTestSupport.h"

#include <QApplication>
#include <QDialog>
#include <QKeySequence>
#include <QStyle>
#include <QStyleFactory>
#include <QTableWidget>
#include <QTest>
#include <QTimer>
#include <QWidget>

#include <gtest/gtest.h>

#include "ErrorReport.h"

namespace ventaro::testing {
namespace {

// A count, not a flag, so that ModalDialogsAllowed objects can nest: the guard is back only at
// zero.
int modalAllowance = 0;

void FailOnReport(const QString& caption, const QString& text)
{
    ADD_FAILURE() << "unexpected error report '" << caption.toStdString() << "': " << text.toStdString();
}

// Runs inside any nested event loop, a modal dialog's included.
void CloseUnexpectedModal()
{
    if (modalAllowance > 0) return;
    if (QWidget* modal = QApplication::activeModalWidget()) {
        ADD_FAILURE() << "unexpected modal dialog: " << modal->windowTitle().toStdString();
        // Ending the dialog lets its nested event loop return; otherwise the test would hang in
        // it.
        if (auto* dialog = qobject_cast<QDialog*>(modal))
            dialog->reject();
        else
            modal->close();
    }
}

}  // namespace

ErrorRecorder::ErrorRecorder()
{
    // The sink captures this, so the recorder must stay at its address. The three lists grow
    // together: one index is one report.
    SetReportSink([this](const ErrorReportText& report) {
        captions_ << report.caption;
        texts_ << report.text;
        informatives_ << report.informative;
    });
}

ErrorRecorder::~ErrorRecorder() { SetErrorSink(FailOnReport); }

StyleInUse::StyleInUse(const QString& style, const QPalette* palette)
    : previousStyle_(QApplication::style()->name()), previousPalette_(QApplication::palette())
{
    QApplication::setStyle(QStyleFactory::create(style));
    // Set after the style, because the default palette is read from the style just installed.
    QApplication::setPalette(palette ? *palette : QApplication::style()->standardPalette());
}

StyleInUse::~StyleInUse()
{
    QApplication::setStyle(QStyleFactory::create(previousStyle_));
    QApplication::setPalette(previousPalette_);
}

ModalDialogsAllowed::ModalDialogsAllowed() { ++modalAllowance; }
ModalDialogsAllowed::~ModalDialogsAllowed() { --modalAllowance; }

void InstallGuiTestGuards()
{
    SetErrorSink(FailOnReport);
    auto* watchdog = new QTimer(qApp);
    QObject::connect(watchdog, &QTimer::timeout, qApp, &CloseUnexpectedModal);
    watchdog->start(100);
}

void ShowActive(QWidget& window)
{
    window.show();
    window.activateWindow();
    QApplication::setActiveWindow(&window);
    if (!QTest::qWaitForWindowActive(&window)) ADD_FAILURE() << "window did not become active";
}

QMap<QString, QString> MnemonicOwners(const QStringList& texts)
{
    QMap<QString, QString> owners;
    for (const QString& text : texts) {
        const QKeySequence mnemonic = QKeySequence::mnemonic(text);
        if (mnemonic.isEmpty()) continue;
        const QString key = mnemonic.toString();
        // A clash does not stop the loop, so one call reports every clash among the texts.
        EXPECT_FALSE(owners.contains(key)) << key.toStdString() << ": " << owners[key].toStdString() << " and "
                                           << text.toStdString();
        owners[key] = text;
    }
    return owners;
}

void ExpectOneTabStop(QTableWidget& table)
{
    table.setFocus(Qt::TabFocusReason);
    table.setCurrentCell(0, 0);
    QTest::keyClick(&table, Qt::Key_Down);
    QTest::keyClick(&table, Qt::Key_Right);
    EXPECT_EQ(table.currentRow(), 1);
    EXPECT_EQ(table.currentColumn(), 1);
    QTest::keyClick(&table, Qt::Key_Tab);
    EXPECT_NE(QApplication::focusWidget(), &table);
    // Focus in a child of the table, such as an open cell editor, would still be inside it.
    EXPECT_FALSE(table.isAncestorOf(QApplication::focusWidget()));
}

}  // namespace ventaro::testing
