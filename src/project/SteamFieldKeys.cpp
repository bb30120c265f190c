/*
 * Reads, writes and lists the members of the steam field's JSON object. Most members are plain
 * texts and share one table; the three word choices, the coefficient list and the switch have
 * readers of their own. A command-line setting is turned into a small JSON object first, so it can
 * go through the same reader as a file. Reading checks only the JSON type, the permitted words and
 * the list's length; it does not parse the numbers inside the texts.
 */
#include "SteamFieldKeys.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QStringList>

#include "JsonText.h"
#include "RoundTripText.h"

namespace ventaro {
namespace {

// Ties a JSON name to the settings field that holds its text, through a pointer to member, so one
// loop can serve all the plain texts.
struct TextMember {
    const char* name;
    std::string SteamFieldSettings::*text;
    const char* unit;
};

// Reading, the name check and the key list all walk this table. AppendSteamField spells the names
// out again in file order, so a new entry here is read but not saved until it is added there too.
const TextMember kTexts[] = {
    {"wellOutputMW", &SteamFieldSettings::wellOutputMW, "MW one new production well delivers"},
    {"initialWells", &SteamFieldSettings::initialWells, "production wells at the start; empty: from the reserve margin"},
    {"reserveMargin", &SteamFieldSettings::reserveMargin, "fraction above capacity, 0.1 is 10 %"},
    {"declineExponent", &SteamFieldSettings::declineExponent, "Arps exponent b, 0 to 1 (hyperbolic)"},
    {"declineRate", &SteamFieldSettings::declineRate, "fraction per year, 0 to 1"},
    {"plateauYears", &SteamFieldSettings::plateauYears, "years before the decline starts"},
    {"successRate", &SteamFieldSettings::successRate, "fraction of wells that produce, above 0 to 1"},
    {"injectorsPerProducer", &SteamFieldSettings::injectorsPerProducer, "injection wells per production well"},
    {"campaignYears", &SteamFieldSettings::campaignYears, "years between campaigns (policy campaigns)"},
    {"rigLimit", &SteamFieldSettings::rigLimit, "wells a year at most; empty: no limit"},
    {"wellDepthM", &SteamFieldSettings::wellDepthM, "m, for the depth correlation"},
};
// The members that need more than a text; the reader, the writer and the key list share these
// names.
constexpr const char* kDecline = "decline";
constexpr const char* kPolicy = "policy";
constexpr const char* kWellCost = "wellCost";
constexpr const char* kCoefficients = "costCoefficients";
constexpr const char* kUseSchedule = "useSchedule";

QString Named(const QString& member) { return QString("\"%1.%2\"").arg(kSteamFieldKey, member); }

// A JSON number 0.1 is stored as the text 0.1, as if it had been typed. A string is taken as it
// is, even when empty, which for some members has a meaning of its own.
QString TakeText(const QJsonValue& value, const QString& member, std::string& text)
{
    if (value.isString())
        text = value.toString().toStdString();
    else if (value.isDouble())
        text = RoundTripText(value.toDouble());
    else
        return Named(member) + " must be a text or a number";
    return {};
}

template <typename Enum, typename FromKey, typename ToKey>
QString TakeWord(const QJsonValue& value, const QString& member, FromKey fromKey, ToKey toKey,
                 std::initializer_list<Enum> all, Enum& taken)
{
    // A value that is not a string takes the same path as an unknown word, so both get the message
    // that lists the choices.
    const std::optional<Enum> word = value.isString() ? fromKey(value.toString().toStdString()) : std::nullopt;
    if (word) {
        taken = *word;
        return {};
    }
    QStringList words;
    // The message is built from `all`, which does not limit what is accepted: a new enum value
    // must be added to the caller's list to be named here.
    for (const Enum item : all) words << '"' + QString(toKey(item)) + '"';
    return Named(member) + " must be one of " + words.join(", ");
}

QString TakeCoefficients(const QJsonValue& value, std::array<std::string, 3>& coefficients)
{
    const QString problem = Named(kCoefficients) + " must be a list of three numbers a, b, c";
    if (!value.isArray() || value.toArray().size() != 3) return problem;
    // Filled apart and copied at the end, so a bad third item does not leave two new coefficients
    // beside an old one.
    std::array<std::string, 3> taken;
    const QJsonArray list = value.toArray();
    // The item's own message is dropped for the one that describes the whole list.
    for (int i = 0; i < 3; ++i)
        if (!TakeText(list[i], kCoefficients, taken[static_cast<std::size_t>(i)]).isEmpty()) return problem;
    coefficients = taken;
    return {};
}

// true or false; the texts "true" and "false" too, as --set gives them.
QString TakeSwitch(const QJsonValue& value, bool& taken)
{
    if (value.isBool()) {
        taken = value.toBool();
        return {};
    }
    const QString text = value.toString();
    if (value.isString() && (text == "true" || text == "false")) {
        taken = text == "true";
        return {};
    }
    return Named(kUseSchedule) + " must be true or false";
}

// An empty answer means either taken or unknown. A file's unknown member is therefore skipped
// without a word, while SteamFieldSetting asks IsMember first and can refuse it.
QString TakeMember(const QString& name, const QJsonValue& value, SteamFieldSettings& s)
{
    for (const TextMember& member : kTexts)
        if (name == member.name) return TakeText(value, name, s.*member.text);
    if (name == kDecline)
        return TakeWord(value, name, DeclineFromKey, DeclineKey,
                        {DeclineKind::Exponential, DeclineKind::Harmonic, DeclineKind::Hyperbolic}, s.decline);
    if (name == kPolicy)
        return TakeWord(value, name, PolicyFromKey, PolicyKey,
                        {MakeUpPolicy::Hold, MakeUpPolicy::Campaigns, MakeUpPolicy::None}, s.policy);
    if (name == kWellCost)
        return TakeWord(value, name, WellCostFromKey, WellCostKey,
                        {WellCostSource::Project, WellCostSource::Depth}, s.wellCost);
    if (name == kCoefficients) return TakeCoefficients(value, s.costCoefficients);
    if (name == kUseSchedule) return TakeSwitch(value, s.useSchedule);
    return {};
}

// Must know the same names as TakeMember: one missing here could be read from a file but not set
// from the command line.
bool IsMember(const QString& name)
{
    for (const TextMember& member : kTexts)
        if (name == member.name) return true;
    return name == kDecline || name == kPolicy || name == kWellCost || name == kCoefficients ||
           name == kUseSchedule;
}

// Writes the separator before the member, so exactly one call, the one that opens the object,
// passes `first`.
void AppendMember(QByteArray& out, const char* name, const std::string& text, bool first = false)
{
    out += first ? "\n    \"" : ",\n    \"";
    out += name;
    out += "\": ";
    AppendJsonString(out, text);
}

}  // namespace

QString TakeSteamField(const QJsonValue& value, SteamFieldSettings& settings)
{
    if (!value.isObject()) return QString("\"%1\" must be an object").arg(kSteamFieldKey);
    // Members are laid over a copy. If one is refused, the members before it are discarded with
    // the copy and the caller's settings stay as they were.
    SteamFieldSettings taken = settings;
    const QJsonObject members = value.toObject();
    for (auto member = members.begin(); member != members.end(); ++member) {
        const QString problem = TakeMember(member.key(), member.value(), taken);
        if (!problem.isEmpty()) return problem;
    }
    settings = taken;
    return {};
}

// Writes every member, defaults and empty texts included. The closing brace has no newline or
// comma after it; what follows is the caller's to add.
void AppendSteamField(QByteArray& out, const SteamFieldSettings& s)
{
    out += '"';
    out += kSteamFieldKey;
    out += "\": {";
    AppendMember(out, "wellOutputMW", s.wellOutputMW, true);
    AppendMember(out, "initialWells", s.initialWells);
    AppendMember(out, "reserveMargin", s.reserveMargin);
    AppendMember(out, kDecline, DeclineKey(s.decline));
    AppendMember(out, "declineExponent", s.declineExponent);
    AppendMember(out, "declineRate", s.declineRate);
    AppendMember(out, "plateauYears", s.plateauYears);
    AppendMember(out, "successRate", s.successRate);
    AppendMember(out, "injectorsPerProducer", s.injectorsPerProducer);
    AppendMember(out, kPolicy, PolicyKey(s.policy));
    AppendMember(out, "campaignYears", s.campaignYears);
    AppendMember(out, "rigLimit", s.rigLimit);
    AppendMember(out, kWellCost, WellCostKey(s.wellCost));
    AppendMember(out, "wellDepthM", s.wellDepthM);
    out += ",\n    \"";
    out += kCoefficients;
    out += "\": [";
    for (std::size_t i = 0; i < s.costCoefficients.size(); ++i) {
        if (i > 0) out += ", ";
        // Coefficients are written as quoted texts, which TakeCoefficients accepts just as it does
        // numbers, so they keep the form they were typed in.
        AppendJsonString(out, s.costCoefficients[i]);
    }
    out += "],\n    \"";
    out += kUseSchedule;
    // The switch is written as a bare JSON boolean, without quotes.
    out += s.useSchedule ? "\": true" : "\": false";
    out += "\n  }";
}

std::vector<std::pair<QString, QString>> SteamFieldKeyList()
{
    std::vector<std::pair<QString, QString>> keys;
    const auto key = [](const char* member) { return QString("%1.%2").arg(kSteamFieldKey, member); };
    for (const TextMember& member : kTexts) keys.emplace_back(key(member.name), member.unit);
    keys.emplace_back(key(kDecline), "exponential, harmonic or hyperbolic");
    keys.emplace_back(key(kPolicy), "hold, campaigns or none");
    keys.emplace_back(key(kWellCost), "project or depth");
    keys.emplace_back(key(kCoefficients), "a,b,c of cost(d) = a d^2 + b d + c, USD with d in m");
    keys.emplace_back(key(kUseSchedule), "true: investor figures also on the yearly schedule; false (default)");
    return keys;
}

std::optional<QJsonValue> SteamFieldSetting(const QString& member, const QString& text)
{
    if (!IsMember(member)) return std::nullopt;
    // The value stays a string even for a number or the switch; TakeText and TakeSwitch both
    // accept that form.
    if (member != kCoefficients) return QJsonObject{{member, text}};
    // "a,b,c", with or without the brackets of a JSON list.
    QString list = text.trimmed();
    if (list.startsWith('[') && list.endsWith(']')) list = list.mid(1, list.size() - 2);
    QJsonArray coefficients;
    // "[1, 2, 3]" becomes the texts 1, 2 and 3. The count is not checked here: "1,2" makes a list
    // of two, which TakeCoefficients then refuses.
    for (const QString& item : list.split(',')) coefficients.append(item.trimmed());
    return QJsonObject{{member, coefficients}};
}

}  // namespace ventaro
