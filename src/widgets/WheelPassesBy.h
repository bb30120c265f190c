#pragma once
// A combo or spin box in a scrolled form that lets the wheel scroll the form until the user picks
// the box: Qt's boxes take every wheel turn over them and change their value, so a user scrolling
// down the page would silently change whichever box passed under the pointer.
class QWidget;

namespace ventaro {

// The box takes the focus by click or Tab only, and a wheel turn over it, while it has not the
// focus, goes to the scroll area it lies in (or on to its parents where it lies in none).
void LetWheelPassUnlessFocused(QWidget& box);

}  // namespace ventaro
