// The finance view on the model's own projects: neutral settings give the project's cash flow and
// the Value tab's break-even price back, money alone moves no real rate, and the break-even price
// typed back as the price leaves the equity no value.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "FinanceRun.h"
#include "ProjectDocument.h"
#include "RoundTripText.h"
#include "Scenario.h"
#include "TestRows.h"

namespace ventaro {
namespace {

struct ProjectCase {
    std::string name;
    void (*change)(ProjectDocument&);
};

ProjectDocument Project(const ProjectCase& c)
{
    ProjectDocument document = DefaultProject();
    c.change(document);
    return document;
}

const ProjectCase kProjects[] = {
    {"Default", [](ProjectDocument&) {}},
    // Campaigns that cost more than a year earns: loss years, untaxed.
    {"LossYears",
     [](ProjectDocument& d) {
         d.makeUpCost.value = "40";
         d.yearsBetweenCampaigns = "3";
     }},
    {"EightYearsFirstYearUndiscounted",
     [](ProjectDocument& d) {
         d.constructionYears = 8;
         d.discounting = Discounting::FirstYearUndiscounted;
         d.taxRate = "0.2";
     }},
};

// Equal within `tolerance`, or both n/a.
::testing::AssertionResult SameFigure(double actual, double expected, double tolerance)
{
    if (std::isnan(actual) && std::isnan(expected)) return ::testing::AssertionSuccess();
    if (std::fabs(actual - expected) <= tolerance) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << actual << " is not " << expected << " within " << tolerance;
}

class NeutralFinance : public ::testing::TestWithParam<ProjectCase> {};

TEST_P(NeutralFinance, GivesTheProjectCashFlowBack)
{
    ProjectDocument document = Project(GetParam());
    const ScenarioResult run = RunScenario(document);
    ASSERT_TRUE(run.ok()) << run.error;
    for (const bool stored : {false, true}) {
        if (stored) document.finance = FinanceSettings{};
        const FinanceResult finance = FinanceOf(run, document);
        const ProjectState& state = run.state;
        ASSERT_EQ(finance.years.size(), static_cast<std::size_t>(state.TotalYears));
        long double largest = 0;
        for (int year = 1; year <= state.TotalYears; ++year) largest = std::max(largest, std::fabs(state.CashFlow[year]));
        for (int year = 1; year <= state.TotalYears; ++year) {
            const ProFormaYear& row = finance.years[static_cast<std::size_t>(year - 1)];
            if (year <= state.Duration) {
                // The same negation of the same share: bit for bit.
                EXPECT_EQ(row.projectFlowMUSD, state.CashFlow[year]) << year;
                EXPECT_EQ(row.equityFlowMUSD, state.CashFlow[year]) << year;
            } else {
                EXPECT_LE(std::fabs(row.projectFlowMUSD - state.CashFlow[year]), 1e-12L * largest) << year;
                EXPECT_EQ(row.equityFlowMUSD, row.projectFlowMUSD) << year;
            }
        }
        const FinanceFigures& f = finance.figures;
        EXPECT_EQ(f.nominalDiscountRate, run.value.discountRate);
        EXPECT_TRUE(SameFigure(f.breakEvenPriceUSDPerKWh, run.value.breakEvenPriceUSDPerKWh,
                               1e-12 * run.value.breakEvenPriceUSDPerKWh));
        EXPECT_TRUE(SameFigure(f.equityNPVMUSD, run.value.project.npvMUSD, 1e-12 * static_cast<double>(largest)));
        EXPECT_TRUE(SameFigure(f.equityPaybackYears, run.value.project.paybackYears, 1e-9));
        // The model's rate is bisected to 1e-5.
        EXPECT_TRUE(SameFigure(f.projectIRR.real, state.ProjectIRR, 1e-5));
        EXPECT_EQ(f.equityIRR.nominal, f.projectIRR.nominal);
        EXPECT_EQ(f.debt.atOperationMUSD, 0);
        EXPECT_TRUE(std::isnan(f.debt.minDSCR));
        EXPECT_EQ(f.creditsMUSD, 0);
        ASSERT_EQ(f.bridge.size(), 5u);
        for (const BridgeStep& step : f.bridge) EXPECT_TRUE(SameFigure(step.realIRR, state.ProjectIRR, 1e-5)) << step.step;
    }
}

INSTANTIATE_TEST_SUITE_P(Finance, NeutralFinance, ::testing::ValuesIn(kProjects), test::RowName<ProjectCase>);

TEST(MoneyAlone, PriceEscalatingWithInflationLeavesRealRatesUnchanged)
{
    ProjectDocument document = DefaultProject();
    const ScenarioResult run = RunScenario(document);
    ASSERT_TRUE(run.ok());
    const FinanceFigures neutral = FinanceOf(run, document).figures;
    document.finance = FinanceSettings{};
    document.finance->inflationRate = "0.025";
    document.finance->priceEscalation = "0.025";
    const FinanceFigures money = FinanceOf(run, document).figures;
    EXPECT_NEAR(money.projectIRR.real, neutral.projectIRR.real, 1e-15);
    EXPECT_NEAR(money.equityIRR.real, neutral.equityIRR.real, 1e-15);
    EXPECT_NEAR(money.bridge[1].realIRR, neutral.projectIRR.real, 1e-15);
    EXPECT_NEAR(money.projectIRR.nominal, (1 + neutral.projectIRR.real) * 1.025 - 1, 1e-15);
    EXPECT_NEAR(money.nominalDiscountRate, 1.08 * 1.025 - 1, 1e-16);
    // A real price grows with inflation as the nominal one does: the same break-even price.
    EXPECT_NEAR(money.breakEvenPriceUSDPerKWh, neutral.breakEvenPriceUSDPerKWh, 1e-15);
}

// Each step of the bridge adds its group to the ones before: money alone, then the tax rules, then
// the credit (the project's real rate), then the debt (the equity's).
TEST(Bridge, EachStepAddsItsGroup)
{
    ProjectDocument document = DefaultProject();
    const ScenarioResult run = RunScenario(document);
    FinanceSettings money;
    money.inflationRate = "0.025";
    money.priceEscalation = "0.01";
    FinanceSettings tax = money;
    tax.depreciation = DepreciationKind::Macrs5;
    tax.lossTreatment = LossTreatment::CarriedForward;
    FinanceSettings credits = tax;
    credits.credit = CreditKind::Itc;
    FinanceSettings debt = credits;
    debt.debt = DebtKind::Share;
    const auto figures = [&](const FinanceSettings& settings) {
        document.finance = settings;
        return FinanceOf(run, document).figures;
    };
    const FinanceFigures all = figures(debt);
    ASSERT_EQ(all.bridge.size(), 5u);
    EXPECT_EQ(all.bridge[0].realIRR, run.state.ProjectIRR);
    EXPECT_EQ(all.bridge[1].realIRR, figures(money).projectIRR.real);
    EXPECT_EQ(all.bridge[2].realIRR, figures(tax).projectIRR.real);
    EXPECT_EQ(all.bridge[3].realIRR, figures(credits).projectIRR.real);
    EXPECT_EQ(all.bridge[3].realIRR, all.projectIRR.real);
    EXPECT_EQ(all.bridge[4].realIRR, all.equityIRR.real);
    // Each group moves the rate: none of the steps is a copy of the one before.
    for (std::size_t k = 1; k < all.bridge.size(); ++k) EXPECT_NE(all.bridge[k].realIRR, all.bridge[k - 1].realIRR) << k;
}

struct SettingsCase {
    std::string name;
    void (*change)(FinanceSettings&);
};

class TypedBack : public ::testing::TestWithParam<SettingsCase> {};

// The break-even price, typed in as the price, leaves an equity NPV within 1e-9 of the present
// value of the equity's outlays.
TEST_P(TypedBack, BreakEvenPriceZeroesTheEquityValue)
{
    ProjectDocument document = DefaultProject();
    document.finance = FinanceSettings{};
    GetParam().change(*document.finance);
    const FinanceFigures figures = FinanceOf(RunScenario(document), document).figures;
    ASSERT_FALSE(std::isnan(figures.breakEvenPriceUSDPerKWh));
    document.elecPrice.value = RoundTripText(figures.breakEvenPriceUSDPerKWh);
    const ScenarioResult run = RunScenario(document);
    ASSERT_TRUE(run.ok()) << run.error;
    const FinanceResult back = FinanceOf(run, document);
    const DArray factors =
        DiscountFactors(back.figures.nominalDiscountRate, document.discounting, run.state.TotalYears);
    long double outlays = 0;
    for (const ProFormaYear& row : back.years)
        if (row.equityFlowMUSD < 0) outlays -= row.equityFlowMUSD * factors[row.year];
    EXPECT_LE(std::fabs(back.figures.equityNPVMUSD), 1e-9L * outlays);
    EXPECT_NEAR(back.figures.lcoeUSDPerKWh.nominal, figures.lcoeUSDPerKWh.nominal, 1e-15);
}

INSTANTIATE_TEST_SUITE_P(
    Finance, TypedBack,
    ::testing::Values(SettingsCase{"Neutral", [](FinanceSettings&) {}},
                      // Inflation, MACRS 5-year, a 30 % investment credit, losses carried, 60 % debt.
                      SettingsCase{"InvestmentCreditAndDebt",
                                   [](FinanceSettings& s) {
                                       s.inflationRate = "0.025";
                                       s.priceEscalation = "0.02";
                                       s.depreciation = DepreciationKind::Macrs5;
                                       s.lossTreatment = LossTreatment::CarriedForward;
                                       s.credit = CreditKind::Itc;
                                       s.debt = DebtKind::Share;
                                   }},
                      SettingsCase{"ProductionCreditSculptedDebt",
                                   [](FinanceSettings& s) {
                                       s.inflationRate = "0.02";
                                       s.depreciation = DepreciationKind::StraightLine;
                                       s.makeUp = MakeUpTreatment::Capitalized;
                                       s.lossTreatment = LossTreatment::UsedAtOnce;
                                       s.credit = CreditKind::Ptc;
                                       s.creditPrice = "0.9";
                                       s.debt = DebtKind::Dscr;
                                   }}),
    test::RowName<SettingsCase>);

}  // namespace
}  // namespace ventaro
