#pragma once
// Escape and Ctrl+W close a window of its own (risk, sweep, Compare), as they close a desktop's
// document windows and dialogs; a popup open in it (a combo box's list) takes Escape first.
class QWidget;

namespace ventaro {

void CloseOnEscapeAndCtrlW(QWidget& window);

}  // namespace ventaro
