#include "HeldPress.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QPointer>
#include <QWidget>

#include <optional>

namespace ventaro {
namespace {

// Follows every press from its window to the control it reaches, and that control's release.
class PressWatch : public QObject {
public:
    using QObject::QObject;

    void End()
    {
        if (held_) {
            const QPointer<QWidget> control = held_;
            held_.clear();
            const QPointF away(-1, -1);
            QMouseEvent release(QEvent::MouseButtonRelease, away, control->mapToGlobal(away), button_,
                                Qt::NoButton, QGuiApplication::keyboardModifiers());
            QCoreApplication::sendEvent(control, &release);
        } else if (arriving_) {
            dropped_ = arriving_;
        }
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        switch (event->type()) {
            case QEvent::MouseButtonPress:
            case QEvent::MouseButtonDblClick:
                return Pressed(watched, static_cast<QMouseEvent*>(event));
            case QEvent::MouseButtonRelease:
                Released(watched, static_cast<QMouseEvent*>(event));
                break;
            default:
                break;
        }
        return false;
    }

private:
    // True when the press is to be dropped.
    bool Pressed(QObject* watched, const QMouseEvent* press)
    {
        // A press is known by its time: the box that the dropped press's focus change opened takes
        // presses of its own (a click on its OK) before the dropped one reaches its control.
        if (watched->isWindowType()) {
            arriving_ = press->timestamp();
            return false;
        }
        if (!watched->isWidgetType()) return false;
        if (dropped_ == press->timestamp()) {
            arriving_.reset();
            dropped_.reset();
            return true;
        }
        // A press that a control ignores goes on to its parents; the control it reached first is
        // the one that receives the release.
        auto* control = static_cast<QWidget*>(watched);
        if (arriving_ || !held_ || !control->isAncestorOf(held_)) {
            held_ = control;
            button_ = press->button();
        }
        arriving_.reset();
        return false;
    }

    void Released(QObject* watched, const QMouseEvent* release)
    {
        if (release->buttons() != Qt::NoButton) return;
        if (watched == held_) held_.clear();
        if (watched->isWindowType()) arriving_.reset();
    }

    QPointer<QWidget> held_;
    Qt::MouseButton button_ = Qt::NoButton;
    std::optional<quint64> arriving_;  // the time of a press a window has taken and its control not seen
    std::optional<quint64> dropped_;   // that of a press ended before it reached its control
};

QPointer<PressWatch>& Watch()
{
    static QPointer<PressWatch> watch;
    return watch;
}

// From the application's start on, so the watch has seen every press by the time one is ended.
void InstallPressWatch()
{
    Watch() = new PressWatch(QCoreApplication::instance());
    QCoreApplication::instance()->installEventFilter(Watch());
}

}  // namespace

Q_COREAPP_STARTUP_FUNCTION(InstallPressWatch)

void EndHeldPress()
{
    if (Watch()) Watch()->End();
}

}  // namespace ventaro
