/*
 * Keeps wheel turns from an unfocused box by an event filter that the box owns. A focused box gets
 * its turns as usual; otherwise the filter sends a copy to the viewport of the nearest scroll area
 * around the box, or leaves the turn to the parents.
 */
#include "WheelPassesBy.h"

#include <QAbstractScrollArea>
#include <QCoreApplication>
#include <QWheelEvent>

namespace ventaro {
namespace {

class WheelPasser : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::Wheel) return false;
        auto* box = static_cast<QWidget*>(watched);
        if (box->hasFocus()) return false;
        // Handed to the scroll area the box lies in, as it would have reached it without the box.
        for (QWidget* above = box->parentWidget(); above; above = above->parentWidget()) {
            auto* area = qobject_cast<QAbstractScrollArea*>(above);
            // An area may enclose the box outside its viewport; the search then goes on upwards.
            if (!area || !area->viewport()->isAncestorOf(box)) continue;
            const auto* turn = static_cast<QWheelEvent*>(event);
            QWidget* viewport = area->viewport();
            QWheelEvent passed(viewport->mapFromGlobal(turn->globalPosition()), turn->globalPosition(),
                               turn->pixelDelta(), turn->angleDelta(), turn->buttons(), turn->modifiers(),
                               turn->phase(), turn->inverted(), turn->source(), turn->pointingDevice());
            QCoreApplication::sendEvent(viewport, &passed);
            return true;
        }
        // Ignored and yet filtered out: the box does not see the turn, while Qt goes on to offer
        // it to the parent.
        event->ignore();
        return true;
    }
};

}  // namespace

void LetWheelPassUnlessFocused(QWidget& box)
{
    // A box that takes the focus by wheel could gain it from the very turn that should pass by.
    box.setFocusPolicy(Qt::StrongFocus);
    box.installEventFilter(new WheelPasser(&box));
}

}  // namespace ventaro
