#pragma once
// A combo box that a screen reader knows by its accessible name, its current item being its value.
// On Linux Qt names a combo box after its current item and looks for its label through a QLabel
// buddy; a box whose row is labelled by a check box has no such label, and would be heard only as
// "Triangular".
class QWidget;

namespace ventaro {

// For every combo box inside `window`. Qt asks for a box's interface as soon as it is filled, and
// keeps the first: call this before the window's boxes exist.
void KeepComboBoxNamesWithin(QWidget& window);

}  // namespace ventaro
