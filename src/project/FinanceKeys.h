#pragma once
// The finance view's keys of the project file: one object "finance", its presence meaning that the
// project uses the finance view; every member optional (absent: its default), numbers kept as the
// texts typed (a JSON number stands for its shortest round-trip text), the choices as their words,
// `ptcIndexed` true or false. Members and their captions come from FinanceFields().
#include <QByteArray>
#include <QJsonValue>
#include <QString>

#include <optional>
#include <utility>
#include <vector>

#include "FinanceSettings.h"

namespace ventaro {

inline constexpr const char* kFinanceKey = "finance";

// Lays the members of `value` over `finance` (the defaults where it has none yet); an unknown
// member is ignored. Returns the problem with the first member that is refused, empty when all
// were taken; `finance` is left as it was then.
QString TakeFinance(const QJsonValue& value, std::optional<FinanceSettings>& finance);

// `"finance": {...}` as a file writes it, after the key's indentation.
void AppendFinance(QByteArray& out, const FinanceSettings& settings);

// What "--set finance.<member>=<text>" lays over the document: {"<member>": text}; nullopt for a
// member the object does not have.
std::optional<QJsonValue> FinanceSetting(const QString& member, const QString& text);

// Every "finance.<member>" key that --set takes, with its caption and unit.
std::vector<std::pair<QString, QString>> FinanceKeyList();

}  // namespace ventaro
