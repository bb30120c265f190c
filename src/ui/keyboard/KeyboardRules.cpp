/*
 * Carries out the page keys with window shortcuts and one event filter over the controls that
 * addPage registers. Registration fills a map from each control to its page's button; a Return
 * press looks the button up there, and the focus handling uses the same map to recognise that
 * button. The last input and a focus-lost flag carry state from one focus event to the next.
 */
#include "KeyboardRules.h"

#include <QAbstractButton>
#include <QAbstractSlider>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QShortcut>
#include <QTabWidget>

namespace ventaro {
namespace {

bool IsReturn(const QKeyEvent& key)
{
    // Enter on the number pad arrives with KeypadModifier set, so that bit is masked out;
    // Ctrl+Return still fails the test.
    return (key.key() == Qt::Key_Return || key.key() == Qt::Key_Enter) &&
           (key.modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
}

bool IsInput(const QWidget& control)
{
    if (!(control.focusPolicy() & Qt::TabFocus)) return false;
    // A radio button counts as an input, so Return on it calculates instead of clicking it.
    return qobject_cast<const QLineEdit*>(&control) || qobject_cast<const QAbstractSlider*>(&control) ||
           (qobject_cast<const QAbstractButton*>(&control) && control.inherits("QRadioButton"));
}

}  // namespace

KeyboardRules::KeyboardRules(QTabWidget& pages, LeaveInput leaveInput)
    : QObject(&pages), pages_(pages), leaveInput_(std::move(leaveInput))
{
    // Window-wide, so the keys work from any control, a field that takes Ctrl keys included.
    auto* next = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_Tab), pages.window());
    auto* previous = new QShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Backtab), pages.window());
    auto* previousAlt = new QShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Tab), pages.window());
    const auto step = [this](int by) {
        const int count = pages_.count();
        // Adding count keeps the dividend from going negative: from page 0 of 3, a step of -1
        // gives (0 - 1 + 3) % 3 = 2.
        if (count > 0) pages_.setCurrentIndex((pages_.currentIndex() + by + count) % count);
    };
    connect(next, &QShortcut::activated, this, [step] { step(1); });
    connect(previous, &QShortcut::activated, this, [step] { step(-1); });
    connect(previousAlt, &QShortcut::activated, this, [step] { step(-1); });
}

void KeyboardRules::addPage(QWidget& page, QAbstractButton& calculate)
{
    // Takes the controls that exist now; a child made later gets no filter. A Calculate inside the
    // page is mapped to itself, which the FocusOut case relies on.
    for (QWidget* control : page.findChildren<QWidget*>()) {
        if (IsInput(*control) || qobject_cast<QAbstractButton*>(control)) {
            calculates_[control] = &calculate;
            control->installEventFilter(this);
        }
    }
}

QAbstractButton* KeyboardRules::calculateOf(const QWidget& control) const
{
    const auto calculate = calculates_.find(&control);
    return calculate == calculates_.end() ? nullptr : calculate->second.data();
}

bool KeyboardRules::pressCalculateFrom(QWidget& input)
{
    QAbstractButton* calculate = calculateOf(input);
    if (!calculate || !leaveInput_(input)) return false;
    // Leaving a project field enables it; one still disabled has nothing new to calculate.
    if (calculate->isEnabled()) calculate->click();
    return true;
}

bool KeyboardRules::eventFilter(QObject* watched, QEvent* event)
{
    auto* control = qobject_cast<QWidget*>(watched);
    if (!control) return false;
    switch (event->type()) {
        case QEvent::FocusIn:
            if (IsInput(*control)) lastInput_ = control;
            break;
        case QEvent::FocusOut:
            // Qt moves the focus on before the button hears of its own disabling.
            focusLostWhileDisabled_ = calculateOf(*control) == control && !control->isEnabled();
            break;
        case QEvent::EnabledChange:
            if (focusLostWhileDisabled_ && !control->isEnabled()) {
                // Cleared before setFocus, whose own focus events pass through this filter again.
                focusLostWhileDisabled_ = false;
                if (lastInput_ && lastInput_->isVisible() && lastInput_->isEnabled())
                    lastInput_->setFocus(Qt::OtherFocusReason);
            }
            break;
        case QEvent::KeyPress: {
            const auto& key = static_cast<const QKeyEvent&>(*event);
            // A held key acts once; its repeats go on to the control.
            if (!IsReturn(key) || key.isAutoRepeat()) break;
            if (auto* button = qobject_cast<QAbstractButton*>(control); button && !IsInput(*control)) {
                button->click();
                return true;
            }
            if (IsInput(*control)) {
                // The press is consumed even when the exit handler reports an error, so it goes no
                // further.
                pressCalculateFrom(*control);
                return true;
            }
            break;
        }
        default:
            break;
    }
    return false;
}

}  // namespace ventaro
