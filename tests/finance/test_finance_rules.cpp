// The finance view's rules one by one, on small projects and published figures: money, the
// depreciation tables, the credit's basis, the loss rules, both kinds of debt, the rate of return
// and the refused inputs.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "Debt.h"
#include "FinanceCases.h"
#include "FinanceInputs.h"
#include "Money.h"
#include "ProForma.h"
#include "RateOfReturn.h"
#include "TestRows.h"

namespace ventaro {
namespace {

using test::SmallProject;
using test::Usd;

TEST(Money, FisherJoinsRealAndNominal)
{
    // 1.08 × 1.02 - 1.
    EXPECT_NEAR(static_cast<double>(NominalRate(0.08L, 0.02L)), 0.1016, 1e-17);
    EXPECT_NEAR(static_cast<double>(RealRate(0.1016L, 0.02L)), 0.08, 1e-17);
    const DArray index = GrowthIndex(0.02L, 3);
    EXPECT_EQ(index[1], 1.0L);
    EXPECT_NEAR(static_cast<double>(index[3]), 1.0404, 1e-16);
}

struct TableCase {
    std::string name;
    DepreciationKind kind;
    std::vector<double> percent;  // IRS Publication 946, Table A-1, half-year convention
};

class PublishedTable : public ::testing::TestWithParam<TableCase> {};

// 100 M USD spent in one construction year and depreciated from the next: each year's deduction
// is the published percentage, in M USD, and nothing runs past the last year.
TEST_P(PublishedTable, DeductsThePublishedPercentages)
{
    const TableCase& table = GetParam();
    FinanceProject project = SmallProject(1, 100, static_cast<int>(table.percent.size()) + 2, 1e8, 1);
    FinanceInputs inputs;
    inputs.depreciation = table.kind;
    const FinanceResult result = ComputeFinance(project, inputs);
    EXPECT_EQ(result.years[0].depreciationMUSD, 0);
    for (std::size_t k = 0; k < table.percent.size(); ++k)
        EXPECT_NEAR(static_cast<double>(result.years[k + 1].depreciationMUSD), table.percent[k], 1e-13) << k;
    EXPECT_EQ(result.years[table.percent.size() + 1].depreciationMUSD, 0);
}

INSTANTIATE_TEST_SUITE_P(
    Depreciation, PublishedTable,
    ::testing::Values(TableCase{"Macrs5", DepreciationKind::Macrs5, {20.00, 32.00, 19.20, 11.52, 11.52, 5.76}},
                      TableCase{"Macrs7", DepreciationKind::Macrs7, {14.29, 24.49, 17.49, 12.49, 8.93, 8.92, 8.93, 4.46}},
                      TableCase{"Macrs15",
                                DepreciationKind::Macrs15,
                                {5.00, 9.50, 8.55, 7.70, 6.93, 6.23, 5.90, 5.90, 5.91, 5.90, 5.91, 5.90, 5.91, 5.90,
                                 5.91, 2.95}},
                      TableCase{"Macrs20",
                                DepreciationKind::Macrs20,
                                {3.750, 7.219, 6.677, 6.177, 5.713, 5.285, 4.888, 4.522, 4.462, 4.461, 4.462,
                                 4.461, 4.462, 4.461, 4.462, 4.461, 4.462, 4.461, 4.462, 4.461, 2.231}}),
    test::RowName<TableCase>);

// A 30 % investment credit on 225,808,536 USD halves into the basis: 191,937,256 USD, deducted
// over 20 years with half a year first (4,798,431) and then full years (9,596,863).
TEST(Depreciation, InvestmentCreditReducesTheBasisByHalfOfIt)
{
    FinanceProject project = SmallProject(1, 225.808536L, 30, 1e8, 1);
    FinanceInputs inputs;
    inputs.depreciation = DepreciationKind::StraightLine;
    inputs.depreciationYears = 20;
    inputs.credit = CreditKind::Itc;
    inputs.itcRate = 0.3L;
    const FinanceResult result = ComputeFinance(project, inputs);
    long double deducted = 0;
    for (const ProFormaYear& row : result.years) deducted += row.depreciationMUSD;
    EXPECT_EQ(Usd(deducted), 191937256);
    EXPECT_EQ(Usd(result.years[1].depreciationMUSD), 4798431);
    EXPECT_EQ(Usd(result.years[2].depreciationMUSD), 9596863);
    EXPECT_EQ(Usd(result.years[21].depreciationMUSD), 4798431);
    EXPECT_EQ(Usd(result.years[1].creditsMUSD), 67742561);  // 30 % of the spend, in the first commercial year
    EXPECT_EQ(result.years[2].creditsMUSD, 0);
}

// A make-up campaign that outweighs a year's income leaves a loss, used against the next year.
TEST(Tax, CarriedLossIsUsedAgainstTheNextProfits)
{
    // Each commercial year earns 9 - 1 = 8 M USD before tax; the campaign of year 2 costs 20.
    FinanceProject project = SmallProject(1, 10, 5, 1e8, 1, {{2, 20}});
    project.taxRate = 0.5L;
    FinanceInputs inputs;
    inputs.lossTreatment = LossTreatment::CarriedForward;
    const FinanceResult carried = ComputeFinance(project, inputs);
    EXPECT_NEAR(static_cast<double>(carried.years[2].lossCarriedMUSD), 12, 1e-15);
    EXPECT_EQ(carried.years[2].taxMUSD, 0);
    EXPECT_NEAR(static_cast<double>(carried.years[3].lossCarriedMUSD), 4, 1e-15);
    EXPECT_EQ(carried.years[3].taxMUSD, 0);
    EXPECT_NEAR(static_cast<double>(carried.years[4].taxMUSD), 0.5 * (8 - 4), 1e-15);
    EXPECT_NEAR(static_cast<double>(carried.years[5].taxMUSD), 4, 1e-15);

    inputs.lossTreatment = LossTreatment::Lost;
    EXPECT_NEAR(static_cast<double>(ComputeFinance(project, inputs).years[3].taxMUSD), 4, 1e-15);
    inputs.lossTreatment = LossTreatment::UsedAtOnce;
    EXPECT_NEAR(static_cast<double>(ComputeFinance(project, inputs).years[2].taxMUSD), -6, 1e-15);
}

// 90,323,414 USD at 5 % over 20 years: level payments of 7,247,784 USD, the first of them
// 4,516,171 interest and 2,731,614 principal.
TEST(Debt, AnnuityPaysLevelPayments)
{
    FinanceInputs inputs;
    inputs.debt = DebtKind::Share;
    inputs.debtShare = 1;
    inputs.constructionInterestRate = 0;
    inputs.interestRate = 0.05L;
    inputs.tenorYears = 20;
    const DArray spend{0, 90.323414L, 0};
    DArray flows(23, 0.0L);
    DArray spendAll(23, 0.0L);
    spendAll[1] = spend[1];
    const DebtYears debt = ComputeDebt(inputs, spendAll, flows, 1, 22);
    EXPECT_EQ(Usd(debt.atOperation), 90323414);
    for (int year = 2; year <= 21; ++year) EXPECT_EQ(Usd(debt.service[year]), 7247784) << year;
    EXPECT_EQ(Usd(debt.interest[2]), 4516171);
    EXPECT_EQ(Usd(debt.service[2] - debt.interest[2]), 2731614);
    EXPECT_NEAR(static_cast<double>(debt.balance[21]), 0, 1e-15);
    EXPECT_EQ(debt.service[22], 0);

    inputs.repayment = Repayment::EqualPrincipal;
    const DebtYears equal = ComputeDebt(inputs, spendAll, flows, 1, 22);
    EXPECT_NEAR(static_cast<double>(equal.service[3] - equal.interest[3]), 90.323414 / 20, 1e-14);
    EXPECT_EQ(equal.balance[21], 0);
}

TEST(Debt, ConstructionInterestIsAddedToTheBalance)
{
    FinanceInputs inputs;
    inputs.debt = DebtKind::Share;
    inputs.debtShare = 0.5L;
    inputs.constructionInterestRate = 0.1L;
    inputs.drawFromYear = 2;
    const DArray spend{0, 10, 20, 30, 0};
    const DebtYears debt = ComputeDebt(inputs, spend, DArray(5, 0.0L), 3, 4);
    EXPECT_EQ(debt.draw[1], 0);
    // Year 2 draws 10, year 3 draws 15 and pays 10 % on 10.
    EXPECT_NEAR(static_cast<double>(debt.constructionInterest[3]), 1, 1e-17);
    EXPECT_NEAR(static_cast<double>(debt.atOperation), 26, 1e-16);
}

class SculptedLoan : public ::testing::TestWithParam<double> {};

// Sculpted to the target: uncapped, every year of the tenor keeps the target and the balance
// ends at zero; capped, the share is the cap and every year covers more than the target.
TEST_P(SculptedLoan, KeepsTheTargetAndEndsAtZero)
{
    const double cap = GetParam();
    FinanceProject project = SmallProject(3, 300, 25, 3e8, 5, {{6, 12}});
    FinanceInputs inputs;
    inputs.debt = DebtKind::Dscr;
    inputs.targetDSCR = 1.3L;
    inputs.maxDebtShare = cap;
    inputs.tenorYears = 15;
    inputs.drawFromYear = 2;
    const FinanceResult result = ComputeFinance(project, inputs);
    const bool capped = cap < 1;
    const double dscr = result.figures.debt.minDSCR;
    if (capped) {
        EXPECT_EQ(result.figures.debt.share, cap);
        EXPECT_GT(dscr, 1.3);
    } else {
        EXPECT_LT(result.figures.debt.share, 1);
        EXPECT_NEAR(dscr, 1.3, 1e-15);
    }
    for (int year = 4; year <= 18; ++year) EXPECT_NEAR(static_cast<double>(result.years[year - 1].dscr), dscr, 1e-14) << year;
    EXPECT_NEAR(result.figures.debt.averageDSCR, dscr, 1e-14);
    EXPECT_NEAR(static_cast<double>(result.years[17].balanceMUSD), 0, 1e-12);
    EXPECT_TRUE(std::isnan(static_cast<double>(result.years[18].dscr)));
    EXPECT_EQ(result.years[0].drawMUSD, 0);
}

INSTANTIATE_TEST_SUITE_P(Debt, SculptedLoan, ::testing::Values(1.0, 0.3),
                         [](const ::testing::TestParamInfo<double>& info) {
                             return info.param < 1 ? std::string("Capped") : std::string("Uncapped");
                         });

struct RateCase {
    std::string name;
    std::vector<long double> flow;
    double rate;  // NaN: none
};

class NearestRate : public ::testing::TestWithParam<RateCase> {};

TEST_P(NearestRate, IsTheRootNearestZero)
{
    const RateCase& c = GetParam();
    DArray flow(c.flow.size() + 1, 0.0L);
    for (std::size_t i = 0; i < c.flow.size(); ++i) flow[i + 1] = c.flow[i];
    const long double rate = FinanceRateOfReturn(flow, static_cast<int32_t>(c.flow.size()));
    if (std::isnan(c.rate))
        EXPECT_TRUE(std::isnan(static_cast<double>(rate)));
    else
        EXPECT_NEAR(static_cast<double>(rate), c.rate, 1e-15);
}

constexpr double kNoRate = std::numeric_limits<double>::quiet_NaN();

INSTANTIATE_TEST_SUITE_P(
    RateOfReturn, NearestRate,
    ::testing::Values(
        // -100, 110: 10 %.
        RateCase{"OneYearTenPercent", {-100, 110}, 0.1},
        // (1+x)^2 - 2.3 (1+x) + 1.32 = 0 has the roots 10 % and 20 %: the nearer one.
        RateCase{"TwoRootsTakesTheNearer", {-1, 2.3L, -1.32L}, 0.1},
        // Roots -20 % and +30 %: -20 % is nearer zero.
        RateCase{"NegativeRootNearer", {-1, 2.1L, -1.04L}, -0.2},
        RateCase{"AllNegative", {-1, -2}, kNoRate},
        // 1 v - 0.01 v^2 is zero at v = 100 alone: x = -0.99, the open end of the range.
        RateCase{"RootOnTheOpenEnd", {1, -(1 + -0.99L)}, kNoRate},
        // -1 + 2v - 2v^2 stays below zero for every v.
        RateCase{"NoSignChangeOfTheValue", {-1, 2, -2}, kNoRate}),
    test::RowName<RateCase>);

struct RefusedCase {
    std::string name;
    std::string key;
    std::string text;
    std::string message;
};

class RefusedInput : public ::testing::TestWithParam<RefusedCase> {};

// Each field is checked when its choice uses it, and named as the tab shows it. Construction
// years 6, commercial period 30.
TEST_P(RefusedInput, NamesTheField)
{
    const RefusedCase& c = GetParam();
    FinanceSettings settings;
    settings.depreciation = DepreciationKind::StraightLine;
    settings.credit = c.key.rfind("ptc", 0) == 0 ? CreditKind::Ptc : CreditKind::Itc;
    settings.debt = c.key == "targetDSCR" || c.key == "maxDebtShare" ? DebtKind::Dscr : DebtKind::Share;
    std::string message = "<no error>";
    std::string field;
    try {
        SetFinanceFieldText(settings, c.key, c.text);
        ReadFinanceInputs(settings, 6, 30);
    } catch (const FinanceError& error) {
        message = error.what();
        field = error.field;
    }
    EXPECT_EQ(message, c.message);
    EXPECT_EQ(field, c.key);
}

INSTANTIATE_TEST_SUITE_P(
    FinanceInputs, RefusedInput,
    ::testing::Values(
        RefusedCase{"InflationNoNumber", "inflationRate", "two", "Inflation rate: 'two' is not a number"},
        RefusedCase{"EscalationAtMinusOne", "priceEscalation", "-1",
                    "Price escalation: a rate above -1, not '-1'"},
        RefusedCase{"InterestBelowMinusOne", "interestRate", "-1.5", "Interest rate: a rate above -1, not '-1.5'"},
        RefusedCase{"DebtShareAboveOne", "debtShare", "1.2", "Debt share: a fraction from 0 to 1, not '1.2'"},
        RefusedCase{"CreditPriceNegative", "creditPrice", "-0.1", "Credit price: a fraction from 0 to 1, not '-0.1'"},
        RefusedCase{"MaxShareAboveOne", "maxDebtShare", "2", "Maximum debt share: a fraction from 0 to 1, not '2'"},
        RefusedCase{"TargetZero", "targetDSCR", "0", "Target DSCR: a number above 0, not '0'"},
        RefusedCase{"TenorPastThePeriod", "tenorYears", "31",
                    "Debt tenor, years: a whole number from 1 to the commercial period (30), not '31'"},
        RefusedCase{"DrawYearPastConstruction", "drawFromYear", "7",
                    "Debt drawn from year: a whole number from 1 to the construction years (6), not '7'"},
        RefusedCase{"DepreciationYearsZero", "depreciationYears", "0",
                    "Depreciation years: a whole number from 1 to 100, not '0'"},
        RefusedCase{"DepreciationYearsFraction", "depreciationYears", "7.5",
                    "Depreciation years: a whole number from 1 to 100, not '7.5'"},
        RefusedCase{"UnknownLossRule", "lossTreatment", "forever",
                    "Tax losses: one of lost, carriedForward, usedAtOnce, not 'forever'"},
        RefusedCase{"UnknownDebt", "debt", "bond", "Debt: one of none, share, dscr, not 'bond'"}),
    test::RowName<RefusedCase>);

TEST(FinanceInputs, UnusedFieldsAreNotChecked)
{
    FinanceSettings settings;
    settings.tenorYears = "999";
    settings.depreciationYears = "x";
    settings.itcRate = "2";
    EXPECT_NO_THROW(ReadFinanceInputs(settings, 6, 30));
}

}  // namespace
}  // namespace ventaro
