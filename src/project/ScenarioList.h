#pragma once
// The project file's optional "scenarios" list: the pinned cases, each
// {"name": "...", "inputs": {the project's input keys}}, read and written by ProjectFile.cpp.
#include <QByteArray>
#include <QJsonValue>
#include <QString>

#include <vector>

#include "ProjectDocument.h"

namespace ventaro {

inline constexpr const char* kScenariosKey = "scenarios";

// Replaces `pins` with the list's cases, each read as a file's inputs are (a missing key takes its
// start-up default). Empty on success; otherwise the problem, naming the case, and `pins` is left
// as it was.
QString ReadScenarioList(const QJsonValue& list, std::vector<PinnedScenario>& pins);

// ",\n  \"scenarios\": [...]" after the project's keys; nothing when there are no pins.
void AppendScenarioList(QByteArray& out, const std::vector<PinnedScenario>& pins);

}  // namespace ventaro
