#pragma once
// The project file: UTF-8 JSON, {"format": "ventaro-project", "version": 5, ...the inputs by
// name, "scenarios": [the pinned cases]}. The one reader and writer that the window, the command
// line and the tests share; the format itself is described in docs/project-format.md.
#include <QByteArray>
#include <QJsonObject>
#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

#include "ProjectDocument.h"

namespace ventaro {

// Version 2 added the discount rate and the discounting, version 3 the steam field (an older file
// reads with their defaults), version 4 the pinned scenarios, which a reader that ignored them
// would lose on saving, version 5 the finance view (absent: the project does not use it).
inline constexpr int kProjectFormatVersion = 5;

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
// Only a regular file of at most 256 MB is read: a named pipe, a device, a folder or a larger file
// is refused before a byte of it is read. A file's value texts are taken as they are, whatever
// its positions say: they are what the window saved.
ProjectReadResult ReadProjectFile(const QString& path);
// What the name of a project file ends in.
inline constexpr const char* kProjectFileSuffix = ".ventaro";

// Lays the keys of `partial` over `base` (a batch case, a --set); no format or version needed.
ProjectReadResult OverlayProject(const QJsonObject& partial, const ProjectDocument& base,
                                 const QString& source);
// One line of a batch: a JSON object laid over `base` as OverlayProject does; `source` names it in
// messages ("line 3"), and a JSON fault is placed by its column. A row given its position or a
// limit but not its value is then moved as the user would move it: its value follows the slider.
// Its keys are those --set takes, in either form ("capacityMW": {"max": 90} or "capacityMW.max": 90);
// any other key is refused with the nearest one ("unknown key "capacity"; did you mean capacityMW?").
ProjectReadResult ParseProjectCase(const QByteArray& json, const ProjectDocument& base, const QString& source);
// Each of "capacityMW=80", "investmentMUSDPerMW=4.5" (a row's value),
// "investmentMUSDPerMW.min=3", "investmentMUSDPerMW.position=10", in order. As in the window,
// setting a row's position or a limit moves its slider and its value follows; a value given too
// (".value" or the bare key) wins. An unknown key's message names the nearest known one.
ProjectReadResult SetProjectKeys(const QStringList& assignments, const ProjectDocument& base);

// Every key that SetProjectKeys takes, in the order a file holds them, with its unit or what it holds.
struct ProjectKey {
    QString key;
    QString unit;
};
std::vector<ProjectKey> ProjectKeys();

// Pretty-printed, keys in a fixed order, final newline; the "scenarios" list last, when there are
// pinned cases.
QByteArray SerializeProject(const ProjectDocument& document);
// The input keys of `document` as SerializeProject writes them, each on a line of its own after
// `indent` spaces, with commas between them; no braces, no final line break.
QByteArray ProjectKeysText(const ProjectDocument& document, int indent);
// Through AtomicFileWriter: a failed write leaves any previous file as it was. nullopt on success.
std::optional<ProjectError> WriteProjectFile(const QString& path, const ProjectDocument& document);

}  // namespace ventaro
