#pragma once
// What the keyboard does on top of Qt's own handling: Return or Enter in an input of a page runs
// the input's exit handler and then presses that page's "Calculate"; Return on a focused button
// presses it; Ctrl+Tab and Ctrl+Shift+Tab switch pages; and a "Calculate" that its calculation
// disables while it has the focus hands the focus back to the input that last had it, rather
// than to the next control in the chain (an "Exit" button).
#include <QObject>
#include <QAbstractButton>
#include <QPointer>

#include <functional>
#include <map>

class QAbstractButton;
class QTabWidget;
class QWidget;

namespace ventaro {

class KeyboardRules : public QObject {
    Q_OBJECT
public:
    // Runs what leaving `input` runs; false when that reported an error.
    using LeaveInput = std::function<bool(QWidget& input)>;

    KeyboardRules(QTabWidget& pages, LeaveInput leaveInput);

    // The page's inputs are its focusable controls other than buttons and read-only text.
    void addPage(QWidget& page, QAbstractButton& calculate);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool pressCalculateFrom(QWidget& input);
    QAbstractButton* calculateOf(const QWidget& control) const;

    QTabWidget& pages_;
    LeaveInput leaveInput_;
    // Guarded: a page may outlive its button, and a focus change can come while it goes.
    std::map<const QObject*, QPointer<QAbstractButton>> calculates_;
    QPointer<QWidget> lastInput_;
    bool focusLostWhileDisabled_ = false;
};

}  // namespace ventaro
