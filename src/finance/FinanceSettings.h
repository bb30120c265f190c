#pragma once
// The finance view's inputs as the user types them: texts, so a file keeps them as typed, and
// the conventions as named choices. Rates and shares are fractions (0.07 = 7 %), prices USD per
// kWh, years whole years. Every amount the project typed is money of construction year 1 (real);
// the finance view turns it into money of its own year (nominal) with the inflation rate. The
// defaults are neutral: with them the finance view's flows equal the project's cash flow. No Qt.
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace ventaro {

// The loss rule: a year's negative taxable income is lost (the project's own rule), carried
// forward without limit against later positive income, or used at once (a saving that year).
enum class LossTreatment { Lost, CarriedForward, UsedAtOnce };
// Straight line with the half-year convention, or the US GDS half-year tables as published.
enum class DepreciationKind { None, StraightLine, Macrs5, Macrs7, Macrs15, Macrs20 };
// Make-up campaigns as a cost of their year, or depreciated from their year by the same rule.
enum class MakeUpTreatment { Expensed, Capitalized };
enum class CreditKind { None, Itc, Ptc };
// No debt, a share of each construction year's spend, or sculpted to a target DSCR.
enum class DebtKind { None, Share, Dscr };
enum class Repayment { Annuity, EqualPrincipal };

// The words of the project file and the command line ("carriedForward", "macrs5", ...).
const char* LossTreatmentKey(LossTreatment value);
const char* DepreciationKey(DepreciationKind value);
const char* MakeUpTreatmentKey(MakeUpTreatment value);
const char* CreditKey(CreditKind value);
const char* DebtKey(DebtKind value);
const char* RepaymentKey(Repayment value);
std::optional<LossTreatment> LossTreatmentFromKey(const std::string& key);
std::optional<DepreciationKind> DepreciationFromKey(const std::string& key);
std::optional<MakeUpTreatment> MakeUpTreatmentFromKey(const std::string& key);
std::optional<CreditKind> CreditFromKey(const std::string& key);
std::optional<DebtKind> DebtFromKey(const std::string& key);
std::optional<Repayment> RepaymentFromKey(const std::string& key);

struct FinanceSettings {
    // Money
    std::string inflationRate = "0";    // i, per year
    std::string priceEscalation = "0";  // e, nominal, per year
    // Tax
    LossTreatment lossTreatment = LossTreatment::Lost;
    DepreciationKind depreciation = DepreciationKind::None;
    std::string depreciationYears = "20";  // straight line only
    std::string bonusDepreciation = "0";   // share of the basis deducted in the first commercial year
    MakeUpTreatment makeUp = MakeUpTreatment::Expensed;
    // Credits
    CreditKind credit = CreditKind::None;
    std::string itcRate = "0.3";
    std::string ptcUSDPerKWh = "0.03";
    std::string ptcYears = "10";
    bool ptcIndexed = true;
    std::string creditPrice = "1";  // cash per dollar of credit
    // Debt
    DebtKind debt = DebtKind::None;
    std::string debtShare = "0.6";
    std::string targetDSCR = "1.3";
    std::string maxDebtShare = "0.8";
    std::string interestRate = "0.07";
    std::string constructionInterestRate = "0.07";
    std::string drawFromYear = "1";
    std::string tenorYears = "18";
    Repayment repayment = Repayment::Annuity;
};
bool operator==(const FinanceSettings& a, const FinanceSettings& b);
inline bool operator!=(const FinanceSettings& a, const FinanceSettings& b) { return !(a == b); }

// Every member by its key, in the order above, with the caption the Finance page shows for it
// ("Inflation rate") and its unit ("fraction per year"): the one list that the file, --set,
// --keys, the tab and the messages name the fields from.
enum class FinanceFieldKind { Number, WholeNumber, Choice, Flag };
struct FinanceField {
    const char* key;
    const char* caption;
    const char* unit;
    FinanceFieldKind kind;
};
const std::vector<FinanceField>& FinanceFields();
bool IsFinanceKey(const std::string& key);
// Throws std::out_of_range for a key that names no field.
const FinanceField& FinanceFieldOf(const std::string& key);
// The words a choice's key takes, in the enumeration's order; empty for any other field.
std::vector<std::string> FinanceChoices(const std::string& key);

// A refused field: `field` is its key ("tenorYears"), what() one sentence that names it by its
// caption as the Finance page shows it and says what it must be ("Debt tenor, years: a whole number
// from 1 to the commercial period (30), not '40'").
class FinanceError : public std::runtime_error {
public:
    FinanceError(std::string field, const std::string& message) : std::runtime_error(message), field(std::move(field)) {}
    std::string field;
};
// "Tax losses: one of lost, carriedForward, usedAtOnce, not 'x'".
std::string ChoiceMessage(const FinanceField& field, const std::string& text);

// A field as the file and the command line write it: a text as typed, a choice as its word,
// the flag as "true" or "false". Throws std::out_of_range for an unknown key.
std::string FinanceFieldText(const FinanceSettings& settings, const std::string& key);
// The reverse; throws FinanceError for a word the choice or the flag does not take, and
// std::out_of_range for an unknown key. A number's text is kept as typed and checked when read.
void SetFinanceFieldText(FinanceSettings& settings, const std::string& key, const std::string& text);

}  // namespace ventaro
