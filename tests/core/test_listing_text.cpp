#include "ResultTexts.h"

#include <gtest/gtest.h>

#include <limits>
#include <random>
#include <string>
#include <vector>

namespace ventaro {
namespace {

// A listing reuses a column's text while the value repeats; it must read as each line on its own,
// also where equal values differ in sign (0 and -0) or a value equals nothing (NaN).
TEST(ListingText, RepeatedValuesListAsEachLineOnItsOwn)
{
    const std::vector<long double> values = {
        0.0L,   -0.0L,   24.788231L, -4.230769L,
        2.675L, -0.004L, 1e20L,      std::numeric_limits<long double>::quiet_NaN()};
    std::mt19937 random(12);
    std::uniform_int_distribution<std::size_t> pick(0, values.size() - 1);
    std::uniform_int_distribution<int> run(1, 4);
    const int32_t years = 3000;
    DArray project(years + 1, 0.0L);
    DArray exploration(years + 1, 0.0L);
    for (DArray* flow : {&project, &exploration}) {
        for (int32_t year = 1; year <= years;) {
            const long double value = values[pick(random)];
            for (int n = run(random); n > 0 && year <= years; --n) (*flow)[year++] = value;
        }
    }
    std::string expected;
    for (int32_t year = 1; year <= years; ++year)
        expected += (year > 1 ? "\n" : "") + ListingLine(year, project[year], exploration[year]);
    EXPECT_EQ(ListingText(project, exploration, years), expected);
}

}  // namespace
}  // namespace ventaro
