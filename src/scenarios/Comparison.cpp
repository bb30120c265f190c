/*
 * Lays pinned scenarios side by side as rows of text, and gives the running cash flow of one
 * result. InputRows and MetricRows each hold a table of labels and text functions, and RowOf
 * applies one such function to every case to fill a row. Cases keep the order they are passed in,
 * and the first is the reference the others are marked against. Because the comparison is made on
 * the finished texts, a difference lost in rounding is not marked.
 */
#include "Comparison.h"

#include <functional>

#include "CalcError.h"
#include "ConstructionShares.h"
#include "FinanceTexts.h"
#include "MetricTexts.h"
#include "numtext.h"

namespace ventaro {
namespace {

// Callers name Case explicitly, because a lambda cannot be matched to the std::function parameter
// by deduction.
template <typename Case>
ComparedRow RowOf(const std::string& label, const std::vector<Case>& cases,
                  const std::function<std::string(const Case&)>& text)
{
    // The texts and the marks grow together, one of each per case; without cases the row has its
    // label only.
    ComparedRow row{label, {}, {}};
    for (const Case& item : cases) {
        row.texts.push_back(text(item));
        // The text is pushed first, so front() exists even for the first case, which compares with
        // itself and is never marked. Texts "8.00 %", "8.00 %", "9.10 %" give false, false, true.
        row.differs.push_back(row.texts.back() != row.texts.front());
    }
    return row;
}

using InputText = std::function<std::string(const ProjectDocument&)>;

// Returns the field as the document holds it, so "0.1" and "0.10" count as different.
InputText Field(std::string ProjectDocument::*text)
{
    return [text](const ProjectDocument& document) { return document.*text; };
}
InputText Value(ValueRow ProjectDocument::*row)
{
    return [row](const ProjectDocument& document) { return (document.*row).value; };
}

// "1.9 5.8 5.8 26.9 32.7 26.9": each construction year's share of the investment, in percent.
std::string ShareTexts(const ProjectDocument& document)
{
    // ConstructionShares works on the slider positions and the number of construction years
    // together, so the same sliders can give other shares when the years change.
    std::vector<int32_t> positions(document.yearSliders.begin(), document.yearSliders.end());
    DArray shares;
    try {
        shares = ConstructionShares(positions, document.constructionYears);
    } catch (const CalcError&) {
        return "n/a";  // no year weighs anything
    }
    std::string text;
    // Element 0 is skipped because years count from 1. A share of 0.058 is written "5.8"; each is
    // rounded on its own, so the written shares need not add up to exactly 100.
    for (std::size_t year = 1; year < shares.size(); ++year)
        text += (year > 1 ? " " : "") + FormatPattern("0.0", shares[year] * 100);
    return text;
}

using MetricText = std::function<std::string(const ValueMetrics&)>;

}  // namespace

std::vector<ComparedRow> InputRows(const std::vector<PinnedScenario>& pins)
{
    // The order here is the order of the rows. Field suits members that are plain strings and
    // Value those that are a ValueRow; a member of another type needs a function of its own, as
    // the construction years do.
    const std::pair<const char*, InputText> inputs[] = {
        {"Investment (M USD per MW)", Value(&ProjectDocument::investment)},
        {"O&M cost (USD per kWh)", Value(&ProjectDocument::omCost)},
        {"Electricity price (USD per kWh)", Value(&ProjectDocument::elecPrice)},
        {"Make-up well cost (M USD per well)", Value(&ProjectDocument::makeUpCost)},
        {"Wells per campaign", Field(&ProjectDocument::wellsPerCampaign)},
        {"Years between campaigns", Field(&ProjectDocument::yearsBetweenCampaigns)},
        {"Capacity (MW)", Field(&ProjectDocument::capacity)},
        {"Capacity factor", Field(&ProjectDocument::capacityFactor)},
        {"Tax rate", Field(&ProjectDocument::taxRate)},
        {"Commercial period (years)", Field(&ProjectDocument::commercialPeriod)},
        {"Construction years",
         [](const ProjectDocument& document) { return std::to_string(document.constructionYears); }},
        {"Construction-year shares (% of the investment)", ShareTexts},
        {"Exploration portion", Field(&ProjectDocument::explorationPortion)},
        {"Exploration budget (M USD)", Field(&ProjectDocument::maxExplorationCost)},
        {"Discount rate (fraction per year)", Field(&ProjectDocument::discountRate)},
        {"Discounting",
         [](const ProjectDocument& document) { return std::string(DiscountingWords(document.discounting)); }},
    };
    std::vector<ComparedRow> rows;
    // The lambda holds text by reference, which is sound because RowOf calls it only before
    // returning.
    for (const auto& [label, text] : inputs)
        rows.push_back(RowOf<PinnedScenario>(label, pins, [&text](const PinnedScenario& pin) { return text(pin.inputs); }));
    return rows;
}

std::vector<ComparedRow> MetricRows(const std::vector<PinnedCase>& cases)
{
    std::vector<ComparedRow> rows;
    // A failed case shows its error message in this row, so two cases that failed for different
    // reasons are marked as different.
    rows.push_back(RowOf<PinnedCase>("Result", cases, [](const PinnedCase& item) {
        return item.result.ok() ? std::string("calculated") : item.result.error;
    }));
    // Each figure depends on the flag of its own stage and not on ok(), so a case that failed
    // later still shows what it had finished.
    rows.push_back(RowOf<PinnedCase>("Rate of return without new exploration", cases, [](const PinnedCase& item) {
        return item.result.projectDone ? PercentText(item.result.state.ProjectIRR) : "n/a";
    }));
    rows.push_back(RowOf<PinnedCase>("Rate of return with one exploration", cases, [](const PinnedCase& item) {
        return item.result.explorationDone ? PercentText(item.result.exploration.ExpIRR) : "n/a";
    }));
    // These functions read ValueMetrics without checking that it was filled; the loop below does
    // that for all of them, so they must not be called from elsewhere without the same check.
    const std::pair<const char*, MetricText> metrics[] = {
        {"Discounted at", [](const ValueMetrics& m) { return DiscountBasisText(m); }},
        {"Net present value without new exploration (M USD)", [](const ValueMetrics& m) { return MoneyText(m.project.npvMUSD); }},
        {"Net present value with one exploration (M USD)", [](const ValueMetrics& m) { return MoneyText(m.exploration.npvMUSD); }},
        {"Payback without new exploration (years)", [](const ValueMetrics& m) { return YearsText(m.project.paybackYears); }},
        {"Payback with one exploration (years)", [](const ValueMetrics& m) { return YearsText(m.exploration.paybackYears); }},
        {"Discounted payback without new exploration (years)",
         [](const ValueMetrics& m) { return YearsText(m.project.discountedPaybackYears); }},
        {"Discounted payback with one exploration (years)",
         [](const ValueMetrics& m) { return YearsText(m.exploration.discountedPaybackYears); }},
        {"Profitability index without new exploration", [](const ValueMetrics& m) { return IndexText(m.project.profitabilityIndex); }},
        {"Profitability index with one exploration", [](const ValueMetrics& m) { return IndexText(m.exploration.profitabilityIndex); }},
        {"Levelised cost of electricity, pre-tax (USD/kWh)", [](const ValueMetrics& m) { return PriceText(m.lcoeUSDPerKWh); }},
        {"Break-even electricity price (USD/kWh)", [](const ValueMetrics& m) { return PriceText(m.breakEvenPriceUSDPerKWh); }},
    };
    for (const auto& [label, text] : metrics)
        rows.push_back(RowOf<PinnedCase>(label, cases, [&text](const PinnedCase& item) {
            // Two cases without value metrics both read "n/a" and so count as equal, while "n/a"
            // beside a reference figure is marked.
            return item.result.valueDone ? text(item.result.value) : "n/a";
        }));
    return rows;
}

// Adds up the project's yearly cash flow as it stands, without discounting. Element 0 of the
// result is year 1: flows of -10, 4 and 8 give -10, -6 and 2. The result is empty when the project
// stage was not done.
std::vector<double> CumulativeFlow(const ScenarioResult& result)
{
    std::vector<double> flow;
    if (!result.projectDone) return flow;
    // Narrowed to double only for the stored points, so that rounding is not carried into later
    // years.
    long double sum = 0;
    // CashFlow is indexed by year with element 0 unused here, so it must hold at least TotalYears
    // + 1 elements.
    for (int32_t year = 1; year <= result.state.TotalYears; ++year) {
        sum += result.state.CashFlow.at(static_cast<std::size_t>(year));
        flow.push_back(static_cast<double>(sum));
    }
    return flow;
}

}  // namespace ventaro
