/*
 * Holds the one table of inputs a sweep can vary, and reads, writes and suggests ranges for them.
 * The table joins the fixed project inputs with the numeric finance fields and is built once, at
 * start-up. Other code finds an entry by key and keeps a pointer to it. SweptText and LaySweptText
 * then use whichever of the finance key, value row or plain text the entry has set, and take the
 * construction years when it has none, so both must test these in the same order.
 */
#include "SweepInputs.h"

#include <algorithm>
#include <cctype>

#include "CalcError.h"
#include "DecimalSteps.h"
#include "SweepGrid.h"
#include "numtext.h"

namespace ventaro {
namespace {

using D = ProjectDocument;

// clang-format off
const std::vector<SweepInput> kProjectInputs = {
    {"investmentMUSDPerMW", "Investment", "M USD per MW", false, &D::investment, nullptr},
    {"omCostUSDPerKWh", "Operation and maintenance cost", "USD per kWh", false, &D::omCost, nullptr},
    {"electricityPriceUSDPerKWh", "Electricity price", "USD per kWh", false, &D::elecPrice, nullptr},
    {"makeUpCostMUSDPerWell", "Make-up well cost", "M USD per well", false, &D::makeUpCost, nullptr},
    {"wellsPerCampaign", "Wells per make-up campaign", "", false, nullptr, &D::wellsPerCampaign},
    {"yearsBetweenCampaigns", "Years between make-up campaigns", "years", true, nullptr, &D::yearsBetweenCampaigns},
    {"capacityMW", "Capacity", "MW", false, nullptr, &D::capacity},
    {"capacityFactor", "Capacity factor", "fraction", false, nullptr, &D::capacityFactor},
    {"taxRate", "Tax rate", "fraction", false, nullptr, &D::taxRate},
    {"commercialPeriodYears", "Commercial period", "years", true, nullptr, &D::commercialPeriod},
    {"constructionYears", "Project duration", "years", true, nullptr, nullptr},
    {"explorationPortion", "Portion of profit for exploration", "fraction", false, nullptr, &D::explorationPortion},
    {"maxExplorationCostMUSD", "Maximum exploration cost", "M USD", false, nullptr, &D::maxExplorationCost},
    {"discountRate", "Discount rate", "fraction per year", false, nullptr, &D::discountRate},
};
// clang-format on

// The project's inputs, then the finance view's numbers, named as the Finance page names them.
std::vector<SweepInput> AllInputs()
{
    std::vector<SweepInput> inputs = kProjectInputs;
    // SweepInput holds bare char pointers, so the joined "finance." keys need an owner that
    // outlives the table. The static vector is never changed once filled, which keeps each c_str()
    // valid.
    static const std::vector<std::string> keys = [] {
        std::vector<std::string> all;
        for (const FinanceField& field : FinanceFields())
            if (field.kind == FinanceFieldKind::Number || field.kind == FinanceFieldKind::WholeNumber)
                all.push_back(std::string("finance.") + field.key);
        return all;
    }();
    for (const std::string& key : keys) {
        // Drops the 8 characters of "finance." to get the field's own key back.
        const FinanceField& field = FinanceFieldOf(key.substr(8));
        inputs.push_back({key.c_str(), field.caption, field.unit, field.kind == FinanceFieldKind::WholeNumber, nullptr,
                          nullptr, field.key});
    }
    return inputs;
}

// Defined after kProjectInputs, which it copies, because globals in one source file are
// initialised in order. It must stay unchanged from then on: axes hold pointers into it, and the
// check for an input swept twice compares those pointers.
const std::vector<SweepInput> kInputs = AllInputs();

std::string Lower(std::string text)
{
    // The lambda takes unsigned char because std::tolower is undefined for negative values, which
    // a plain char can hold for bytes outside ASCII.
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

// Levenshtein distance with a single row kept: row[j] is the cost of turning the part of `a` read
// so far into the first j characters of `b`. `diagonal` saves the previous row's value at j - 1
// before it is overwritten. For "ab" and "b" the row goes from 0 1 to 1 1 to 2 1, so the distance
// is 1.
std::size_t EditDistance(const std::string& a, const std::string& b)
{
    std::vector<std::size_t> row(b.size() + 1);
    for (std::size_t j = 0; j <= b.size(); ++j) row[j] = j;
    for (std::size_t i = 1; i <= a.size(); ++i) {
        std::size_t diagonal = row[0];
        row[0] = i;
        for (std::size_t j = 1; j <= b.size(); ++j) {
            const std::size_t above = row[j];
            row[j] = std::min({row[j] + 1, row[j - 1] + 1, diagonal + (a[i - 1] == b[j - 1] ? 0 : 1)});
            diagonal = above;
        }
    }
    return row[b.size()];
}

}  // namespace

const std::vector<SweepInput>& SweepInputs() { return kInputs; }

// The match is exact, case included; null means the key is unknown, and callers must test for it.
const SweepInput* FindSweepInput(const std::string& key)
{
    for (const SweepInput& input : kInputs)
        if (key == input.key) return &input;
    return nullptr;
}

// On a tie the entry earlier in the table wins. Reading through the result needs a table that is
// not empty, which the fixed project inputs ensure.
std::string NearestSweepKey(const std::string& key)
{
    const std::string wanted = Lower(key);
    const auto distance = [&wanted](const SweepInput& input) { return EditDistance(wanted, Lower(input.key)); };
    return std::min_element(kInputs.begin(), kInputs.end(),
                            [&distance](const SweepInput& a, const SweepInput& b) { return distance(a) < distance(b); })
        ->key;
}

std::string SweepInputLabel(const SweepInput& input)
{
    return *input.unit ? std::string(input.name) + ", " + input.unit : std::string(input.name);
}

// A document without finance settings is read as if it had the default ones, and is itself left
// unchanged.
std::string SweptText(const ProjectDocument& document, const SweepInput& input)
{
    if (input.financeKey) return FinanceFieldText(document.finance.value_or(FinanceSettings{}), input.financeKey);
    if (input.row) return (document.*input.row).value;
    if (input.text) return document.*input.text;
    return std::to_string(document.constructionYears);
}

// The construction years need a whole number checked beforehand: std::stoi would read "6.5" as 6
// without complaint, and throws on a text with no leading number.
void LaySweptText(ProjectDocument& document, const SweepInput& input, const std::string& text)
{
    if (input.financeKey) {
        if (!document.finance) document.finance = FinanceSettings{};
        SetFinanceFieldText(*document.finance, input.financeKey, text);
    } else if (input.row)
        (document.*input.row).value = text;
    else if (input.text)
        document.*input.text = text;
    else
        document.constructionYears = std::stoi(text);
}

SweepRange SuggestedRange(const ProjectDocument& document, const SweepInput& input)
{
    constexpr int kSteps = 21;
    const std::string value = SweptText(document, input);
    if (input.row) return {input.key, (document.*input.row).min, (document.*input.row).max, kSteps};
    if (IsConstructionYears(input))
        return {input.key, std::to_string(kFewestConstructionYears), std::to_string(kMostConstructionYears),
                kMostConstructionYears - kFewestConstructionYears + 1};
    if (input.wholeNumber) {
        try {
            const int64_t whole = ParseInteger(value);
            // The start is kept at 1 or more and the end above the start, so a value of 0 or 1
            // gives 1 to 2 in 2 steps. A value of 5 gives 2 to 7 in 6 steps, one for each whole
            // number.
            const int64_t from = std::max<int64_t>(1, whole / 2);
            const int64_t to = std::max<int64_t>(from + 1, whole + whole / 2);
            return {input.key, std::to_string(from), std::to_string(to),
                    static_cast<int>(std::min<int64_t>(kSteps, to - from + 1))};
        } catch (const CalcError&) {
            return {input.key, value, value, kSteps};
        }
    }
    // Tenths in decimal: 55 gives "27.5" (5 / 10) and "82.5" (15 / 10), with no binary rounding in
    // the texts.
    const std::optional<std::string> from = ScaledDecimalText(value, 5);
    const std::optional<std::string> to = ScaledDecimalText(value, 15);
    if (!from || !to) return {input.key, value, value, kSteps};
    // Half and one and a half times 0 are the same text, which would make every step of the sweep
    // alike.
    if (*from == *to) return {input.key, "0", "1", kSteps};
    return {input.key, *from, *to, kSteps};
}

}  // namespace ventaro
