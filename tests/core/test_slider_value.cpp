// Where a figure that the slider does not give lies among its positions, as its tooltip says.
#include <gtest/gtest.h>

#include <string>

#include "SliderValue.h"
#include "TestRows.h"

namespace ventaro {
namespace {

struct PlaceRow {
    std::string name;
    // Kept as text because the expected place quotes it as typed, and because "abc" has to be
    // expressible; "4.150" at position 1 still counts as the slider's own 4.15.
    std::string value;
    int position;
    // The figure at position 0, with high at position 10. It may exceed high: from 5.5 down to 4,
    // 4.075 lies 1.425 / 0.15 = 9.5 steps along, so between positions 9 and 10.
    double low;
    double high;
    const char* place;  // null: the slider's own figure
};

class TypedPlace : public ::testing::TestWithParam<PlaceRow> {};

TEST_P(TypedPlace, NamesThePositionsAround)
{
    const PlaceRow& row = GetParam();
    // The 10 is the last position, so limits 4 and 5.5 give steps of 1.5 / 10 = 0.15.
    const auto place = TypedValuePlace(row.value, row.position, 10, row.low, row.high);
    if (row.place)
        EXPECT_EQ(place.value_or("<none>"), row.place);
    else
        EXPECT_FALSE(place) << *place;
}

// Positions of 4 to 5.5 step by 0.15: 4, 4.15, 4.3, ...
INSTANTIATE_TEST_SUITE_P(
    SliderValue, TypedPlace,
    ::testing::Values(PlaceRow{"TheSlidersFigure", "4.15", 1, 4, 5.5, nullptr},
                      PlaceRow{"TheSameFigureWrittenOtherwise", "4.150", 1, 4, 5.5, nullptr},
                      PlaceRow{"BetweenTwoPositions", "4.075", 0, 4, 5.5, "4.075, typed; between positions 0 and 1"},
                      PlaceRow{"BetweenTheLimitsTheWrongWayRound", "4.075", 0, 5.5, 4,
                               "4.075, typed; between positions 9 and 10"},
                      PlaceRow{"AnotherPositionsFigure", "4.15", 0, 4, 5.5, "4.15, typed; the value of position 1"},
                      PlaceRow{"BelowTheLowLimit", "3.9", 0, 4, 5.5, "3.9, typed; beyond position 0"},
                      PlaceRow{"AboveTheHighLimit", "6", 10, 4, 5.5, "6, typed; beyond position 10"},
                      PlaceRow{"LimitsAlike", "4.2", 0, 4, 4, "4.2, typed; the slider gives only 4"},
                      PlaceRow{"NoNumber", "abc", 0, 4, 5.5, "abc, typed; not a number the slider gives"}),
    test::RowName<PlaceRow>);

}  // namespace
}  // namespace ventaro
