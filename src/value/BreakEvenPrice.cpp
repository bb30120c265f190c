#include "BreakEvenPrice.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

#include "numtext.h"

namespace ventaro {
namespace {

constexpr long double kUsdPerMillion = 1000000;

// Where a year's flow before tax crosses zero, and how the NPV's line changes there.
struct Corner {
    long double price;
    long double interceptChange;
    long double slopeChange;
};

int Sign(long double value) { return (value > 0) - (value < 0); }

}  // namespace

double BreakEvenPrice(const YearlyParts& parts, const DArray& factors, long double taxRate)
{
    constexpr double kNone = std::numeric_limits<double>::quiet_NaN();
    const long double kept = 1 - taxRate;
    // NPV(p) = intercept + slope * p on the piece of prices left of every corner.
    long double intercept = 0;
    long double slope = 0;
    long double energy = 0;
    std::vector<Corner> corners;
    for (int32_t year = 1; year <= parts.years; ++year) {
        const long double factor = factors.at(year);
        const long double cost =
            (parts.investmentMUSD[year] + parts.omCostMUSD[year] + parts.makeUpMUSD[year]) * factor;
        const long double perPrice = parts.energyKWh[year] / kUsdPerMillion * factor;
        energy += perPrice;
        if (perPrice == 0) {
            intercept += cost < 0 ? -kept * cost : -cost;  // a year that earns is taxed
            continue;
        }
        // Far left of its corner a selling year loses (untaxed); a year of negative sales earns.
        const bool taxedFarLeft = perPrice < 0;
        intercept += taxedFarLeft ? -kept * cost : -cost;
        slope += taxedFarLeft ? kept * perPrice : perPrice;
        const long double price = cost / perPrice;
        const long double direction = taxedFarLeft ? -1 : 1;
        // Most years repeat their neighbour's corner: merged here, so few corners need sorting.
        if (!corners.empty() && corners.back().price == price) {
            corners.back().interceptChange += direction * taxRate * cost;
            corners.back().slopeChange -= direction * taxRate * perPrice;
        } else {
            corners.push_back({price, direction * taxRate * cost, -direction * taxRate * perPrice});
        }
    }
    if (energy == 0) return kNone;
    std::sort(corners.begin(), corners.end(), [](const Corner& a, const Corner& b) { return a.price < b.price; });

    const auto solve = [&](long double low, long double high) {
        if (slope == 0) return StoreDouble(std::isinf(low) ? high : low);
        return StoreDouble(std::clamp(-intercept / slope, low, high));
    };
    long double lowPrice = -std::numeric_limits<long double>::infinity();
    int lowSign = slope != 0 ? -Sign(slope) : Sign(intercept);
    for (std::size_t i = 0; i < corners.size();) {
        const long double price = corners[i].price;
        const int sign = Sign(intercept + slope * price);
        if (lowSign * sign <= 0) return solve(lowPrice, price);
        for (; i < corners.size() && corners[i].price == price; ++i) {
            intercept += corners[i].interceptChange;
            slope += corners[i].slopeChange;
        }
        lowPrice = price;
        lowSign = sign;
    }
    const int farSign = slope != 0 ? Sign(slope) : Sign(intercept);
    if (lowSign * farSign <= 0) return solve(lowPrice, std::numeric_limits<long double>::infinity());
    return kNone;
}

}  // namespace ventaro
