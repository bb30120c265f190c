#include "ResultTexts.h"

#include "numtext.h"

namespace ventaro {
namespace {

double RoundedToTens(long double value) { return static_cast<double>(RoundHalfEven(value / 10) * 10); }

std::string RateTitle(double irr, const char* ending)
{
    return " Internal Rate of Return " + FormatPattern("##.##", static_cast<long double>(irr) * 100) + ending;
}

}  // namespace

std::string ProjectTitleText(double irr) { return RateTitle(irr, " percent, without new exploration"); }

std::string ProjectFootText(double totalInvestment)
{
    // The total investment is negative; it is shown as the amount spent.
    return "Total investment " + FormatPattern("###.##", -static_cast<long double>(totalInvestment)) + " M USD";
}

std::string ExplorationTitleText(double irr) { return RateTitle(irr, " percent, with one exploration"); }

std::string ExplorationFootText(int32_t cycle) { return "Exploration cycle " + IntegerText(cycle) + " years"; }

std::string ListingLine(int32_t year, long double project, long double exploration)
{
    // Read once: a long listing formats two values a year.
    static const NumberPattern projectColumn("###.##  ");
    static const NumberPattern explorationColumn("###.##");
    return IntegerText(year) + "  " + projectColumn.Format(project) + explorationColumn.Format(exploration);
}

std::string ListingText(const DArray& project, const DArray& exploration, int32_t years)
{
    std::string text;
    if (years < 1) return text;
    text.reserve(static_cast<std::size_t>(years) * 24);
    for (int32_t year = 1; year <= years; ++year) {
        if (year > 1) text += '\n';
        text += ListingLine(year, project.at(year), exploration.at(year));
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
    ranges.leftMax = RoundedToTens(static_cast<long double>(hi) + 5);
    ranges.leftMin = RoundedToTens(static_cast<long double>(lo) - 5);
    ranges.bottomMax = static_cast<double>(RoundHalfEven((static_cast<long double>(years) + 5) / 5) * 5);
    return ranges;
}

}  // namespace ventaro
