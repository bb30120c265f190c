/*
 * Converts the pinned cases between a JSON list and PinnedScenario values. Reading lays each
 * case's inputs over a fresh default project and stops at the first problem; writing appends text
 * to a project object that is still open. Both sides use the same key and the same two members, so
 * a change to one needs the other.
 */
#include "ScenarioList.h"

#include <QJsonArray>
#include <QJsonObject>

#include "JsonText.h"
#include "ProjectFile.h"

namespace ventaro {

QString ReadScenarioList(const QJsonValue& list, std::vector<PinnedScenario>& pins)
{
    const QString shape = QString("\"%1\" must be a list of {\"name\": text, \"inputs\": {...}}").arg(kScenariosKey);
    if (!list.isArray()) return shape;
    // Cases gather here and reach the caller only after the last one is read, so a bad third item
    // leaves the old pins whole.
    std::vector<PinnedScenario> taken;
    const QJsonArray items = list.toArray();
    for (qsizetype i = 0; i < items.size(); ++i) {
        const QString item = QString("\"%1\" item %2").arg(kScenariosKey).arg(i + 1);
        const QJsonObject pin = items[i].toObject();
        if (!items[i].isObject() || !pin.value("name").isString() || !pin.value("inputs").isObject())
            return item + ": " + shape;
        // Only the keys of the inputs are read: a pin's own inputs hold no pins.
        ProjectReadResult inputs = OverlayProject(pin.value("inputs").toObject(), DefaultProject(), item);
        if (!inputs.document) return inputs.error.message;
        taken.push_back({pin.value("name").toString().toStdString(), std::move(*inputs.document)});
    }
    pins = std::move(taken);
    return {};
}

void AppendScenarioList(QByteArray& out, const std::vector<PinnedScenario>& pins)
{
    // The text starts with a comma, so an earlier member must already stand in `out`.
    if (pins.empty()) return;
    out += ",\n  \"";
    out += kScenariosKey;
    out += "\": [";
    for (std::size_t i = 0; i < pins.size(); ++i) {
        out += i == 0 ? "\n    {\n      \"name\": " : ",\n    {\n      \"name\": ";
        AppendJsonString(out, pins[i].name);
        out += ",\n      \"inputs\": {" + ProjectKeysText(pins[i].inputs, 8) + "\n      }\n    }";
    }
    out += "\n  ]";
}

}  // namespace ventaro
