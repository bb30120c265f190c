/*
 * Reads, changes and writes projects as JSON. Tables of key names with pointers to document
 * members drive all three, and TakeKey is the one place where a value is laid over a document,
 * whether it comes from a file, a case or --set. The entry points work on a copy of their base and
 * hand back either the finished document or an error, so a refused input leaves no half-changed
 * project. Files pass over unknown keys, while cases and --set refuse them with a guess. Cases and
 * --set also recompute a row's value after its slider or limits moved.
 */
#include "ProjectFile.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonParseError>
#include <QJsonValue>
#include <QSet>
#include <QStringList>

#include <algorithm>
#include <climits>
#include <cmath>
#include <utility>

#include "AtomicFileWriter.h"
#include "CalcError.h"
#include "ErrorMessage.h"
#include "FinanceKeys.h"
#include "JsonText.h"
#include "RegularFileRead.h"
#include "RoundTripText.h"
#include "ScenarioList.h"
#include "SliderValue.h"
#include "SteamFieldKeys.h"

namespace ventaro {
namespace {

constexpr const char* kFormatName = "ventaro-project";
constexpr int kRowPositionMax = 10;
constexpr int kYearSliderMax = 16;
// The largest real project is a few KB; a file far beyond that is no project and would only fill
// the memory.
constexpr qint64 kMaxProjectFileBytes = qint64{256} << 20;

// The member pointer lets one table entry serve reading, writing and the key list; a new row needs
// its entry in kRowKeys and a member in the document, and its place there fixes its place in the
// file.
struct RowKey {
    const char* name;
    ValueRow ProjectDocument::*row;
    const char* unit;
};
struct TextKey {
    const char* name;
    std::string ProjectDocument::*text;
    const char* unit;
};

// In the order a file is written.
const RowKey kRowKeys[] = {
    {"investmentMUSDPerMW", &ProjectDocument::investment, "M USD per MW"},
    {"omCostUSDPerKWh", &ProjectDocument::omCost, "USD per kWh"},
    {"electricityPriceUSDPerKWh", &ProjectDocument::elecPrice, "USD per kWh"},
    {"makeUpCostMUSDPerWell", &ProjectDocument::makeUpCost, "M USD per well"},
};
const TextKey kPlantKeys[] = {
    {"wellsPerCampaign", &ProjectDocument::wellsPerCampaign, "wells"},
    {"yearsBetweenCampaigns", &ProjectDocument::yearsBetweenCampaigns, "years, a whole number"},
    {"capacityMW", &ProjectDocument::capacity, "MW"},
    {"capacityFactor", &ProjectDocument::capacityFactor, "fraction of the year, 0 to 1"},
    {"taxRate", &ProjectDocument::taxRate, "fraction, 0.34 is 34 %"},
    {"commercialPeriodYears", &ProjectDocument::commercialPeriod, "years, a whole number"},
};
const TextKey kExplorationKeys[] = {
    {"explorationPortion", &ProjectDocument::explorationPortion, "fraction of each profitable year"},
    {"maxExplorationCostMUSD", &ProjectDocument::maxExplorationCost, "M USD"},
};
const TextKey kValueKeys[] = {
    {"discountRate", &ProjectDocument::discountRate, "fraction per year, 0.08 is 8 %"},
};
constexpr const char* kDiscountingKey = "discounting";
constexpr const char* kDurationKey = "constructionYears";
constexpr const char* kSlidersKey = "yearSliderPositions";

// What went wrong with one key; empty when it was taken.
using Problem = QString;

QString Visible(const QString& text) { return QString::fromStdString(VisibleText(text.toStdString())); }

QString Quoted(const QString& key) { return '"' + Visible(key) + '"'; }

// Edits (insert, delete, replace a character, ignoring case) that turn `a` into `b`.
int EditDistance(const QString& a, const QString& b)
{
    // One row of the usual edit table is enough: after pass i, row[j] is the cost of turning the
    // first i characters of `a` into the first j of `b`. It starts as 0, 1, 2, ... because an
    // empty text needs j insertions.
    std::vector<int> row(static_cast<std::size_t>(b.size()) + 1);
    for (std::size_t j = 0; j < row.size(); ++j) row[j] = static_cast<int>(j);
    for (qsizetype i = 1; i <= a.size(); ++i) {
        int diagonal = row[0];
        row[0] = static_cast<int>(i);
        for (qsizetype j = 1; j <= b.size(); ++j) {
            // Saved before it is overwritten: it is the cost of a deletion now and becomes the
            // diagonal, the cost of a match or replacement, for the next column.
            const int above = row[j];
            const bool same = a[i - 1].toLower() == b[j - 1].toLower();
            row[j] = std::min({above + 1, row[j - 1] + 1, diagonal + (same ? 0 : 1)});
            diagonal = above;
        }
    }
    return row.back();
}

// "unknown key "capacity"; did you mean capacityMW?": a key that starts as the unknown one does,
// else the nearest by a few edits; no guess when none is near.
QString UnknownKey(const QString& key)
{
    const std::vector<ProjectKey> keys = ProjectKeys();
    QString guess;
    // One more than the edits allowed, since the comparison below is strict. A key of 9 characters
    // may be 3 edits away (9 / 3 = 3, limit 4), and a short one still gets 2.
    int nearest = std::max<int>(2, static_cast<int>(key.size()) / 3) + 1;
    for (const ProjectKey& known : keys) {
        // A prefix match ends the search even if a near key was found before. Where several match,
        // the order of ProjectKeys() decides: "capacity" gives capacityMW, which is listed ahead
        // of capacityFactor.
        if (known.key.startsWith(key, Qt::CaseInsensitive)) {
            guess = known.key;
            break;
        }
        // Being strict, this keeps the earlier key when two are equally near.
        if (const int distance = EditDistance(key, known.key); distance < nearest) {
            nearest = distance;
            guess = known.key;
        }
    }
    const QString message = "unknown key " + Quoted(key);
    return guess.isEmpty() ? message : message + "; did you mean " + guess + '?';
}



// A text key holds a string, or a number that stands for its shortest round-trip text.
Problem TakeText(const QJsonValue& value, const QString& key, std::string& text)
{
    // The text is not checked to be a number, as the document keeps whatever a field shows; text
    // that cannot be used comes up later, when it is read for a calculation.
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
    // Written as a negated range so that NaN is refused too. The range must be tested before the
    // cast, because converting a double that does not fit an int is undefined. 7.0 passes and 7.5
    // does not; `number` keeps its old value on refusal.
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
    // A bare value changes the value text alone; the limits and the position stay as they were.
    if (!value.isObject()) return TakeText(value, key, row.value);
    const QJsonObject parts = value.toObject();
    for (auto part = parts.begin(); part != parts.end(); ++part) {
        const QString name = part.key();
        const QString partKey = key + '.' + name;
        Problem problem;
        // A part with another name matches no branch and is passed over. FoldCaseKeys and SetKey
        // refuse such names before they get here.
        if (name == "min")
            problem = TakeText(part.value(), partKey, row.min);
        else if (name == "max")
            problem = TakeText(part.value(), partKey, row.max);
        else if (name == "value")
            problem = TakeText(part.value(), partKey, row.value);
        else if (name == "position")
            problem = TakePosition(part.value(), partKey, kRowPositionMax, row.position);
        // Parts taken before the refused one stay in `row`, so the caller has to drop the
        // document, as OverlayProject and SetProjectKeys do with their copies.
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
    // Filled aside first, so that a bad seventh position does not leave six new ones in the
    // document.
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
    // Set ahead of the returns below, so a known key with a refused value still counts as known.
    // Callers depend on this to tell a bad value from an unknown name, which comes back with an
    // empty problem.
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
    if (key == kFinanceKey) return TakeFinance(value, document.finance);
    known = false;
    return {};
}

// Sizes the arrays of RowSettings, whose index i means the same row as kRowKeys[i].
constexpr std::size_t kRowCount = std::size(kRowKeys);

bool MovesTheSlider(const QJsonValue& row)
{
    const QJsonObject parts = row.toObject();
    // A value given outright wins over the slider: {"position": 5} moves it, {"position": 5,
    // "value": "4.2"} does not. An absent row arrives as an undefined value, is no object and
    // gives false.
    return row.isObject() && !parts.contains("value") &&
           (parts.contains("position") || parts.contains("min") || parts.contains("max"));
}

// The value of a row whose slider or limits were moved follows the slider, as the window's slider
// handler computes it from the row's final limits and position.
Problem FollowSlider(const RowKey& key, ProjectDocument& document)
{
    ValueRow& row = document.*key.row;
    QString part = ".min";  // read first, as the window reads it
    try {
        const double low = ReadLimit(row.min);
        part = ".max";
        const double high = ReadLimit(row.max);
        // Both limits are read by now, so an error from the value itself is reported under the
        // row's plain name instead of under ".max".
        part.clear();
        row.value = SliderValueText(row.position, kRowPositionMax, low, high);
    } catch (const CalcError& error) {
        return Quoted(key.name + part) + ": " + error.what();
    }
    return {};
}

bool NamesAnInput(const QJsonObject& object)
{
    // A throwaway document, since only `known` matters here. A known key with a bad value still
    // marks the object as a project, and the later overlay then reports what is wrong with that
    // value.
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
    result.error.message = source.isEmpty() ? problem : Visible(source) + ": " + problem;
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
            // Bytes of the form 10xxxxxx continue a UTF-8 character and are not counted, so a
            // two-byte letter moves the column by one.
            ++line;
            column = 1;
        } else if ((byte & 0xC0) != 0x80) {
            ++column;
        }
    }
    return {line, column};
}

// Every key after the first starts with a comma; each stands on a line of its own.
void AppendKey(QByteArray& out, const QByteArray& indent, const char* key)
{
    // An empty buffer is what marks the first key. The keys therefore need a buffer of their own,
    // with nothing written ahead of them.
    if (!out.isEmpty()) out += ',';
    out += '\n' + indent + '"';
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
    // Gives an empty object when the JSON is a list; the isObject() test below refuses that case.
    const QJsonObject object = parsed.object();
    // A hand-written file may leave "format" out; it must then name at least one of the inputs.
    const QJsonValue format = object.value("format");
    // A "format" that is present must match exactly; naming inputs does not make up for a wrong
    // one.
    const bool project = format.isUndefined() ? NamesAnInput(object) : format == QJsonValue(kFormatName);
    if (!parsed.isObject() || !project)
        return Refused(fileName,
                       QString("not a Ventaro project (it has no \"format\": \"%1\")").arg(kFormatName));
    const QJsonValue version = object.value("version");
    int number = kProjectFormatVersion;
    // A missing version is read as the current one, because `number` already holds it.
    if (!version.isUndefined() && !WholeNumberIn(version, 1, INT_MAX, number))
        return Refused(fileName, "\"version\" must be a whole number from 1");
    if (number > kProjectFormatVersion)
        return Refused(fileName, QString("format version %1 is newer than this program reads (%2)")
                                     .arg(number)
                                     .arg(kProjectFormatVersion));
    // The overlay passes over "format", "version" and the scenarios, which TakeKey does not know.
    // The scenarios are read afterwards into the new document; without their key those of `base`
    // stay.
    ProjectReadResult read = OverlayProject(object, base, fileName);
    if (read.document && object.contains(kScenariosKey)) {
        const QString problem = ReadScenarioList(object.value(kScenariosKey), read.document->scenarios);
        if (!problem.isEmpty()) return Refused(fileName, problem);
    }
    return read;
}

namespace {

// A case's keys as a file holds them, each checked against the keys --set takes: "row.part",
// "steamField.member" and "finance.member" fold into their objects, so a case may be written
// either way. A key (or an object's member) that is none of them is refused with the nearest one;
// a case that named no input would compute the defaults in silence.
Problem FoldCaseKeys(const QJsonObject& line, QJsonObject& folded)
{
    QSet<QString> known;
    for (const ProjectKey& key : ProjectKeys()) known.insert(key.key);
    // ProjectKeys() lists a row's value under the bare row name, so the dotted spelling has to be
    // added here. The two object keys below are added because a case may also give them whole.
    for (const RowKey& row : kRowKeys) known.insert(QString(row.name) + ".value");
    known.insert(kSteamFieldKey);
    known.insert(kFinanceKey);
    for (auto entry = line.begin(); entry != line.end(); ++entry) {
        const QString key = entry.key();
        if (!known.contains(key)) return UnknownKey(key);
        const qsizetype dot = key.indexOf('.');
        if (dot < 0) {
            // Anything but an object gives no members here, so a bare text or number passes and is
            // judged later by TakeKey.
            const QJsonObject members = entry.value().toObject();
            for (auto member = members.begin(); member != members.end(); ++member)
                if (!known.contains(key + '.' + member.key())) return UnknownKey(key + '.' + member.key());
            folded.insert(key, entry.value());
            continue;
        }
        // Sorted keys: a row's own entry ("capacityMW") comes before its parts ("capacityMW.max").
        const QString name = key.left(dot);
        const QJsonValue whole = folded.value(name);
        QJsonObject parts = whole.isObject() ? whole.toObject() : QJsonObject();
        // A bare value becomes the "value" part when a dotted part follows: "omCostUSDPerKWh":
        // "0.009" and "omCostUSDPerKWh.max": "0.012" fold into {"max": "0.012", "value": "0.009"}.
        // The insert above replaces a whole entry, so the reverse order would lose the parts
        // already folded.
        if (!whole.isUndefined() && !whole.isObject()) parts.insert("value", whole);
        parts.insert(key.mid(dot + 1), entry.value());
        folded.insert(name, parts);
    }
    return {};
}

}  // namespace

ProjectReadResult ParseProjectCase(const QByteArray& json, const ProjectDocument& base, const QString& source)
{
    QJsonParseError parseError;
    const QJsonDocument parsed = QJsonDocument::fromJson(json, &parseError);
    if (parseError.error != QJsonParseError::NoError)
        return Refused(source, QString("not JSON: %1 at column %2")
                                   .arg(parseError.errorString())
                                   .arg(LineAndColumn(json, parseError.offset).second));
    if (!parsed.isObject()) return Refused(source, "not a JSON object");
    QJsonObject keys;
    if (const Problem problem = FoldCaseKeys(parsed.object(), keys); !problem.isEmpty()) return Refused(source, problem);
    // Unknown names were refused while folding, so the overlay has nothing to pass over in silence
    // here.
    ProjectReadResult read = OverlayProject(keys, base, source);
    if (!read.document) return read;
    for (const RowKey& key : kRowKeys) {
        // This runs after the overlay because the value depends on the row's final state: a case
        // that gives just a position uses the limits of `base`.
        if (!MovesTheSlider(keys.value(key.name))) continue;
        if (const Problem problem = FollowSlider(key, *read.document); !problem.isEmpty())
            return Refused(source, problem);
    }
    return read;
}

ProjectReadResult ReadProjectFile(const QString& path)
{
    if (path.isEmpty()) return Refused({}, "the project file's name is empty");
    const FileBytes file = ReadRegularFile(path, kMaxProjectFileBytes);
    // A file that could not be read carries its reason in `problem`, and it is reported under the
    // path.
    if (!file.bytes) return Refused(path, file.problem);
    return ParseProject(*file.bytes, path);
}

ProjectReadResult OverlayProject(const QJsonObject& partial, const ProjectDocument& base,
                                 const QString& source)
{
    ProjectDocument document = base;
    for (auto entry = partial.begin(); entry != partial.end(); ++entry) {
        bool known = false;
        // `known` is not looked at: an unknown key changes nothing and raises no problem, so a
        // file with additional keys still opens.
        const Problem problem = TakeKey(entry.key(), entry.value(), document, known);
        if (!problem.isEmpty()) return Refused(source, problem);
    }
    return Accepted(std::move(document));
}

namespace {

// What the --set of each row did last: nothing, given its value, or moved its slider or a limit.
struct RowSettings {
    // The two are kept apart because a value and a move may both be set for one row. `lastMove`
    // points into the caller's list of assignments, which must live as long as this does.
    std::array<bool, kRowCount> valued{};
    std::array<const QString*, kRowCount> lastMove{};
};

// One --set laid over `document`.
Problem SetKey(const QString& assignment, ProjectDocument& document, RowSettings& rows)
{
    const qsizetype equals = assignment.indexOf('=');
    // Refuses a missing "=" as well as an empty key. The first "=" splits, so the text may hold
    // further ones, and it may be empty.
    if (equals <= 0) return "expected KEY=TEXT";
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
    // Without a dot the position is -1, for which left() returns the whole key.
    const QString name = key.left(dot);
    const QString part = dot < 0 ? QString() : key.mid(dot + 1);
    QJsonValue value(text);
    if (dot >= 0 && name == kSteamFieldKey) {
        const std::optional<QJsonValue> member = SteamFieldSetting(part, text);
        if (!member) return UnknownKey(key);
        // An object of this one member, so the settings made by earlier assignments stay.
        value = *member;
    } else if (dot >= 0 && name == kFinanceKey) {
        const std::optional<QJsonValue> member = FinanceSetting(part, text);
        if (!member) return UnknownKey(key);
        value = *member;
    } else if (dot >= 0) {
        const bool isRow = std::any_of(std::begin(kRowKeys), std::end(kRowKeys),
                                       [&name](const RowKey& row) { return name == row.name; });
        // TakeKey sees just the name before the dot, so a wrong part must be stopped here:
        // "capacityMW.max=60" would otherwise be reported as a bad value of capacityMW and not as
        // an unknown key.
        if (!isRow || !(part == "min" || part == "max" || part == "value" || part == "position"))
            return UnknownKey(key);
        value = QJsonObject{{part, part == "position" ? number(text) : QJsonValue(text)}};
    } else if (key == kDurationKey) {
        value = number(text);
    } else if (key == kSlidersKey) {
        // "16,14,14,3,0,3,16,16", with or without the brackets of a JSON list.
        QString list = text.trimmed();
        if (list.startsWith('[') && list.endsWith(']')) list = list.mid(1, list.size() - 2);
        QJsonArray positions;
        // An item that is no whole number puts the entire text into the list as a string, and
        // TakeSliders then refuses the list. It also checks the count of eight.
        for (const QString& item : list.split(',')) positions.append(number(item));
        value = positions;
    }

    bool known = false;
    const Problem problem = TakeKey(name, value, document, known);
    // Must come before the test of `problem`, which is empty for an unknown key; the assignment
    // would otherwise pass without effect.
    if (!known) return UnknownKey(key);
    if (!problem.isEmpty()) return problem;
    for (std::size_t i = 0; i < kRowCount; ++i) {
        if (name != kRowKeys[i].name) continue;
        // "row=text" and "row.value=text" mean the same. Other parts are moves, and a later one
        // replaces the earlier as the one to blame.
        if (part.isEmpty() || part == "value")
            rows.valued[i] = true;
        else
            rows.lastMove[i] = &assignment;
    }
    return {};
}

}  // namespace

ProjectReadResult SetProjectKeys(const QStringList& assignments, const ProjectDocument& base)
{
    ProjectDocument document = base;
    RowSettings rows;
    // All assignments are laid down before a slider is followed, so setting the position first and
    // the maximum second still computes with the new maximum.
    for (const QString& assignment : assignments)
        if (const Problem problem = SetKey(assignment, document, rows); !problem.isEmpty())
            return Refused("--set " + assignment, problem);
    // The last move decides, whatever the order; a value given outright wins over the slider's.
    for (std::size_t i = 0; i < kRowCount; ++i) {
        // Rows that nobody moved keep their value text as it is; recomputing them could change a
        // text the user typed.
        if (!rows.lastMove[i] || rows.valued[i]) continue;
        if (const Problem problem = FollowSlider(kRowKeys[i], document); !problem.isEmpty())
            return Refused("--set " + *rows.lastMove[i], problem);
    }
    return Accepted(std::move(document));
}

std::vector<ProjectKey> ProjectKeys()
{
    // The order matters beyond the listing: UnknownKey takes the first key that starts as the
    // typed one, and a row's plain name comes before its parts, so the guess is the plain name.
    std::vector<ProjectKey> keys;
    for (const RowKey& row : kRowKeys) {
        keys.push_back({row.name, QString(row.unit) + ", the value the calculation uses"});
        keys.push_back({QString(row.name) + ".min", QString(row.unit) + ", the slider's left end"});
        keys.push_back({QString(row.name) + ".max", QString(row.unit) + ", the slider's right end"});
        keys.push_back({QString(row.name) + ".position", QString("the slider, 0 to %1").arg(kRowPositionMax)});
    }
    for (const TextKey& text : kPlantKeys) keys.push_back({text.name, text.unit});
    keys.push_back({kDurationKey, "years of construction: 6, 7 or 8"});
    keys.push_back({kSlidersKey, QString("8 positions, 0 (Max) to %1 (Min): 16,14,14,3,0,3,16,16").arg(kYearSliderMax)});
    for (const TextKey& text : kExplorationKeys) keys.push_back({text.name, text.unit});
    for (const TextKey& text : kValueKeys) keys.push_back({text.name, text.unit});
    keys.push_back({kDiscountingKey, QString("%1 or %2").arg(DiscountingKey(Discounting::EndOfYear),
                                                              DiscountingKey(Discounting::FirstYearUndiscounted))});
    for (const auto& [key, unit] : SteamFieldKeyList()) keys.push_back({key, unit});
    for (const auto& [key, unit] : FinanceKeyList()) keys.push_back({key, unit});
    return keys;
}

QByteArray ProjectKeysText(const ProjectDocument& document, int indent)
{
    const QByteArray spaces(indent, ' ');
    QByteArray out;
    for (const RowKey& key : kRowKeys) {
        const ValueRow& row = document.*key.row;
        AppendKey(out, spaces, key.name);
        out += "{\"min\": ";
        // Limits and values go out as JSON strings, which keeps them character for character,
        // "0.10" included; the position is a plain number, as TakePosition demands.
        AppendJsonString(out, row.min);
        out += ", \"max\": ";
        AppendJsonString(out, row.max);
        out += ", \"position\": " + QByteArray::number(row.position) + ", \"value\": ";
        AppendJsonString(out, row.value);
        out += '}';
    }
    for (const TextKey& key : kPlantKeys) {
        AppendKey(out, spaces, key.name);
        AppendJsonString(out, document.*key.text);
    }
    AppendKey(out, spaces, kDurationKey);
    out += QByteArray::number(document.constructionYears);
    AppendKey(out, spaces, kSlidersKey);
    out += '[';
    for (std::size_t i = 0; i < document.yearSliders.size(); ++i) {
        if (i > 0) out += ", ";
        out += QByteArray::number(document.yearSliders[i]);
    }
    out += ']';
    for (const TextKey& key : kExplorationKeys) {
        AppendKey(out, spaces, key.name);
        AppendJsonString(out, document.*key.text);
    }
    for (const TextKey& key : kValueKeys) {
        AppendKey(out, spaces, key.name);
        AppendJsonString(out, document.*key.text);
    }
    AppendKey(out, spaces, kDiscountingKey);
    AppendJsonString(out, DiscountingKey(document.discounting));
    // The separator is written by hand because AppendFinance, and AppendSteamField in the same way
    // here, is called with the key's comma and indentation already in place.
    out += ",\n" + spaces;
    AppendSteamField(out, document.steamField);
    // The key is left out while the view is unused, since an object there, even an empty one,
    // would switch it on at the next reading.
    if (document.finance) {
        out += ",\n" + spaces;
        AppendFinance(out, *document.finance);
    }
    return out;
}

QByteArray SerializeProject(const ProjectDocument& document)
{
    QByteArray out;
    out += "{\n  \"format\": \"";
    out += kFormatName;
    out += "\",\n  \"version\": ";
    out += QByteArray::number(kProjectFormatVersion);
    // ProjectKeysText starts with a line break and no comma, so the comma after the version is
    // added here.
    out += ',' + ProjectKeysText(document, 2);
    AppendScenarioList(out, document.scenarios);
    out += "\n}\n";
    return out;
}

std::optional<ProjectError> WriteProjectFile(const QString& path, const ProjectDocument& document)
{
    // The full text is built before the writer is called. A returned reason means failure and
    // becomes the message; no reason means the file was written.
    if (const auto reason = WriteFileAtomically(path, SerializeProject(document)))
        return ProjectError{Visible(path) + ": cannot be saved (" + *reason + ")"};
    return std::nullopt;
}

}  // namespace ventaro
