#pragma once
// Inputs that the model accepts but that are seldom meant: a tax rate, capacity factor or
// exploration portion above 1 (each is a fraction), or a negative capacity.
#include <QStringList>

namespace ventaro {

struct ProjectState;

// One short clause per out-of-the-ordinary input, in the order the window shows the inputs.
QStringList InputWarnings(const ProjectState& state);

}  // namespace ventaro
