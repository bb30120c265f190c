/*
 * Passes accessibility events to Qt and, before that, to one replaceable listener shared by the
 * whole program.
 */
#include "accessibility/ScreenReaderEvents.h"

#include <QAccessible>

#include <utility>

namespace ventaro {
namespace {

ScreenReaderListener& Listener()
{
    static ScreenReaderListener listener;
    return listener;
}

}  // namespace

ScreenReaderListener SetScreenReaderListener(ScreenReaderListener listener)
{
    return std::exchange(Listener(), std::move(listener));
}

void Tell(QAccessibleEvent& event)
{
    // An empty std::function must not be called, as it would throw.
    if (Listener()) Listener()(event);
    QAccessible::updateAccessibility(&event);
}

}  // namespace ventaro
