// The hurdle read two ways: by the rate of return, and by the NPV at the hurdle rate.
#include <gtest/gtest.h>

#include <cmath>

#include "DrawPlan.h"
#include "HurdleNpv.h"
#include "RiskAnalysis.h"
#include "TestRows.h"

namespace ventaro {
namespace {

// Outlays first, then one change of sign to income: the NPV falls with the rate and has exactly
// one root, so NPV(hurdle) >= 0 exactly when the rate of return is at or above the hurdle.
bool Conventional(const DArray& flow, int32_t years)
{
    int changes = 0;
    long double last = 0;
    for (int32_t t = 1; t <= years; ++t) {
        if (flow[t] == 0) continue;
        if (last == 0 && flow[t] > 0) return false;
        if (last != 0 && (last < 0) != (flow[t] < 0)) ++changes;
        last = flow[t];
    }
    return changes == 1;
}

// The bisection stops once its step is below 1e-5, so a rate this close to the hurdle may lie on
// either side of the true root: its side of the hurdle is not the finder's to tell.
constexpr double kUndecided = 2e-5;

struct HurdleRow {
    const char* name;
    Discounting discounting;
    double hurdle;
};

class HurdleAgreement : public ::testing::TestWithParam<HurdleRow> {};

TEST_P(HurdleAgreement, TheRateAndTheNpvAtTheHurdleAgreeWhereTheRateIsUnique)
{
    ProjectDocument document = DefaultProject();
    document.discounting = GetParam().discounting;
    document.elecPrice.min = "0.06";  // wide enough that the draws fall on both sides of the hurdle
    document.elecPrice.max = "0.14";
    RiskVariations variations;
    variations.shapes[4] = Shape::Uniform;
    const double hurdle = GetParam().hurdle;
    const RiskReport report = *RunRiskAnalysis(MakeDrawPlan(document, variations, 11, 1500), hurdle);

    for (const RateKind kind : {RateKind::Project, RateKind::Exploration}) {
        int64_t agreeing = 0;
        int64_t setAside = 0;  // not conventional, without a rate, or undecided
        ProjectDocument drawn = report.plan.document;
        for (int64_t index = 0; index < report.plan.count; ++index) {
            LayDraw(report.plan, index, drawn);
            const ScenarioResult result = RunScenario(drawn);
            ASSERT_TRUE(result.ok()) << result.error;
            const DArray& flow =
                kind == RateKind::Project ? result.state.CashFlow : result.exploration.ExpFlow;
            const double rate = RateOf(RatesOf(result), kind);
            if (!Conventional(flow, result.state.TotalYears) || std::isnan(rate) ||
                std::fabs(rate - hurdle) < kUndecided) {
                ++setAside;
                continue;
            }
            const bool byNpv = (report.draws.npvAtHurdle[static_cast<size_t>(index)] & HurdleBit(kind)) != 0;
            EXPECT_EQ(byNpv, rate >= hurdle) << "draw " << index << ", rate " << rate;
            ++agreeing;
        }
        EXPECT_GT(agreeing, report.plan.count * 9 / 10);
        const double byRate = StatisticsOf(report, kind).hurdleProbability;
        const double byNpv = NpvAtHurdleProbability(report, kind);
        EXPECT_GT(byRate, 0.1);  // both sides of the hurdle were tried
        EXPECT_LT(byRate, 0.9);
        EXPECT_LE(std::fabs(byRate - byNpv) * static_cast<double>(report.plan.count), setAside + 1e-9);
    }
}

INSTANTIATE_TEST_SUITE_P(Draws, HurdleAgreement,
                         ::testing::Values(HurdleRow{"EndOfYear8Percent", Discounting::EndOfYear, 0.08},
                                           HurdleRow{"FirstYearUndiscounted9Percent",
                                                     Discounting::FirstYearUndiscounted, 0.09}),
                         test::RowName<HurdleRow>);

TEST(HurdleNpv, NoNpvWhereTheHurdleCannotDiscountAndNoFlowReachesItWhereTheRunFailed)
{
    const ScenarioResult result = RunScenario(DefaultProject());
    ASSERT_TRUE(result.ok());
    EXPECT_EQ(HurdleNpv(0, Discounting::EndOfYear).Reached(result),
              HurdleBit(RateKind::Project) | HurdleBit(RateKind::Exploration));  // undiscounted: both gain
    EXPECT_EQ(HurdleNpv(-1, Discounting::EndOfYear).Reached(result), kNoHurdleNpv);
    ProjectDocument failing = DefaultProject();
    failing.discountRate = "-1";
    EXPECT_EQ(HurdleNpv(0, Discounting::EndOfYear).Reached(RunScenario(failing)), 0);
}

}  // namespace
}  // namespace ventaro
