#pragma once
// A combo box never narrower than its current item needs, whatever the font: a layout short of room
// squeezes it down to its minimum, which Qt takes from a few characters, and "Rate of return" would
// read "Rate of r".
class QComboBox;

namespace ventaro {

// Keeps the box's minimum width at its current item's, as the item or the box's items change.
void KeepCurrentTextWhole(QComboBox& box);

}  // namespace ventaro
