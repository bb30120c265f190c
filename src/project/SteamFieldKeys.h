#pragma once
// The steam field's keys of the project file: one object "steamField", every member optional,
// numbers kept as the texts typed (a JSON number stands for its shortest round-trip text),
// `decline`, `policy` and `wellCost` as their words, `costCoefficients` a list of a, b, c,
// `useSchedule` true or false (absent: false).
#include <QByteArray>
#include <QJsonValue>
#include <QString>

#include <optional>
#include <utility>
#include <vector>

#include "SteamFieldInputs.h"

namespace ventaro {

inline constexpr const char* kSteamFieldKey = "steamField";

// Lays the members of `value` over `settings`; an unknown member is ignored. Returns the problem
// with the first member that is refused, empty when all were taken.
QString TakeSteamField(const QJsonValue& value, SteamFieldSettings& settings);

// `"steamField": {...}` as a file writes it, after the key's indentation.
void AppendSteamField(QByteArray& out, const SteamFieldSettings& settings);

// What "--set steamField.<member>=<text>" lays over the document: {"<member>": value}, a list
// for "costCoefficients=a,b,c"; nullopt for a member the object does not have.
std::optional<QJsonValue> SteamFieldSetting(const QString& member, const QString& text);

// Every "steamField.<member>" key that --set takes, with its unit or what it holds.
std::vector<std::pair<QString, QString>> SteamFieldKeyList();

}  // namespace ventaro
