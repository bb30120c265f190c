#include "HeldPress.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QPointer>
#include <QWidget>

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
            dropArriving_ = true;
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
        if (watched->isWindowType()) {
            arriving_ = true;
            dropArriving_ = false;
            return false;
        }
        if (!watched->isWidgetType()) return false;
        if (dropArriving_) {
            arriving_ = dropArriving_ = false;
            return true;
        }
        // A press that a control ignores goes on to its parents; the control it reached first is
        // the one that receives the release.
        auto* control = static_cast<QWidget*>(watched);
        if (arriving_ || !held_ || !control->isAncestorOf(held_)) {
            held_ = control;
            button_ = press->button();
        }
        arriving_ = false;
        return false;
    }

    void Released(QObject* watched, const QMouseEvent* release)
    {
        if (release->buttons() != Qt::NoButton) return;
        if (watched == held_) held_.clear();
        if (watched->isWindowType()) arriving_ = dropArriving_ = false;
    }

    QPointer<QWidget> held_;
    Qt::MouseButton button_ = Qt::NoButton;
    bool arriving_ = false;      // a window has taken a press that its control has not seen yet
    bool dropArriving_ = false;  // that press has been ended before it arrived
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
