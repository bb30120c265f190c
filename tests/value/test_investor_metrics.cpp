// The investor's figures: published examples in each discounting, the identities that tie them
// together on the model's own projects, and the figures there are none of.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "InvestorMetrics.h"
#include "ProjectDocument.h"
#include "RoundTripText.h"
#include "Scenario.h"
#include "TestRows.h"

namespace ventaro {
namespace {

DArray Flow(const std::vector<long double>& years)
{
    DArray flow(years.size() + 1, 0.0L);
    for (std::size_t i = 0; i < years.size(); ++i) flow[i + 1] = years[i];
    return flow;
}

struct Published {
    std::string name;
    std::vector<long double> flow;
    double rate;
    Discounting discounting;
    double npv;                // as published, rounded to `npvPlaces` decimals
    int npvPlaces;
    double payback;            // NaN: not published
    double discountedPayback;  // to 3 decimals
};

class PublishedExample : public ::testing::TestWithParam<Published> {};

TEST_P(PublishedExample, GivesThePublishedFigures)
{
    const Published& example = GetParam();
    const int32_t years = static_cast<int32_t>(example.flow.size());
    const DArray flow = Flow(example.flow);
    const DArray factors = DiscountFactors(example.rate, example.discounting, years);
    const FlowValue value = FlowFigures(flow, 1, years, factors, example.discounting);
    const double scale = std::pow(10.0, example.npvPlaces);
    EXPECT_EQ(std::round(value.npvMUSD * scale) / scale, example.npv);
    if (!std::isnan(example.payback)) {
        // Published to three decimals from discounted flows it rounded first (1.6705 here).
        EXPECT_NEAR(value.paybackYears, example.payback, 0.001);
        EXPECT_NEAR(value.discountedPaybackYears, example.discountedPayback, 0.001);
    }
    // Year 1 is the only outlay: the index is 1 + NPV / PV(investment).
    EXPECT_NEAR(value.profitabilityIndex, 1 + value.npvMUSD / (-example.flow[0] * factors[1]), 1e-12);
}

constexpr double kNotPublished = std::numeric_limits<double>::quiet_NaN();

INSTANTIATE_TEST_SUITE_P(
    Metrics, PublishedExample,
    ::testing::Values(
        // A textbook capital-budgeting example: 12 %, the first flow at time zero.
        Published{"TwelvePercentFirstYearUndiscounted",
                  {-10000, 7274, 6558, 6223, 6087, 6259}, 0.12, Discounting::FirstYearUndiscounted, 13572, 0,
                  1.416, 1.671},
        // A spreadsheet's NPV help page: every flow discounted, the first one once.
        Published{"SpreadsheetTenPercent", {-10000, 3000, 4200, 6800}, 0.10, Discounting::EndOfYear, 1188.44, 2,
                  kNotPublished, kNotPublished},
        // A financial library's NPV example: 8 %, the first flow undiscounted.
        Published{"EightPercentFirstYearUndiscounted", {-40000, 5000, 8000, 12000, 30000}, 0.08,
                  Discounting::FirstYearUndiscounted, 3065.22, 2, kNotPublished, kNotPublished}),
    test::RowName<Published>);

struct PaybackCase {
    std::string name;
    std::vector<long double> flow;
    Discounting discounting;
    double payback;  // NaN: n/a
};

class Payback : public ::testing::TestWithParam<PaybackCase> {};

TEST_P(Payback, CountsFromTheLastCrossingThatStays)
{
    const PaybackCase& row = GetParam();
    const double payback =
        PaybackYears(Flow(row.flow), static_cast<int32_t>(row.flow.size()), row.discounting, nullptr);
    if (std::isnan(row.payback))
        EXPECT_TRUE(std::isnan(payback)) << payback;
    else
        EXPECT_DOUBLE_EQ(payback, row.payback);
}

INSTANTIATE_TEST_SUITE_P(
    Metrics, Payback,
    ::testing::Values(
        // Cumulative -10, -5, 5: the crossing is half way through year 3.
        PaybackCase{"WithinAYear", {-10, 5, 10}, Discounting::EndOfYear, 2.5},
        PaybackCase{"OneYearLessFromTimeZero", {-10, 5, 10}, Discounting::FirstYearUndiscounted, 1.5},
        // Cumulative -10, 0, 10: reaching zero is paying back.
        PaybackCase{"AtAYearsEnd", {-10, 10, 10}, Discounting::EndOfYear, 2},
        // Cumulative -10, 2, -3, 3: back below zero in year 3, so it counts from year 4.
        PaybackCase{"DipBackBelowZero", {-10, 12, -5, 6}, Discounting::EndOfYear, 3.5},
        PaybackCase{"NeverBelowZero", {5, 5}, Discounting::FirstYearUndiscounted, 0},
        PaybackCase{"EndsBelowZero", {-10, 5, 4}, Discounting::EndOfYear, kNotPublished}),
    test::RowName<PaybackCase>);

ProjectDocument Project(const std::string& tax, Discounting discounting)
{
    ProjectDocument document = DefaultProject();
    document.taxRate = tax;
    document.discounting = discounting;
    return document;
}

struct ProjectCase {
    std::string name;
    ProjectDocument document;
};

class ProjectIdentity : public ::testing::TestWithParam<ProjectCase> {};

// Put back into the model as a typed price, the break-even price leaves an NPV of zero.
TEST_P(ProjectIdentity, BreakEvenPriceGivesZeroNpvInTheModel)
{
    const ScenarioResult base = RunScenario(GetParam().document);
    ASSERT_TRUE(base.ok()) << base.error;
    const double price = base.value.breakEvenPriceUSDPerKWh;
    ASSERT_FALSE(std::isnan(price));
    ProjectDocument atPrice = GetParam().document;
    atPrice.elecPrice.value = RoundTripText(price);
    const ScenarioResult result = RunScenario(atPrice);
    ASSERT_TRUE(result.ok()) << result.error;
    const DArray factors = DiscountFactors(0.08, GetParam().document.discounting, result.state.TotalYears);
    const long double investment = PresentValue(ProjectYearlyParts(result.state).investmentMUSD, factors,
                                                result.state.TotalYears);
    EXPECT_LE(std::fabs(result.value.project.npvMUSD), 1e-9 * investment) << price;
    EXPECT_EQ(result.value.breakEvenPriceUSDPerKWh, price);
}

TEST_P(ProjectIdentity, NpvAtTheRateOfReturnIsNearZero)
{
    ProjectDocument document = GetParam().document;
    const ScenarioResult base = RunScenario(document);
    ASSERT_TRUE(base.ok()) << base.error;
    document.discountRate = RoundTripText(base.state.ProjectIRR);
    const ScenarioResult atRate = RunScenario(document);
    ASSERT_TRUE(atRate.ok()) << atRate.error;
    // The rate is found to 0.00001; the NPV moves by about 1,500 M USD per unit of rate there.
    EXPECT_LT(std::fabs(atRate.value.project.npvMUSD), 0.05);
    EXPECT_NEAR(atRate.value.project.profitabilityIndex, 1, 0.001);
}

INSTANTIATE_TEST_SUITE_P(
    Metrics, ProjectIdentity,
    ::testing::Values(ProjectCase{"Default", DefaultProject()},
                      ProjectCase{"FirstYearUndiscounted", Project("0.34", Discounting::FirstYearUndiscounted)},
                      ProjectCase{"NoTax", Project("0", Discounting::EndOfYear)},
                      ProjectCase{"CampaignsCostMoreThanAYearEarns",
                                  [] {
                                      ProjectDocument d = DefaultProject();
                                      d.wellsPerCampaign = "6";  // 42 M USD in a campaign year
                                      return d;
                                  }()}),
    test::RowName<ProjectCase>);

TEST(Metrics, BreakEvenPriceWithoutTaxIsTheLevelisedCost)
{
    for (const Discounting discounting : {Discounting::EndOfYear, Discounting::FirstYearUndiscounted}) {
        const ScenarioResult result = RunScenario(Project("0", discounting));
        ASSERT_TRUE(result.ok()) << result.error;
        EXPECT_NEAR(result.value.breakEvenPriceUSDPerKWh, result.value.lcoeUSDPerKWh,
                    1e-14 * result.value.lcoeUSDPerKWh);
    }
}

TEST(Metrics, DiscountingChangesEveryDiscountedFigureByOneYearsFactor)
{
    const ScenarioResult end = RunScenario(DefaultProject());
    const ScenarioResult start = RunScenario(Project("0.34", Discounting::FirstYearUndiscounted));
    ASSERT_TRUE(end.ok() && start.ok());
    EXPECT_NEAR(start.value.project.npvMUSD, end.value.project.npvMUSD * 1.08, 1e-9);
    EXPECT_NEAR(start.value.project.paybackYears, end.value.project.paybackYears - 1, 1e-12);
    // Ratios of sums that every factor scales alike do not move.
    EXPECT_NEAR(start.value.lcoeUSDPerKWh, end.value.lcoeUSDPerKWh, 1e-15);
    EXPECT_NEAR(start.value.project.profitabilityIndex, end.value.project.profitabilityIndex, 1e-14);
    EXPECT_NEAR(start.value.breakEvenPriceUSDPerKWh, end.value.breakEvenPriceUSDPerKWh, 1e-15);
}

TEST(Metrics, FiguresThereAreNoneOfAreNaN)
{
    // No capacity: nothing spent, nothing sold, every year zero.
    ProjectDocument none = DefaultProject();
    none.capacity = "0";
    none.wellsPerCampaign = "0";
    const ScenarioResult result = RunScenario(none);
    ASSERT_TRUE(result.ok()) << result.error;
    EXPECT_TRUE(std::isnan(result.value.lcoeUSDPerKWh));
    EXPECT_TRUE(std::isnan(result.value.breakEvenPriceUSDPerKWh));
    EXPECT_TRUE(std::isnan(result.value.project.profitabilityIndex));
    EXPECT_EQ(result.value.project.npvMUSD, 0);
    EXPECT_EQ(result.value.project.paybackYears, 0);

    // A price that never covers the costs: the project never pays back.
    ProjectDocument losing = DefaultProject();
    losing.elecPrice.value = "0.001";
    const ScenarioResult lost = RunScenario(losing);
    ASSERT_TRUE(lost.ok()) << lost.error;
    EXPECT_TRUE(std::isnan(lost.value.project.paybackYears));
    EXPECT_TRUE(std::isnan(lost.value.project.discountedPaybackYears));
    EXPECT_LT(lost.value.project.npvMUSD, 0);
    EXPECT_FALSE(std::isnan(lost.value.breakEvenPriceUSDPerKWh));
}

struct BadRate {
    std::string name;
    std::string text;
    std::string message;
};

class DiscountRateRefused : public ::testing::TestWithParam<BadRate> {};

TEST_P(DiscountRateRefused, WithTheMessageOfAnyRealInput)
{
    ProjectDocument document = DefaultProject();
    document.discountRate = GetParam().text;
    const ScenarioResult result = RunScenario(document);
    EXPECT_TRUE(result.explorationDone);  // the cash flows stand
    EXPECT_FALSE(result.valueDone);
    EXPECT_EQ(result.error, GetParam().message);
}

INSTANTIATE_TEST_SUITE_P(
    Metrics, DiscountRateRefused,
    ::testing::Values(BadRate{"NotANumber", "8%", "'8%' is not a valid floating point value."},
                      BadRate{"MinusOne", "-1", "Floating point division by zero."},
                      BadRate{"BelowMinusOne", "-1.5", "Invalid floating point operation."}),
    test::RowName<BadRate>);

}  // namespace
}  // namespace ventaro
