/*
 * Converts the steam field's typed texts into checked numbers, and its enums to and from their key
 * words. ReadSteamFieldInputs goes through the settings in a fixed order; Number and Whole parse a
 * text, and every rejection ends in Refuse, which throws. The first bad field therefore stops the
 * reading and no partly filled inputs reach the caller.
 */
#include "SteamFieldInputs.h"

#include <cmath>
#include <cstring>

#include "CalcError.h"
#include "numtext.h"

namespace ventaro {
namespace {

// The position of a matching key is the enum's value, so a key table must list its words in the
// enum's order. The match is exact, including case; an unknown word gives nullopt and the caller
// decides what that means.
template <typename Enum, std::size_t N>
std::optional<Enum> FromKey(const std::string& key, const char* const (&keys)[N])
{
    for (std::size_t i = 0; i < N; ++i)
        if (key == keys[i]) return static_cast<Enum>(i);
    return std::nullopt;
}

// In the order of the enums.
const char* const kDeclineKeys[] = {"exponential", "harmonic", "hyperbolic"};
const char* const kPolicyKeys[] = {"hold", "campaigns", "none"};
const char* const kWellCostKeys[] = {"project", "depth"};

// Builds the one form all messages share, such as: wellOutputMW must be a number above 0 (MW per
// well), not "0". Being noreturn, it lets Number end without a return value.
[[noreturn]] void Refuse(const char* field, const std::string& text, const char* rule)
{
    throw SteamFieldError(std::string(field) + " must be " + rule + ", not \"" + text + '"');
}

long double Number(const char* field, const std::string& text, const char* rule)
{
    try {
        const long double value = ParseReal(text);
        // Infinity and NaN fall through to the same refusal as a text that does not parse, so the
        // range checks in the callers only ever see finite numbers.
        if (std::isfinite(value)) return value;
    } catch (const CalcError&) {
    }
    Refuse(field, text, rule);
}

// A whole number of at least `low`, such as a count of wells or years.
long double Whole(const char* field, const std::string& text, long double low, const char* rule)
{
    const long double value = Number(field, text, rule);
    // With low = 1, a value of 3 passes while 0 and 2.5 are refused with the same rule text.
    if (value < low || std::floor(value) != value) Refuse(field, text, rule);
    return value;
}

}  // namespace

// Indexes the table by the enum's value, so a new enumerator needs its word at the same position
// before it is passed here.
const char* DeclineKey(DeclineKind kind) { return kDeclineKeys[static_cast<int>(kind)]; }
const char* PolicyKey(MakeUpPolicy policy) { return kPolicyKeys[static_cast<int>(policy)]; }
const char* WellCostKey(WellCostSource source) { return kWellCostKeys[static_cast<int>(source)]; }
std::optional<DeclineKind> DeclineFromKey(const std::string& key) { return FromKey<DeclineKind>(key, kDeclineKeys); }
std::optional<MakeUpPolicy> PolicyFromKey(const std::string& key) { return FromKey<MakeUpPolicy>(key, kPolicyKeys); }
std::optional<WellCostSource> WellCostFromKey(const std::string& key)
{
    return FromKey<WellCostSource>(key, kWellCostKeys);
}

// Compares the texts as typed, so "5" and "5.0" are different settings though they mean the same
// number. A new field of SteamFieldSettings must be added here, or a change to it goes unnoticed.
bool operator==(const SteamFieldSettings& a, const SteamFieldSettings& b)
{
    return a.wellOutputMW == b.wellOutputMW && a.initialWells == b.initialWells &&
           a.reserveMargin == b.reserveMargin && a.decline == b.decline &&
           a.declineExponent == b.declineExponent && a.declineRate == b.declineRate &&
           a.plateauYears == b.plateauYears && a.successRate == b.successRate &&
           a.injectorsPerProducer == b.injectorsPerProducer && a.policy == b.policy &&
           a.campaignYears == b.campaignYears && a.rigLimit == b.rigLimit && a.wellCost == b.wellCost &&
           a.wellDepthM == b.wellDepthM && a.costCoefficients == b.costCoefficients &&
           a.useSchedule == b.useSchedule;
}

// Fields skipped because of the chosen decline, policy or cost source keep the defaults of
// SteamFieldInputs: with harmonic decline, declineExponent stays 0.5 whatever its text says.
SteamFieldInputs ReadSteamFieldInputs(const SteamFieldSettings& s)
{
    SteamFieldInputs in;
    in.wellOutputMW = Number("wellOutputMW", s.wellOutputMW, "a number above 0 (MW per well)");
    if (!(in.wellOutputMW > 0)) Refuse("wellOutputMW", s.wellOutputMW, "a number above 0 (MW per well)");
    // An empty text leaves the optional unset, which differs from a typed 0: that is a count of no
    // wells.
    if (!s.initialWells.empty())
        in.initialWells = Whole("initialWells", s.initialWells, 0, "empty or a whole number of wells from 0");
    in.reserveMargin = Number("reserveMargin", s.reserveMargin, "a fraction from 0 (0.1 = 10 %)");
    if (in.reserveMargin < 0) Refuse("reserveMargin", s.reserveMargin, "a fraction from 0 (0.1 = 10 %)");
    in.decline = s.decline;
    if (in.decline == DeclineKind::Hyperbolic) {
        const char* rule = "a number above 0 and below 1";
        in.declineExponent = Number("declineExponent", s.declineExponent, rule);
        if (!(in.declineExponent > 0 && in.declineExponent < 1)) Refuse("declineExponent", s.declineExponent, rule);
    }
    const char* rateRule = "a fraction per year from 0 and below 1 (0.05 = 5 %)";
    in.declineRate = Number("declineRate", s.declineRate, rateRule);
    // A rate of 0, a field that does not decline, is accepted; 1 is not.
    if (!(in.declineRate >= 0 && in.declineRate < 1)) Refuse("declineRate", s.declineRate, rateRule);
    const char* plateauRule = "a whole number of years from 0 to 1000";
    // Checked before the cast: a value beyond int has no int to become.
    const long double plateau = Whole("plateauYears", s.plateauYears, 0, plateauRule);
    if (plateau > 1000) Refuse("plateauYears", s.plateauYears, plateauRule);
    in.plateauYears = static_cast<int>(plateau);
    const char* successRule = "a fraction above 0 and at most 1";
    in.successRate = Number("successRate", s.successRate, successRule);
    // Zero is excluded because no number of drilled wells would then give a producing one; 1 means
    // every well succeeds.
    if (!(in.successRate > 0 && in.successRate <= 1)) Refuse("successRate", s.successRate, successRule);
    in.injectorsPerProducer = Number("injectorsPerProducer", s.injectorsPerProducer, "a number from 0");
    if (in.injectorsPerProducer < 0) Refuse("injectorsPerProducer", s.injectorsPerProducer, "a number from 0");
    in.policy = s.policy;
    if (in.policy == MakeUpPolicy::Campaigns) {
        const char* rule = "a whole number of years from 1 to 10000";
        const long double years = Whole("campaignYears", s.campaignYears, 1, rule);
        // Held as long double until this limit has passed, so the cast to int below cannot
        // overflow.
        if (years > 10000) Refuse("campaignYears", s.campaignYears, rule);
        in.campaignYears = static_cast<int>(years);
    }
    // Empty means no limit and leaves the optional unset; a typed limit starts at 1, so 0 is
    // refused and cannot stand for "no limit".
    if (!s.rigLimit.empty())
        in.rigLimit = Whole("rigLimit", s.rigLimit, 1, "empty (no limit) or a whole number of wells a year from 1");
    in.wellCost = s.wellCost;
    if (in.wellCost == WellCostSource::Depth) {
        in.wellDepthM = Number("wellDepthM", s.wellDepthM, "a depth above 0 (m)");
        if (!(in.wellDepthM > 0)) Refuse("wellDepthM", s.wellDepthM, "a depth above 0 (m)");
        for (std::size_t i = 0; i < 3; ++i) {
            // A named string, because Number takes a plain pointer that must stay valid during the
            // call. The index starts at 0, so a bad second coefficient is reported as
            // costCoefficients[1]. Any finite value passes, negative ones included.
            const std::string field = "costCoefficients[" + std::to_string(i) + "]";
            in.costCoefficients[i] = Number(field.c_str(), s.costCoefficients[i], "a number");
        }
    }
    return in;
}

}  // namespace ventaro
