/*
 * Carries the finance settings between their JSON object and FinanceSettings, with FinanceFields()
 * as the one table that reading, writing and the key list walk. Reading turns a member into text
 * and hands it to SetFinanceFieldText, whose FinanceError becomes the problem returned to the
 * caller. The same path serves a file and --set, because FinanceSetting wraps the typed text in an
 * object that TakeFinance can lay over the settings.
 */
#include "FinanceKeys.h"

#include <QJsonObject>
#include <QStringList>

#include "JsonText.h"
#include "RoundTripText.h"

namespace ventaro {
namespace {

QString Named(const char* member) { return QString("\"%1.%2\"").arg(kFinanceKey, member); }

QString TakeMember(const FinanceField& field, const QJsonValue& value, FinanceSettings& settings)
{
    std::string text;
    // A flag may come as a JSON true or false from a file, or as text from --set, which has no
    // other way to pass it; the next branch takes the text.
    if (field.kind == FinanceFieldKind::Flag && value.isBool())
        text = value.toBool() ? "true" : "false";
    else if (value.isString())
        text = value.toString().toStdString();
    else if (value.isDouble() && (field.kind == FinanceFieldKind::Number || field.kind == FinanceFieldKind::WholeNumber))
        text = RoundTripText(value.toDouble());
    else
        return Named(field.key) + (field.kind == FinanceFieldKind::Flag ? " must be true or false"
                                                                        : " must be a text or a number");
    try {
        SetFinanceFieldText(settings, field.key, text);
    } catch (const FinanceError& error) {
        return Named(field.key) + ": " + QString::fromStdString(error.what());
    }
    return {};
}

}  // namespace

QString TakeFinance(const QJsonValue& value, std::optional<FinanceSettings>& finance)
{
    if (!value.isObject()) return QString("\"%1\" must be an object").arg(kFinanceKey);
    // Members are laid over a copy, so a refusal at a later one leaves `finance` untouched. An
    // empty object is taken too: with no settings before, `finance` then holds the defaults and
    // the view counts as used.
    FinanceSettings taken = finance.value_or(FinanceSettings{});
    const QJsonObject members = value.toObject();
    for (const FinanceField& field : FinanceFields()) {
        const QJsonValue member = members.value(field.key);
        // Walking the table rather than the object passes over unknown members, and an absent one
        // keeps the value it had.
        if (member.isUndefined()) continue;
        const QString problem = TakeMember(field, member, taken);
        if (!problem.isEmpty()) return problem;
    }
    finance = taken;
    return {};
}

void AppendFinance(QByteArray& out, const FinanceSettings& settings)
{
    out += '"';
    out += kFinanceKey;
    out += "\": {";
    bool first = true;
    for (const FinanceField& field : FinanceFields()) {
        out += first ? "\n    \"" : ",\n    \"";
        first = false;
        out += field.key;
        out += "\": ";
        const std::string text = FinanceFieldText(settings, field.key);
        // A flag is written bare, so the file holds a JSON boolean; the other kinds go in quotes
        // and keep their text.
        if (field.kind == FinanceFieldKind::Flag)
            out += text.c_str();
        else
            AppendJsonString(out, text);
    }
    out += "\n  }";
}

std::optional<QJsonValue> FinanceSetting(const QString& member, const QString& text)
{
    // Only the name is checked here. A bad text passes and is refused when TakeFinance lays the
    // object over the settings.
    if (!IsFinanceKey(member.toStdString())) return std::nullopt;
    return QJsonObject{{member, text}};
}

std::vector<std::pair<QString, QString>> FinanceKeyList()
{
    std::vector<std::pair<QString, QString>> keys;
    for (const FinanceField& field : FinanceFields()) {
        QString unit = QString("%1, %2").arg(field.caption, field.unit);
        if (field.kind == FinanceFieldKind::Choice)
            unit = QString("%1: %2").arg(field.caption,
                                         QString::fromStdString([&] {
                                             std::string words;
                                             for (const std::string& word : FinanceChoices(field.key))
                                                 words += (words.empty() ? "" : ", ") + word;
                                             return words;
                                         }()));
        if (field.kind == FinanceFieldKind::Flag) unit = QString("%1: true or false").arg(field.caption);
        keys.emplace_back(QString("%1.%2").arg(kFinanceKey, field.key), unit);
    }
    return keys;
}

}  // namespace ventaro
