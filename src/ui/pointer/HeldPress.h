#pragma once
// A mouse press still held when a modal box opens never sees its release: the box takes it. A scroll
// bar's arrow then goes on stepping behind the box, each step running its handler and reporting
// again, and a drag stays held after the box has gone. Ending the press before the box opens keeps
// one user action to at most one step and one message.

namespace ventaro {

// Ends the mouse press in progress as its release would, away from the control so that the release
// clicks nothing. A press that has reached its window but not yet its control (the focus change it
// causes comes first, and may be what reports) is dropped when it arrives. Without a press nothing
// happens.
void EndHeldPress();

}  // namespace ventaro
