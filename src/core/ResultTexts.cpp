#include "ResultTexts.h"

#include <cmath>

#include "numtext.h"

namespace ventaro {
namespace {

// Round(value / step) * step. The product is formed in 128 bits and rounded once to the axis' double:
// a multiple that fits in 64 bits can still overflow them when multiplied back.
double RoundedToMultiple(long double value, int step)
{
    __extension__ typedef __int128 Wide;
    return static_cast<double>(static_cast<Wide>(RoundHalfEven(value / step)) * step);
}

std::string RateTitle(double irr, const char* ending)
{
    return " Internal Rate of Return " + FormatPattern("##.##", static_cast<long double>(irr) * 100) + ending;
}

// Read once: a long listing formats two values a year.
const NumberPattern& ProjectColumn()
{
    static const NumberPattern pattern("###.##  ");
    return pattern;
}

const NumberPattern& ExplorationColumn()
{
    static const NumberPattern pattern("###.##");
    return pattern;
}

// A column's text for one year after another. The years of a long commercial period mostly repeat
// the value before, so a value equal to the last one, sign included, takes the last text.
class ColumnText {
public:
    explicit ColumnText(const NumberPattern& pattern) : pattern_(pattern) {}

    const std::string& operator()(long double value)
    {
        if (!known_ || value != last_ || std::signbit(value) != std::signbit(last_)) {
            text_ = pattern_.Format(value);
            last_ = value;
            known_ = true;
        }
        return text_;
    }

private:
    const NumberPattern& pattern_;
    bool known_ = false;
    long double last_ = 0;
    std::string text_;
};

}  // namespace

std::string ProjectTitleText(double irr) { return RateTitle(irr, " percent, without new exploration"); }

std::string ProjectFootText(double totalInvestment)
{
    // The total investment is negative; it is shown as the amount spent.
    return "Total investment " + FormatPattern("###.##", -static_cast<long double>(totalInvestment)) +
           " M USD";
}

std::string ExplorationTitleText(double irr) { return RateTitle(irr, " percent, with one exploration"); }

std::string ExplorationFootText(int32_t cycle)
{
    return "Exploration cycle " + IntegerText(cycle) + " years";
}

std::string ListingLine(int32_t year, long double project, long double exploration)
{
    return IntegerText(year) + "  " + ProjectColumn().Format(project) +
           ExplorationColumn().Format(exploration);
}

std::string ListingText(const DArray& project, const DArray& exploration, int32_t years)
{
    return ListingText(project, exploration, 1, years);
}

std::string ListingText(const DArray& project, const DArray& exploration, int32_t first, int32_t last)
{
    std::string text;
    if (last < first) return text;
    text.reserve((static_cast<std::size_t>(last) - first + 1) * 24);
    ColumnText projectText(ProjectColumn());
    ColumnText explorationText(ExplorationColumn());
    for (int32_t year = first; year <= last; ++year) {
        if (year > first) text += '\n';
        text += IntegerText(year);
        text += "  ";
        text += projectText(project.at(year));
        text += explorationText(exploration.at(year));
    }
    return text;
}

AxisRanges CashFlowAxisRanges(const DArray& values, int32_t years)
{
    // The starting bounds are not mirror images of each other: a cash flow wholly below -9999
    // keeps -9999 as its top, one wholly above 999 keeps 999 as its bottom.
    double hi = -9999;
    double lo = 999;
    for (int32_t year = 1; year <= years; ++year) {
        const long double value = values.at(year);
        if (value > hi) hi = StoreDouble(value);
        if (value < lo) lo = StoreDouble(value);
    }
    AxisRanges ranges;
    ranges.leftMax = RoundedToMultiple(static_cast<long double>(hi) + 5, 10);
    ranges.leftMin = RoundedToMultiple(static_cast<long double>(lo) - 5, 10);
    ranges.bottomMax = RoundedToMultiple(static_cast<long double>(years) + 5, 5);
    // Equal bounds (an all-zero cash flow, or any flat one on a multiple of 20; the starting bounds
    // keep such values between -9999 and 999) are an empty range, which no chart can show.
    if (ranges.leftMin == ranges.leftMax) {
        ranges.leftMin -= 10;
        ranges.leftMax += 10;
    }
    return ranges;
}

}  // namespace ventaro
