/*
 * Translates finance settings to and from text, one field at a time, by the field's key. Word
 * tables pair enumeration values with their words, and a table of member pointers ties the text
 * fields' keys to the struct. SetFinanceFieldText looks the key up in the field list first, then
 * writes through a text member, a choice table or the flag; FinanceFieldText takes the same routes
 * in the other direction. A new field therefore needs an entry in the list, a route both ways and
 * a term in operator==. Numbers stay text here and are not parsed.
 */
#include "FinanceSettings.h"

#include <array>
#include <utility>

namespace ventaro {
namespace {

// One table per enumeration, in the enumeration's order: the word and the value.
template <typename T, std::size_t N>
using Words = std::array<std::pair<const char*, T>, N>;

// The outer braces are the std::array, the next pair its inner array, then one pair per row. The
// count in the type must match the rows: a larger count leaves a last entry with a null word,
// which the string comparison in FromKey cannot take.
constexpr Words<LossTreatment, 3> kLossWords{{{"lost", LossTreatment::Lost},
                                              {"carriedForward", LossTreatment::CarriedForward},
                                              {"usedAtOnce", LossTreatment::UsedAtOnce}}};
// The project file holds these words, so renaming one makes FromKey refuse a file that was written
// with the old word.
constexpr Words<DepreciationKind, 6> kDepreciationWords{{{"none", DepreciationKind::None},
                                                         {"straightLine", DepreciationKind::StraightLine},
                                                         {"macrs5", DepreciationKind::Macrs5},
                                                         {"macrs7", DepreciationKind::Macrs7},
                                                         {"macrs15", DepreciationKind::Macrs15},
                                                         {"macrs20", DepreciationKind::Macrs20}}};
constexpr Words<MakeUpTreatment, 2> kMakeUpWords{
    {{"expensed", MakeUpTreatment::Expensed}, {"capitalized", MakeUpTreatment::Capitalized}}};
constexpr Words<CreditKind, 3> kCreditWords{
    {{"none", CreditKind::None}, {"itc", CreditKind::Itc}, {"ptc", CreditKind::Ptc}}};
// "none" also stands in the depreciation and credit tables. That causes no clash, because a word
// is only looked up in the table of its own field.
constexpr Words<DebtKind, 3> kDebtWords{{{"none", DebtKind::None}, {"share", DebtKind::Share}, {"dscr", DebtKind::Dscr}}};
constexpr Words<Repayment, 2> kRepaymentWords{
    {{"annuity", Repayment::Annuity}, {"equalPrincipal", Repayment::EqualPrincipal}}};

// Linear search by value; the pointer returned is to a string literal, so it stays valid for the
// whole run and the caller frees nothing.
template <typename T, std::size_t N>
const char* KeyOf(const Words<T, N>& words, T value)
{
    for (const auto& [word, entry] : words)
        if (entry == value) return word;
    // A value outside the table, such as an integer cast to the enumeration, gets the first word,
    // so the result is not null.
    return words[0].first;
}

// The reverse search compares the characters, not the pointers, and the match is exact: "macrs5"
// is found, while "MACRS5" or "macrs5 " gives nullopt. The caller decides whether that is an
// error.
template <typename T, std::size_t N>
std::optional<T> FromKey(const Words<T, N>& words, const std::string& key)
{
    for (const auto& [word, entry] : words)
        if (key == word) return entry;
    return std::nullopt;
}

// Copies the words in table order, which is the order a choice list or a message then shows them
// in.
template <typename T, std::size_t N>
std::vector<std::string> AllWords(const Words<T, N>& words)
{
    std::vector<std::string> all;
    for (const auto& entry : words) all.emplace_back(entry.first);
    return all;
}

// Returns a pointer into the static list of FinanceFields, so it stays valid after the call; null
// means that the key is unknown. IsFinanceKey tests for that null and FinanceFieldOf turns it into
// an exception.
const FinanceField* FieldOf(const std::string& key)
{
    for (const FinanceField& field : FinanceFields())
        if (key == field.key) return &field;
    return nullptr;
}

// The member a text field's key names; null for a choice, the flag or an unknown key.
std::string FinanceSettings::*TextMember(const std::string& key)
{
    // Built once, on the first call. The entries are offsets into the struct rather than addresses
    // in one object, so the same table serves reading a const settings object and writing a
    // mutable one.
    static const std::pair<const char*, std::string FinanceSettings::*> members[] = {
        {"inflationRate", &FinanceSettings::inflationRate},
        {"priceEscalation", &FinanceSettings::priceEscalation},
        {"depreciationYears", &FinanceSettings::depreciationYears},
        {"bonusDepreciation", &FinanceSettings::bonusDepreciation},
        {"itcRate", &FinanceSettings::itcRate},
        {"ptcUSDPerKWh", &FinanceSettings::ptcUSDPerKWh},
        {"ptcYears", &FinanceSettings::ptcYears},
        {"creditPrice", &FinanceSettings::creditPrice},
        {"debtShare", &FinanceSettings::debtShare},
        {"targetDSCR", &FinanceSettings::targetDSCR},
        {"maxDebtShare", &FinanceSettings::maxDebtShare},
        {"interestRate", &FinanceSettings::interestRate},
        {"constructionInterestRate", &FinanceSettings::constructionInterestRate},
        {"drawFromYear", &FinanceSettings::drawFromYear},
        {"tenorYears", &FinanceSettings::tenorYears},
    };
    // A null member pointer differs from a pointer to any real member, even the first one in the
    // struct, so callers can test the result directly in an if.
    for (const auto& [name, member] : members)
        if (key == name) return member;
    return nullptr;
}

// Looks the word up before it touches the member, so a refused word leaves the old choice in
// place. T is deduced from both the table and the member, so pairing a table with the wrong member
// does not compile.
template <typename T, std::size_t N>
void SetChoice(const Words<T, N>& words, const FinanceField& field, const std::string& text, T& member)
{
    const std::optional<T> value = FromKey(words, text);
    if (!value) throw FinanceError(field.key, ChoiceMessage(field, text));
    member = *value;
}

}  // namespace

// The tables are private to this translation unit; these one-line functions are how other code
// reaches them, each bound to its own table.
const char* LossTreatmentKey(LossTreatment value) { return KeyOf(kLossWords, value); }
const char* DepreciationKey(DepreciationKind value) { return KeyOf(kDepreciationWords, value); }
const char* MakeUpTreatmentKey(MakeUpTreatment value) { return KeyOf(kMakeUpWords, value); }
const char* CreditKey(CreditKind value) { return KeyOf(kCreditWords, value); }
const char* DebtKey(DebtKind value) { return KeyOf(kDebtWords, value); }
const char* RepaymentKey(Repayment value) { return KeyOf(kRepaymentWords, value); }
// An unknown word gives nullopt here, whereas SetFinanceFieldText reports it as a FinanceError.
std::optional<LossTreatment> LossTreatmentFromKey(const std::string& key) { return FromKey(kLossWords, key); }
std::optional<DepreciationKind> DepreciationFromKey(const std::string& key) { return FromKey(kDepreciationWords, key); }
std::optional<MakeUpTreatment> MakeUpTreatmentFromKey(const std::string& key) { return FromKey(kMakeUpWords, key); }
std::optional<CreditKind> CreditFromKey(const std::string& key) { return FromKey(kCreditWords, key); }
std::optional<DebtKind> DebtFromKey(const std::string& key) { return FromKey(kDebtWords, key); }
std::optional<Repayment> RepaymentFromKey(const std::string& key) { return FromKey(kRepaymentWords, key); }

// Compares the settings as typed, not by numeric value: "0.3" and "0.30" count as different, which
// suits texts that are kept as the user wrote them.
bool operator==(const FinanceSettings& a, const FinanceSettings& b)
{
    // Each member of the struct has its term here. A member added without one would let two
    // settings that differ only in it pass as equal.
    return a.inflationRate == b.inflationRate && a.priceEscalation == b.priceEscalation &&
           a.lossTreatment == b.lossTreatment && a.depreciation == b.depreciation &&
           a.depreciationYears == b.depreciationYears && a.bonusDepreciation == b.bonusDepreciation &&
           a.makeUp == b.makeUp && a.credit == b.credit && a.itcRate == b.itcRate &&
           a.ptcUSDPerKWh == b.ptcUSDPerKWh && a.ptcYears == b.ptcYears && a.ptcIndexed == b.ptcIndexed &&
           a.creditPrice == b.creditPrice && a.debt == b.debt && a.debtShare == b.debtShare &&
           a.targetDSCR == b.targetDSCR && a.maxDebtShare == b.maxDebtShare && a.interestRate == b.interestRate &&
           a.constructionInterestRate == b.constructionInterestRate && a.drawFromYear == b.drawFromYear &&
           a.tenorYears == b.tenorYears && a.repayment == b.repayment;
}

// The list is built on the first call and then shared, so references and pointers to its elements
// stay valid as long as nobody changes it; the const return type guards that.
const std::vector<FinanceField>& FinanceFields()
{
    // The keys must match those in TextMember and in the comparisons below letter for letter,
    // since nothing but the text links them.
    static const std::vector<FinanceField> fields{
        {"inflationRate", "Inflation rate", "fraction per year", FinanceFieldKind::Number},
        {"priceEscalation", "Price escalation", "fraction per year, nominal", FinanceFieldKind::Number},
        {"lossTreatment", "Tax losses", "choice", FinanceFieldKind::Choice},
        {"depreciation", "Tax depreciation", "choice", FinanceFieldKind::Choice},
        {"depreciationYears", "Depreciation years", "years", FinanceFieldKind::WholeNumber},
        {"bonusDepreciation", "Bonus depreciation", "fraction of the basis", FinanceFieldKind::Number},
        {"makeUp", "Make-up campaigns", "choice", FinanceFieldKind::Choice},
        {"credit", "Tax credit", "choice", FinanceFieldKind::Choice},
        {"itcRate", "Investment credit rate", "fraction of the investment", FinanceFieldKind::Number},
        {"ptcUSDPerKWh", "Production credit", "USD per kWh", FinanceFieldKind::Number},
        {"ptcYears", "Production credit years", "years", FinanceFieldKind::WholeNumber},
        {"ptcIndexed", "Production credit indexed to inflation", "yes or no", FinanceFieldKind::Flag},
        {"creditPrice", "Credit price", "USD of cash per USD of credit", FinanceFieldKind::Number},
        {"debt", "Debt", "choice", FinanceFieldKind::Choice},
        {"debtShare", "Debt share", "fraction of each year's spend", FinanceFieldKind::Number},
        {"targetDSCR", "Target DSCR", "ratio", FinanceFieldKind::Number},
        {"maxDebtShare", "Maximum debt share", "fraction of each year's spend", FinanceFieldKind::Number},
        {"interestRate", "Interest rate", "fraction per year, nominal", FinanceFieldKind::Number},
        {"constructionInterestRate", "Construction interest rate", "fraction per year, nominal",
         FinanceFieldKind::Number},
        {"drawFromYear", "Debt drawn from year", "construction year", FinanceFieldKind::WholeNumber},
        {"tenorYears", "Debt tenor, years", "years", FinanceFieldKind::WholeNumber},
        {"repayment", "Repayment", "choice", FinanceFieldKind::Choice},
    };
    return fields;
}

// For callers that expect the key to exist: they get a reference and need no null test, and an
// unknown key ends in out_of_range.
const FinanceField& FinanceFieldOf(const std::string& key)
{
    const FinanceField* field = FieldOf(key);
    if (!field) throw std::out_of_range("no finance field " + key);
    return *field;
}

bool IsFinanceKey(const std::string& key) { return FieldOf(key) != nullptr; }

// The empty result covers number and flag fields as well as unknown keys, so it cannot serve as a
// test for whether a key exists.
std::vector<std::string> FinanceChoices(const std::string& key)
{
    if (key == "lossTreatment") return AllWords(kLossWords);
    if (key == "depreciation") return AllWords(kDepreciationWords);
    if (key == "makeUp") return AllWords(kMakeUpWords);
    if (key == "credit") return AllWords(kCreditWords);
    if (key == "debt") return AllWords(kDebtWords);
    if (key == "repayment") return AllWords(kRepaymentWords);
    return {};
}

// Builds the text from the field's own table, so a new word shows up in the message by itself. For
// the field makeUp and the text "x" it gives "Make-up campaigns: one of expensed, capitalized, not
// 'x'".
std::string ChoiceMessage(const FinanceField& field, const std::string& text)
{
    std::string allowed;
    // The separator goes before each word but the first, which is the one met while the string is
    // still empty.
    for (const std::string& word : FinanceChoices(field.key)) allowed += (allowed.empty() ? "" : ", ") + word;
    return std::string(field.caption) + ": one of " + allowed + ", not '" + text + "'";
}

// Tries the text members first, then the choices, then the flag, so falling through to the end
// means that no route knows the key.
std::string FinanceFieldText(const FinanceSettings& settings, const std::string& key)
{
    if (const auto member = TextMember(key)) return settings.*member;
    if (key == "lossTreatment") return LossTreatmentKey(settings.lossTreatment);
    if (key == "depreciation") return DepreciationKey(settings.depreciation);
    if (key == "makeUp") return MakeUpTreatmentKey(settings.makeUp);
    if (key == "credit") return CreditKey(settings.credit);
    if (key == "debt") return DebtKey(settings.debt);
    if (key == "repayment") return RepaymentKey(settings.repayment);
    if (key == "ptcIndexed") return settings.ptcIndexed ? "true" : "false";
    throw std::out_of_range("no finance field " + key);
}

// Changes at most one member, and a throw for a bad key, choice or flag comes before any
// assignment to it.
void SetFinanceFieldText(FinanceSettings& settings, const std::string& key, const std::string& text)
{
    // Has to come first: it rejects unknown keys, which would otherwise fall through to the flag
    // branch at the end. It also supplies the caption for the messages.
    const FinanceField& field = FinanceFieldOf(key);
    if (const auto member = TextMember(key)) {
        // No check of the text happens here, so "abc" is stored for a rate and only
        // ReadFinanceInputs judges it.
        settings.*member = text;
    } else if (key == "lossTreatment") {
        SetChoice(kLossWords, field, text, settings.lossTreatment);
    } else if (key == "depreciation") {
        SetChoice(kDepreciationWords, field, text, settings.depreciation);
    } else if (key == "makeUp") {
        SetChoice(kMakeUpWords, field, text, settings.makeUp);
    } else if (key == "credit") {
        SetChoice(kCreditWords, field, text, settings.credit);
    } else if (key == "debt") {
        SetChoice(kDebtWords, field, text, settings.debt);
    } else if (key == "repayment") {
        // After this branch ptcIndexed is the one listed key left, so the flag branch tests the
        // text and not the key. A new field that is listed but has no branch of its own would end
        // up writing the flag.
        SetChoice(kRepaymentWords, field, text, settings.repayment);
    } else if (text == "true" || text == "false") {
        // Only the exact lower-case words get here, so comparing with "true" is enough to tell the
        // two apart.
        settings.ptcIndexed = text == "true";
    } else {
        throw FinanceError(field.key, std::string(field.caption) + ": true or false, not '" + text + "'");
    }
}

}  // namespace ventaro
