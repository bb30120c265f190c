/*
 * Supplies a fixed list of named finance cases, each with its settings and a paragraph of
 * assumptions, which the Finance page offers for choice and compares with the document to name the
 * case in force.
 */
#include "FinancePresets.h"

namespace ventaro {
namespace {

FinanceSettings UnitedStates2027()
{
    // Fields not set here keep their defaults. The values have to agree with the assumptions text
    // below: 0.3 is its 30 %, "18" its 18 years.
    FinanceSettings s;
    s.inflationRate = "0.025";
    s.priceEscalation = "0.025";
    s.lossTreatment = LossTreatment::CarriedForward;
    s.depreciation = DepreciationKind::Macrs5;
    s.bonusDepreciation = "0";
    s.credit = CreditKind::Itc;
    s.itcRate = "0.3";
    s.creditPrice = "1";
    s.debt = DebtKind::Share;
    s.debtShare = "0.6";
    s.interestRate = "0.07";
    s.constructionInterestRate = "0.07";
    s.drawFromYear = "1";
    s.tenorYears = "18";
    s.repayment = Repayment::Annuity;
    return s;
}

}  // namespace

const std::vector<FinancePreset>& FinancePresets()
{
    // Built on the first call and then shared. The position in the list is the index in the page's
    // combo box.
    static const std::vector<FinancePreset> presets = {
        {"Neutral",
         "No inflation or price escalation, tax on each profitable year alone, no depreciation, no credit, no "
         "debt: the finance view's flows equal the project's cash flow.",
         FinanceSettings{}},
        {"United States, 2027",
         "A US project as of January 2027: inflation 2.5 % a year and the electricity price rising with it; "
         "MACRS 5-year depreciation (half-year tables), no bonus depreciation; an investment tax credit of "
         "30 % of the spend, used in full; losses carried forward; 60 % of each construction year's spend "
         "borrowed at 7 % (7 % during construction), repaid over 18 years as an annuity. Check them against "
         "the law and the markets of the day.",
         UnitedStates2027()},
    };
    return presets;
}

}  // namespace ventaro
