/*
 * Turns the finance figures of pinned cases into rows of text that Compare and the report can set
 * beside the other rows. FinanceRows first resolves each case once to its figures or the reason
 * there are none, then builds each row by running one text function over those results. Columns
 * therefore keep the order of the cases, and the finance calculation runs at most once a case
 * however many rows there are.
 */
#include "FinanceComparison.h"

#include <algorithm>
#include <functional>
#include <optional>

#include "FinanceRun.h"
#include "FinanceTexts.h"
#include "MetricTexts.h"

namespace ventaro {
namespace {

// A case's finance figures, or why there are none.
struct CaseFinance {
    // False leaves both other fields empty; the first row then says "not used" and the later rows
    // stay blank.
    bool used = false;
    std::optional<FinanceFigures> figures;
    std::string error;
};

CaseFinance FinanceOfCase(const PinnedCase& item)
{
    CaseFinance finance;
    finance.used = item.inputs.finance.has_value();
    if (!finance.used) return finance;
    // Checked before the finance attempt, so a case whose project calculation stopped early gets
    // this message and its partial result is not passed on.
    if (!item.result.projectDone) {
        finance.error = "n/a: the project did not calculate";
        return finance;
    }
    FinanceAttempt attempt = TryFinanceOf(item.result, item.inputs);
    if (attempt.result) finance.figures = attempt.result->figures;
    finance.error = attempt.error;
    return finance;
}

using FigureText = std::function<std::string(const FinanceFigures&)>;

}  // namespace

std::vector<ComparedRow> FinanceRows(const std::vector<PinnedCase>& cases)
{
    std::vector<CaseFinance> finances;
    for (const PinnedCase& item : cases) finances.push_back(FinanceOfCase(item));
    // Also true for an empty list of cases, which gives no rows. One case with the finance view is
    // enough to give every row a column for all cases.
    if (std::none_of(finances.begin(), finances.end(), [](const CaseFinance& f) { return f.used; })) return {};

    const auto row = [&finances](const std::string& label, const std::function<std::string(const CaseFinance&)>& text) {
        ComparedRow compared{label, {}, {}};
        for (const CaseFinance& finance : finances) {
            compared.texts.push_back(text(finance));
            // Compares the written texts, not the numbers: rates of 0.16501 and 0.16504 both read
            // "16.50 %" and count as equal. The first case is compared with itself, so its flag is
            // false.
            compared.differs.push_back(compared.texts.back() != compared.texts.front());
        }
        return compared;
    };
    std::vector<ComparedRow> rows;
    rows.push_back(row("Finance view", [](const CaseFinance& f) {
        if (!f.used) return std::string("not used");
        return f.figures ? std::string("calculated") : f.error;
    }));
    const std::pair<const char*, FigureText> figures[] = {
        {"Finance view discounted at", NominalBasisText},
        {"Equity rate of return, nominal (after tax and debt)",
         [](const FinanceFigures& f) { return PercentText(f.equityIRR.nominal); }},
        {"Equity rate of return, real", [](const FinanceFigures& f) { return PercentText(f.equityIRR.real); }},
        {"Project rate of return, nominal (after tax and credits, without debt)",
         [](const FinanceFigures& f) { return PercentText(f.projectIRR.nominal); }},
        {"Project rate of return, real", [](const FinanceFigures& f) { return PercentText(f.projectIRR.real); }},
        {"Minimum DSCR (year)", [](const FinanceFigures& f) { return MinimumDscrText(f.debt); }},
        {"Debt at the start of operation (M USD, nominal)",
         [](const FinanceFigures& f) { return MoneyText(f.debt.atOperationMUSD); }},
        {"Levelised cost at the break-even price, nominal (USD/kWh)",
         [](const FinanceFigures& f) { return PriceText(f.lcoeUSDPerKWh.nominal); }},
        {"Break-even price for the equity, year 1 (USD/kWh)",
         [](const FinanceFigures& f) { return PriceText(f.breakEvenPriceUSDPerKWh); }},
        {"Real rate of return after each step", BridgeText},
    };
    // The text functions need figures, so a case without them gets an empty text here; its reason
    // stands in the first row. The row is built before the call returns, so the captured reference
    // to text stays valid.
    for (const auto& [label, text] : figures)
        rows.push_back(row(label, [&text](const CaseFinance& f) { return f.figures ? text(*f.figures) : std::string(); }));
    return rows;
}

}  // namespace ventaro
