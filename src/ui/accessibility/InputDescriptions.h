#pragma once
// What each input of the window is, in words: the name a screen reader reads (its caption and
// its place in the row), the tooltip, and what a valid entry looks like. The error report and
// the accessibility names read the same table, so they always agree.
#include <QString>

#include <vector>

namespace ventaro {

struct InputDescription {
    const char* control;  // objectName
    const char* name;     // "Capacity, MW"
    const char* toolTip;
    const char* example;  // a valid entry, empty where the user types nothing
    bool wholeNumber;
};

// The description of the control by objectName, or nullptr.
const InputDescription* FindInputDescription(const QString& control);

// The expectation as the error report words it: "Capacity, MW: a number such as 55".
QString ExpectationText(const InputDescription& input);

// Every described control, in the window's tab order.
const std::vector<InputDescription>& InputDescriptions();

}  // namespace ventaro
