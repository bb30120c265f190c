#pragma once
// The project file: UTF-8 JSON, {"format": "ventaro-project", "version": 1, ...the inputs by
// name}. The one reader and writer that the window, the command line and the tests share; the
// format itself is described in docs/project-format.md.
#include <QByteArray>
#include <QJsonObject>
#include <QString>

#include <optional>

#include "ProjectDocument.h"

namespace ventaro {

// Version 2 added the discount rate and the discounting, version 3 the steam field; an older file
// reads with their defaults.
inline constexpr int kProjectFormatVersion = 3;

// A refused file or setting: `message` is one sentence for the user, naming the file (when there
// is one) and the problem.
struct ProjectError {
    QString message;
};

// Either a document or the reason there is none.
struct ProjectReadResult {
    std::optional<ProjectDocument> document;
    ProjectError error;
};

// Reads the whole text first and validates all of it; a missing key keeps its value in `base`
// (the start-up defaults unless said otherwise), a JSON number stands for its shortest
// round-trip text, an unknown key is ignored. `fileName` only names the source in messages.
ProjectReadResult ParseProject(const QByteArray& json, const QString& fileName,
                               const ProjectDocument& base = DefaultProject());
ProjectReadResult ReadProjectFile(const QString& path);

// Lays the keys of `partial` over `base` (a batch case, a --set); no format or version needed.
ProjectReadResult OverlayProject(const QJsonObject& partial, const ProjectDocument& base,
                                 const QString& source);
// One line of a batch: a JSON object laid over `base` as OverlayProject does; `source` names it in
// messages ("line 3"), and a JSON fault is placed by its column.
ProjectReadResult ParseProjectCase(const QByteArray& json, const ProjectDocument& base, const QString& source);
// "capacityMW=80", "investmentMUSDPerMW=4.5" (a row's value), "investmentMUSDPerMW.min=3".
ProjectReadResult SetProjectKey(const QString& assignment, const ProjectDocument& base);

// Pretty-printed, keys in a fixed order, final newline.
QByteArray SerializeProject(const ProjectDocument& document);
// Through QSaveFile: a failed write leaves any previous file as it was. nullopt on success.
std::optional<ProjectError> WriteProjectFile(const QString& path, const ProjectDocument& document);

}  // namespace ventaro
