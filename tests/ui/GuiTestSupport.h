#pragma once
// Shared helpers of the GUI tests: a recorder for error reports, a guard against unexpected
// modal dialogs, and window activation (Qt sends focus events only to the active window).
#include <QMap>
#include <QPalette>
#include <QString>
#include <QStringList>

#include <ostream>

class QTableWidget;
class QWidget;

// Readable failure messages for Qt's strings (found by argument-dependent lookup).
inline void PrintTo(const QString& text, std::ostream* out) { *out << '"' << text.toStdString() << '"'; }

namespace ventaro::testing {

// Records every error report while it lives. Without one, a report fails the running test.
class ErrorRecorder {
public:
    ErrorRecorder();
    ~ErrorRecorder();
    ErrorRecorder(const ErrorRecorder&) = delete;
    ErrorRecorder& operator=(const ErrorRecorder&) = delete;

    const QStringList& texts() const { return texts_; }
    const QStringList& captions() const { return captions_; }
    const QStringList& informatives() const { return informatives_; }

private:
    QStringList texts_;
    QStringList captions_;
    QStringList informatives_;
};

// While one lives, a modal dialog may open without failing the test (the test closes it).
class ModalDialogsAllowed {
public:
    ModalDialogsAllowed();
    ~ModalDialogsAllowed();
    ModalDialogsAllowed(const ModalDialogsAllowed&) = delete;
    ModalDialogsAllowed& operator=(const ModalDialogsAllowed&) = delete;
};

// While one lives, the application draws with the named style and, if given, the palette; the
// previous ones come back after.
class StyleInUse {
public:
    explicit StyleInUse(const QString& style, const QPalette* palette = nullptr);
    ~StyleInUse();
    StyleInUse(const StyleInUse&) = delete;
    StyleInUse& operator=(const StyleInUse&) = delete;

private:
    QString previousStyle_;
    QPalette previousPalette_;
};

// Installed once by the test main: unexpected reports and modal dialogs fail the running test.
void InstallGuiTestGuards();

// The text of each mnemonic key ("Alt+P") among `texts`; a key that two texts have fails the test.
QMap<QString, QString> MnemonicOwners(const QStringList& texts);

// Shows the window and makes it the active one, so that focus changes reach its fields.
void ShowActive(QWidget& window);

// A table of at least two rows and columns is one stop of the Tab chain: the arrow keys move
// within it, Tab leaves it.
void ExpectOneTabStop(QTableWidget& table);

}  // namespace ventaro::testing
