#include "Bridge.h"

#include "Money.h"
#include "ProFormaRows.h"
#include "RateOfReturn.h"
#include "numtext.h"

namespace ventaro {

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

double StepRealRate(const FinanceProject& project, const FinanceInputs& stepInputs)
{
    const FinanceMoney money = FinanceMoneyOf(project.parts, project.constructionYears, project.taxRate, stepInputs);
    std::vector<ProFormaYear> rows;
    BuildProFormaRows(money, stepInputs, project.priceUSDPerKWh, rows);
    return StoreDouble(RealRate(FinanceRateOfReturn(ProjectFlow(rows), money.years), stepInputs.inflationRate));
}

std::vector<BridgeStep> FinanceBridge(const FinanceProject& project, const FinanceInputs& inputs,
                                      double projectRealIRR, double equityRealIRR)
{
    return {{"core", project.projectIRR},
            {"money", StepRealRate(project, MoneyStepInputs(inputs))},
            {"tax", StepRealRate(project, TaxStepInputs(inputs))},
            {"credits", projectRealIRR},
            {"debt", equityRealIRR}};
}

}  // namespace ventaro
