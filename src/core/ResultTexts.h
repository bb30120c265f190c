#pragma once
// The texts that show a calculation's results: the chart titles and foot lines, the lines of the
// yearly listing, and the charts' axis ranges. Shared by the window and the command line, so both
// say exactly the same. Money in M USD, years from 1, rates as fractions (0.0863 reads 8.63).
// A value array shorter than `years` + 1 throws std::out_of_range. An axis bound beyond the double
// range throws "Floating point overflow" as it is stored; one whose tenth lies beyond the 64-bit
// integer range throws "Invalid floating point operation" as it is rounded, before any bound is set.
#include <cstdint>
#include <string>

#include "MatInv.h"

namespace ventaro {

std::string ProjectTitleText(double irr);
std::string ProjectFootText(double totalInvestment);
std::string ExplorationTitleText(double irr);
std::string ExplorationFootText(int32_t cycle);

// "<year>  <project>  <exploration>" for one year of the listing.
std::string ListingLine(int32_t year, long double project, long double exploration);
// Lines for years 1..years joined by "\n", without a final one; empty for no year.
std::string ListingText(const DArray& project, const DArray& exploration, int32_t years);
// The same for years first..last (from 1); empty when last is below first.
std::string ListingText(const DArray& project, const DArray& exploration, int32_t first, int32_t last);

struct AxisRanges {
    double leftMin = 0;
    double leftMax = 0;
    double bottomMax = 0;  // the bottom axis runs from 0
};

// Left axis from the lowest year rounded down to a multiple of 10 to the highest rounded up (exact
// multiples decided by half-to-even ties), bottom axis from 0 to 3..7 years past the last. Where
// both left bounds round to the same value the range is widened to 10 either side of it.
AxisRanges CashFlowAxisRanges(const DArray& values, int32_t years);

}  // namespace ventaro
