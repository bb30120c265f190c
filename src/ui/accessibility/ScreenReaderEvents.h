#pragma once
// Every accessibility event the window sends of its own accord goes through Tell, so a test can
// hear them: Qt drops events while no assistive technology listens, as on the offscreen platform.
#include <functional>

class QAccessibleEvent;

namespace ventaro {

using ScreenReaderListener = std::function<void(QAccessibleEvent& event)>;

// Hears every event told, for tests; an empty listener stops. Returns the previous one.
ScreenReaderListener SetScreenReaderListener(ScreenReaderListener listener);

// To the listener, if any, and to the assistive technology, if one listens.
void Tell(QAccessibleEvent& event);

}  // namespace ventaro
