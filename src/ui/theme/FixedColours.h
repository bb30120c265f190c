#pragma once
// The window keeps its fixed background colours (money green, sky blue) under any desktop theme,
// so the text drawn straight onto them (the duration group, the status bar) keeps a fixed dark
// colour too: a dark theme's light text would be unreadable there. Fields, buttons, tabs and the
// text on the pages' panes stand on what the style draws, and keep the theme's colours.
class QWidget;

namespace ventaro {

void KeepTextReadableOnFixedColours(QWidget& window);

}  // namespace ventaro
