#include "Bridge.h"

#include "Money.h"
#include "ProFormaRows.h"
#include "RateOfReturn.h"
#include "numtext.h"

namespace ventaro {
namespace {

// The inputs of the steps "money" and "tax": the groups up to that step, the others neutral.
FinanceInputs MoneyStepInputs(const FinanceInputs& inputs)
{
    FinanceInputs step;
    step.inflationRate = inputs.inflationRate;
    step.priceEscalation = inputs.priceEscalation;
    return step;
}

FinanceInputs TaxStepInputs(const FinanceInputs& inputs)
{
    FinanceInputs step = MoneyStepInputs(inputs);
    step.lossTreatment = inputs.lossTreatment;
    step.depreciation = inputs.depreciation;
    step.depreciationYears = inputs.depreciationYears;
    step.bonusDepreciation = inputs.bonusDepreciation;
    step.makeUp = inputs.makeUp;
    return step;
}

// The real rate of return of the project flow on a step's inputs.
double StepRealRate(const FinanceProject& project, const FinanceInputs& stepInputs)
{
    const FinanceMoney money = FinanceMoneyOf(project.parts, project.constructionYears, project.taxRate, stepInputs);
    const DArray flow = ProjectFlowAt(money, stepInputs, project.priceUSDPerKWh);
    return StoreDouble(RealRate(FinanceRateOfReturn(flow, money.years), stepInputs.inflationRate));
}

// Whether two sets of inputs give the same project flow: the debt takes no part in it.
bool SameProjectFlow(const FinanceInputs& a, const FinanceInputs& b)
{
    return a.inflationRate == b.inflationRate && a.priceEscalation == b.priceEscalation &&
           a.lossTreatment == b.lossTreatment && a.depreciation == b.depreciation &&
           a.depreciationYears == b.depreciationYears && a.bonusDepreciation == b.bonusDepreciation &&
           a.makeUp == b.makeUp && a.credit == b.credit && a.itcRate == b.itcRate && a.ptcUSDPerKWh == b.ptcUSDPerKWh &&
           a.ptcYears == b.ptcYears && a.ptcIndexed == b.ptcIndexed && a.creditPrice == b.creditPrice;
}

}  // namespace

std::vector<BridgeStep> FinanceBridge(const FinanceProject& project, const FinanceInputs& inputs,
                                      double projectRealIRR, double equityRealIRR)
{
    // A step that adds nothing has the rate of the step after it, which is not computed again.
    const FinanceInputs taxInputs = TaxStepInputs(inputs);
    const double tax = SameProjectFlow(taxInputs, inputs) ? projectRealIRR : StepRealRate(project, taxInputs);
    const FinanceInputs moneyInputs = MoneyStepInputs(inputs);
    const double money = SameProjectFlow(moneyInputs, taxInputs) ? tax : StepRealRate(project, moneyInputs);
    return {{"core", project.projectIRR}, {"money", money}, {"tax", tax}, {"credits", projectRealIRR}, {"debt", equityRealIRR}};
}

}  // namespace ventaro
