#include "ProjectFile.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonParseError>
#include <QJsonValue>
#include <QSaveFile>
#include <QStringList>

#include <algorithm>
#include <climits>
#include <cmath>
#include <utility>

#include "JsonText.h"
#include "RoundTripText.h"
#include "SteamFieldKeys.h"

namespace ventaro {
namespace {

constexpr const char* kFormatName = "ventaro-project";
constexpr int kRowPositionMax = 10;
constexpr int kYearSliderMax = 16;

struct RowKey {
    const char* name;
    ValueRow ProjectDocument::*row;
};
struct TextKey {
    const char* name;
    std::string ProjectDocument::*text;
};

// In the order a file is written.
const RowKey kRowKeys[] = {
    {"investmentMUSDPerMW", &ProjectDocument::investment},
    {"omCostUSDPerKWh", &ProjectDocument::omCost},
    {"electricityPriceUSDPerKWh", &ProjectDocument::elecPrice},
    {"makeUpCostMUSDPerWell", &ProjectDocument::makeUpCost},
};
const TextKey kPlantKeys[] = {
    {"wellsPerCampaign", &ProjectDocument::wellsPerCampaign},
    {"yearsBetweenCampaigns", &ProjectDocument::yearsBetweenCampaigns},
    {"capacityMW", &ProjectDocument::capacity},
    {"capacityFactor", &ProjectDocument::capacityFactor},
    {"taxRate", &ProjectDocument::taxRate},
    {"commercialPeriodYears", &ProjectDocument::commercialPeriod},
};
const TextKey kExplorationKeys[] = {
    {"explorationPortion", &ProjectDocument::explorationPortion},
    {"maxExplorationCostMUSD", &ProjectDocument::maxExplorationCost},
};
const TextKey kValueKeys[] = {
    {"discountRate", &ProjectDocument::discountRate},
};
constexpr const char* kDiscountingKey = "discounting";
constexpr const char* kDurationKey = "constructionYears";
constexpr const char* kSlidersKey = "yearSliderPositions";

// What went wrong with one key; empty when it was taken.
using Problem = QString;

QString Quoted(const QString& key) { return '"' + key + '"'; }

// A text key holds a string, or a number that stands for its shortest round-trip text.
Problem TakeText(const QJsonValue& value, const QString& key, std::string& text)
{
    if (value.isString())
        text = value.toString().toStdString();
    else if (value.isDouble())
        text = RoundTripText(value.toDouble());
    else
        return Quoted(key) + " must be a text or a number";
    return {};
}

bool WholeNumberIn(const QJsonValue& value, int low, int high, int& number)
{
    if (!value.isDouble()) return false;
    const double d = value.toDouble();
    if (!(d >= low && d <= high) || std::floor(d) != d) return false;
    number = static_cast<int>(d);
    return true;
}

Problem TakePosition(const QJsonValue& value, const QString& key, int high, int& position)
{
    if (WholeNumberIn(value, 0, high, position)) return {};
    return Quoted(key) + QString(" must be a whole number from 0 to %1").arg(high);
}

// A row is an object of its parts, any of them left out; a bare text or number is its value text.
Problem TakeRow(const QJsonValue& value, const QString& key, ValueRow& row)
{
    if (!value.isObject()) return TakeText(value, key, row.value);
    const QJsonObject parts = value.toObject();
    for (auto part = parts.begin(); part != parts.end(); ++part) {
        const QString name = part.key();
        const QString partKey = key + '.' + name;
        Problem problem;
        if (name == "min")
            problem = TakeText(part.value(), partKey, row.min);
        else if (name == "max")
            problem = TakeText(part.value(), partKey, row.max);
        else if (name == "value")
            problem = TakeText(part.value(), partKey, row.value);
        else if (name == "position")
            problem = TakePosition(part.value(), partKey, kRowPositionMax, row.position);
        if (!problem.isEmpty()) return problem;
    }
    return {};
}

Problem TakeDuration(const QJsonValue& value, int& years)
{
    if (WholeNumberIn(value, 6, 8, years)) return {};
    return Quoted(kDurationKey) + " must be 6, 7 or 8";
}

Problem TakeSliders(const QJsonValue& value, std::array<int, 8>& positions)
{
    const Problem problem =
        Quoted(kSlidersKey) + QString(" must be a list of 8 whole numbers from 0 to %1").arg(kYearSliderMax);
    if (!value.isArray() || value.toArray().size() != 8) return problem;
    std::array<int, 8> taken{};
    const QJsonArray list = value.toArray();
    for (int i = 0; i < 8; ++i)
        if (!WholeNumberIn(list[i], 0, kYearSliderMax, taken[static_cast<std::size_t>(i)])) return problem;
    positions = taken;
    return {};
}

Problem TakeDiscounting(const QJsonValue& value, Discounting& discounting)
{
    const std::optional<Discounting> taken =
        value.isString() ? DiscountingFromKey(value.toString().toStdString()) : std::nullopt;
    if (!taken)
        return Quoted(kDiscountingKey) + QString(" must be \"%1\" or \"%2\"")
                                             .arg(DiscountingKey(Discounting::EndOfYear),
                                                  DiscountingKey(Discounting::FirstYearUndiscounted));
    discounting = *taken;
    return {};
}

// Lays one key over the document. `known` tells whether the key belongs to the format.
Problem TakeKey(const QString& key, const QJsonValue& value, ProjectDocument& document, bool& known)
{
    known = true;
    for (const RowKey& row : kRowKeys)
        if (key == row.name) return TakeRow(value, key, document.*row.row);
    for (const TextKey& text : kPlantKeys)
        if (key == text.name) return TakeText(value, key, document.*text.text);
    for (const TextKey& text : kExplorationKeys)
        if (key == text.name) return TakeText(value, key, document.*text.text);
    for (const TextKey& text : kValueKeys)
        if (key == text.name) return TakeText(value, key, document.*text.text);
    if (key == kDiscountingKey) return TakeDiscounting(value, document.discounting);
    if (key == kDurationKey) return TakeDuration(value, document.constructionYears);
    if (key == kSlidersKey) return TakeSliders(value, document.yearSliders);
    if (key == kSteamFieldKey) return TakeSteamField(value, document.steamField);
    known = false;
    return {};
}

bool NamesAnInput(const QJsonObject& object)
{
    ProjectDocument scratch;
    for (auto entry = object.begin(); entry != object.end(); ++entry) {
        bool known = false;
        TakeKey(entry.key(), entry.value(), scratch, known);
        if (known) return true;
    }
    return false;
}

ProjectReadResult Refused(const QString& source, const QString& problem)
{
    ProjectReadResult result;
    result.error.message = source.isEmpty() ? problem : source + ": " + problem;
    return result;
}

ProjectReadResult Accepted(ProjectDocument document)
{
    ProjectReadResult result;
    result.document = std::move(document);
    return result;
}

// Line and column (from 1, in characters) of a byte offset into UTF-8 text.
std::pair<int, int> LineAndColumn(const QByteArray& text, qsizetype offset)
{
    int line = 1;
    int column = 1;
    for (qsizetype i = 0; i < offset && i < text.size(); ++i) {
        const auto byte = static_cast<unsigned char>(text[i]);
        if (byte == '\n') {
            ++line;
            column = 1;
        } else if ((byte & 0xC0) != 0x80) {
            ++column;
        }
    }
    return {line, column};
}

void AppendKey(QByteArray& out, const char* key)
{
    out += ",\n  \"";
    out += key;
    out += "\": ";
}

}  // namespace

ProjectReadResult ParseProject(const QByteArray& json, const QString& fileName, const ProjectDocument& base)
{
    QJsonParseError parseError;
    const QJsonDocument parsed = QJsonDocument::fromJson(json, &parseError);
    if (parseError.error != QJsonParseError::NoError) {
        const auto [line, column] = LineAndColumn(json, parseError.offset);
        return Refused(fileName, QString("not JSON: %1 at line %2, column %3")
                                     .arg(parseError.errorString())
                                     .arg(line)
                                     .arg(column));
    }
    const QJsonObject object = parsed.object();
    // A hand-written file may leave "format" out; it must then name at least one of the inputs.
    const QJsonValue format = object.value("format");
    const bool project = format.isUndefined() ? NamesAnInput(object) : format == QJsonValue(kFormatName);
    if (!parsed.isObject() || !project)
        return Refused(fileName,
                       QString("not a Ventaro project (it has no \"format\": \"%1\")").arg(kFormatName));
    const QJsonValue version = object.value("version");
    int number = kProjectFormatVersion;
    if (!version.isUndefined() && !WholeNumberIn(version, 1, INT_MAX, number))
        return Refused(fileName, "\"version\" must be a whole number from 1");
    if (number > kProjectFormatVersion)
        return Refused(fileName, QString("format version %1 is newer than this program reads (%2)")
                                     .arg(number)
                                     .arg(kProjectFormatVersion));
    return OverlayProject(object, base, fileName);
}

ProjectReadResult ParseProjectCase(const QByteArray& json, const ProjectDocument& base, const QString& source)
{
    QJsonParseError parseError;
    const QJsonDocument parsed = QJsonDocument::fromJson(json, &parseError);
    if (parseError.error != QJsonParseError::NoError)
        return Refused(source, QString("not JSON: %1 at column %2")
                                   .arg(parseError.errorString())
                                   .arg(LineAndColumn(json, parseError.offset).second));
    if (!parsed.isObject()) return Refused(source, "not a JSON object");
    return OverlayProject(parsed.object(), base, source);
}

ProjectReadResult ReadProjectFile(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return Refused(path, "cannot be read (" + file.errorString() + ")");
    const QByteArray json = file.readAll();
    if (file.error() != QFileDevice::NoError)
        return Refused(path, "cannot be read (" + file.errorString() + ")");
    return ParseProject(json, path);
}

ProjectReadResult OverlayProject(const QJsonObject& partial, const ProjectDocument& base,
                                 const QString& source)
{
    ProjectDocument document = base;
    for (auto entry = partial.begin(); entry != partial.end(); ++entry) {
        bool known = false;
        const Problem problem = TakeKey(entry.key(), entry.value(), document, known);
        if (!problem.isEmpty()) return Refused(source, problem);
    }
    return Accepted(std::move(document));
}

ProjectReadResult SetProjectKey(const QString& assignment, const ProjectDocument& base)
{
    const QString source = "--set " + assignment;
    const qsizetype equals = assignment.indexOf('=');
    if (equals <= 0) return Refused(source, "expected KEY=TEXT");
    const QString key = assignment.left(equals);
    const QString text = assignment.mid(equals + 1);

    // A whole number where the format holds one; anything else stays a text, which the key's own
    // rule then refuses with its message.
    const auto number = [&text](const QString& item) {
        bool ok = false;
        const int value = item.trimmed().toInt(&ok);
        return ok ? QJsonValue(value) : QJsonValue(text);
    };

    const qsizetype dot = key.indexOf('.');
    const QString name = key.left(dot);
    const QString part = dot < 0 ? QString() : key.mid(dot + 1);
    QJsonValue value(text);
    if (dot >= 0 && name == kSteamFieldKey) {
        const std::optional<QJsonValue> member = SteamFieldSetting(part, text);
        if (!member) return Refused(source, "unknown key " + Quoted(key));
        value = *member;
    } else if (dot >= 0) {
        const bool isRow = std::any_of(std::begin(kRowKeys), std::end(kRowKeys),
                                       [&name](const RowKey& row) { return name == row.name; });
        if (!isRow || !(part == "min" || part == "max" || part == "value" || part == "position"))
            return Refused(source, "unknown key " + Quoted(key));
        value = QJsonObject{{part, part == "position" ? number(text) : QJsonValue(text)}};
    } else if (key == kDurationKey) {
        value = number(text);
    } else if (key == kSlidersKey) {
        // "16,14,14,3,0,3,16,16", with or without the brackets of a JSON list.
        QString list = text.trimmed();
        if (list.startsWith('[') && list.endsWith(']')) list = list.mid(1, list.size() - 2);
        QJsonArray positions;
        for (const QString& item : list.split(',')) positions.append(number(item));
        value = positions;
    }

    ProjectDocument document = base;
    bool known = false;
    const Problem problem = TakeKey(name, value, document, known);
    if (!known) return Refused(source, "unknown key " + Quoted(key));
    if (!problem.isEmpty()) return Refused(source, problem);
    return Accepted(std::move(document));
}

QByteArray SerializeProject(const ProjectDocument& document)
{
    QByteArray out;
    out += "{\n  \"format\": \"";
    out += kFormatName;
    out += '"';
    AppendKey(out, "version");
    out += QByteArray::number(kProjectFormatVersion);
    for (const RowKey& key : kRowKeys) {
        const ValueRow& row = document.*key.row;
        AppendKey(out, key.name);
        out += "{\"min\": ";
        AppendJsonString(out, row.min);
        out += ", \"max\": ";
        AppendJsonString(out, row.max);
        out += ", \"position\": " + QByteArray::number(row.position) + ", \"value\": ";
        AppendJsonString(out, row.value);
        out += '}';
    }
    for (const TextKey& key : kPlantKeys) {
        AppendKey(out, key.name);
        AppendJsonString(out, document.*key.text);
    }
    AppendKey(out, kDurationKey);
    out += QByteArray::number(document.constructionYears);
    AppendKey(out, kSlidersKey);
    out += '[';
    for (std::size_t i = 0; i < document.yearSliders.size(); ++i) {
        if (i > 0) out += ", ";
        out += QByteArray::number(document.yearSliders[i]);
    }
    out += ']';
    for (const TextKey& key : kExplorationKeys) {
        AppendKey(out, key.name);
        AppendJsonString(out, document.*key.text);
    }
    for (const TextKey& key : kValueKeys) {
        AppendKey(out, key.name);
        AppendJsonString(out, document.*key.text);
    }
    AppendKey(out, kDiscountingKey);
    AppendJsonString(out, DiscountingKey(document.discounting));
    out += ",\n  ";
    AppendSteamField(out, document.steamField);
    out += "\n}\n";
    return out;
}

std::optional<ProjectError> WriteProjectFile(const QString& path, const ProjectDocument& document)
{
    const auto failed = [&path](const QString& reason) {
        return ProjectError{path + ": cannot be saved (" + reason + ")"};
    };
    // Unbuffered, and the rest written again after a short write: buffered, a write that a full
    // disk cuts short is committed as a success.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) return failed(file.errorString());
    const QByteArray text = SerializeProject(document);
    for (qint64 written = 0; written < text.size();) {
        const qint64 count = file.write(text.constData() + written, text.size() - written);
        if (count <= 0) return failed(file.errorString());  // the temporary file is removed
        written += count;
    }
    if (!file.commit()) return failed(file.errorString());
    return std::nullopt;
}

}  // namespace ventaro
