#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "DrawPlan.h"
#include "LatinHypercube.h"
#include "RiskInputs.h"
#include "TestRows.h"

namespace ventaro {
namespace {

struct StrataRow {
    std::string name;
    int64_t count;
};

class OnePerStratum : public ::testing::TestWithParam<StrataRow> {};

// The hypercube's property: over the count's draws of one key, every stratum holds one draw.
TEST_P(OnePerStratum, EveryStratumHoldsExactlyOneDraw)
{
    const int64_t count = GetParam().count;
    for (const uint64_t seed : {1ULL, 20261222ULL}) {
        for (int input = 0; input < kRiskInputCount; ++input) {
            const uint64_t key = DrawKey(seed, input);
            std::vector<int> hits(static_cast<size_t>(count), 0);
            for (int64_t index = 0; index < count; ++index) {
                const long double unit = UnitDraw(key, index, count);
                ASSERT_GE(unit, 0);
                ASSERT_LT(unit, 1);
                const auto stratum = static_cast<int64_t>(std::floor(unit * count));
                ASSERT_EQ(stratum, Stratum(key, index, count));
                ++hits[static_cast<size_t>(stratum)];
            }
            for (int64_t stratum = 0; stratum < count; ++stratum)
                ASSERT_EQ(hits[static_cast<size_t>(stratum)], 1)
                    << "stratum " << stratum << " of input " << input;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Counts, OnePerStratum,
                         ::testing::Values(StrataRow{"one", 1}, StrataRow{"two", 2}, StrataRow{"seven", 7},
                                           StrataRow{"hundred", 100},
                                           StrataRow{"power_of_four_plus_one", 4097},
                                           StrataRow{"ten_thousand", 10000}),
                         test::RowName<StrataRow>);

// Inputs with one seed, or one input with two seeds, must not share their order of strata, or
// the hypercube would collapse onto its diagonal.
TEST(Strata, KeysOrderTheStrataDifferently)
{
    constexpr int64_t kCount = 1000;
    const uint64_t keys[] = {DrawKey(1, 0), DrawKey(1, 1), DrawKey(2, 0)};
    for (const uint64_t a : keys) {
        for (const uint64_t b : keys) {
            if (a == b) continue;
            int same = 0;
            for (int64_t index = 0; index < kCount; ++index)
                same += Stratum(a, index, kCount) == Stratum(b, index, kCount);
            EXPECT_LT(same, 10);
        }
    }
}

struct FigureRow {
    std::string name;
    Shape shape;
    double low, mode, high;
    long double unit;
    long double figure;  // by hand from the distribution's cumulative share
};

class Figures : public ::testing::TestWithParam<FigureRow> {};

TEST_P(Figures, InverseOfTheCumulativeShare)
{
    const FigureRow& row = GetParam();
    const VariedInput input{RiskInput::Investment, row.shape, row.low, row.mode, row.high};
    EXPECT_NEAR(static_cast<double>(DrawnFigure(input, row.unit)), static_cast<double>(row.figure), 1e-15);
}

// Triangular 0 / 1 / 2: F(x) = x^2 / 2 below the mode, so F = 0.125 at 0.5 and, by symmetry,
// F = 0.875 at 1.5. Triangular 4 / 4 / 5.5 (mode at the low end): F(x) = 1 - (5.5 - x)^2 / 2.25.
INSTANTIATE_TEST_SUITE_P(
    Shapes, Figures,
    ::testing::Values(FigureRow{"triangular_low_end", Shape::Triangular, 0, 1, 2, 0, 0},
                      FigureRow{"triangular_below_mode", Shape::Triangular, 0, 1, 2, 0.125L, 0.5L},
                      FigureRow{"triangular_at_mode", Shape::Triangular, 0, 1, 2, 0.5L, 1},
                      FigureRow{"triangular_above_mode", Shape::Triangular, 0, 1, 2, 0.875L, 1.5L},
                      FigureRow{"triangular_mode_at_low", Shape::Triangular, 4, 4, 5.5, 0.75L, 4.75L},
                      FigureRow{"uniform_middle", Shape::Uniform, 4, 4.2, 5.5, 0.5L, 4.75L},
                      FigureRow{"no_span", Shape::Triangular, 7, 7, 7, 0.3L, 7}),
    test::RowName<FigureRow>);

TEST(FigureText, IsTheWindowsGeneralFormOfTheDouble)
{
    EXPECT_EQ(FigureText(4.75L), "4.75");
    // 0.1 + 0.2 in 80 bits rounds to the double 0.30000000000000004, shown to 15 digits.
    EXPECT_EQ(FigureText(0.1L + 0.2L), "0.3");
    EXPECT_EQ(FigureText(1e-5L), "1E-5");
}

TEST(ResolveVariations, ReadsLimitsAsTheWindowDoesAndSkipsHeldInputs)
{
    ProjectDocument document = DefaultProject();
    document.omCost.min = "0.01";  // limits typed the wrong way round
    document.omCost.max = "0.008";
    document.elecPrice.value = "0.2";  // beside a slider whose limits changed since
    RiskVariations variations;
    variations.shapes = {Shape::Uniform, Shape::Triangular, Shape::Triangular, Shape::Held,
                         Shape::Triangular};
    const std::vector<VariedInput> varied = ResolveVariations(document, variations);
    ASSERT_EQ(varied.size(), 4u);
    EXPECT_EQ(varied[0].input, RiskInput::Investment);
    EXPECT_EQ(varied[0].shape, Shape::Uniform);
    EXPECT_EQ(varied[1].low, 0.008);
    EXPECT_EQ(varied[1].high, 0.01);
    EXPECT_EQ(varied[2].mode, 0.1);  // kept inside its limits
    EXPECT_EQ(varied[3].input, RiskInput::CapacityFactor);
    EXPECT_EQ(varied[3].low, 0.85);
    EXPECT_EQ(varied[3].mode, 0.95);
    EXPECT_EQ(varied[3].high, 1);

    document.makeUpCost.max = "9x";
    variations.shapes[3] = Shape::Uniform;
    EXPECT_EQ(test::ErrorOf([&] { ResolveVariations(document, variations); }),
              "'9x' is not a valid floating point value");
}

// The steam field's inputs vary as the other ranges do: each draw lays its text into the
// document's steam field, within the range asked for, and leaves every other text alone.
struct SteamRow {
    std::string name;
    RiskInput input;
    std::string SteamFieldSettings::*field;
    double low, high;  // RiskVariations' defaults, q0's being 20 % about the default 5 MW
};

class SteamDraws : public ::testing::TestWithParam<SteamRow> {};

TEST_P(SteamDraws, LayTheirTextsIntoTheSteamField)
{
    const SteamRow& row = GetParam();
    const ProjectDocument document = DefaultProject();
    RiskVariations variations;
    variations.shapes.fill(Shape::Held);
    variations.shapes[static_cast<size_t>(row.input)] = Shape::Uniform;
    const DrawPlan plan = MakeDrawPlan(document, variations, 3, 50);
    ASSERT_EQ(plan.inputs.size(), 1u);
    EXPECT_EQ(plan.inputs[0].low, row.low);
    EXPECT_EQ(plan.inputs[0].high, row.high);
    for (const int64_t index : {0, 17, 49}) {
        ProjectDocument drawn = plan.document;
        LayDraw(plan, index, drawn);
        const std::string& text = drawn.steamField.*row.field;
        EXPECT_EQ(text, DrawText(plan, 0, index));
        EXPECT_NE(text, document.steamField.*row.field);
        const double figure = std::stod(text);
        EXPECT_GE(figure, row.low);
        EXPECT_LE(figure, row.high);
        drawn.steamField.*row.field = document.steamField.*row.field;
        EXPECT_EQ(drawn, plan.document);  // nothing else changed
    }
}

INSTANTIATE_TEST_SUITE_P(
    Inputs, SteamDraws,
    ::testing::Values(SteamRow{"well_output", RiskInput::WellOutput, &SteamFieldSettings::wellOutputMW, 4, 6},
                      SteamRow{"decline_rate", RiskInput::DeclineRate, &SteamFieldSettings::declineRate, 0.02, 0.08},
                      SteamRow{"success_rate", RiskInput::SuccessRate, &SteamFieldSettings::successRate, 0.6, 1}),
    test::RowName<SteamRow>);

TEST(WellOutputRange, IsTwentyPercentAboutTheProjectsQ0)
{
    ProjectDocument document = DefaultProject();
    document.steamField.wellOutputMW = "7.5";
    const FigureRange range = WellOutputRange(document);
    EXPECT_EQ(range.low, "6");
    EXPECT_EQ(range.high, "9");
    document.steamField.wellOutputMW = "7,5";
    EXPECT_EQ(WellOutputRange(document).low, "");
}

}  // namespace
}  // namespace ventaro
