#include "BreakEvenPrice.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <unordered_map>
#include <vector>

#include "numtext.h"

namespace ventaro {
namespace {

// Where a year's flow before tax crosses zero, and how the NPV's line changes there.
struct Corner {
    long double price;
    long double interceptChange;
    long double slopeChange;
};

// The standard library's hash of a long double goes through frexp, which costs as much as the rest
// of a year's work: the price's bits are hashed instead. 0 and -0 then are two corners of one
// price, which the walk below takes together as it does any equal prices.
struct PriceBits {
    std::size_t operator()(long double price) const
    {
        std::uint64_t mantissa = 0;
        std::uint16_t exponent = 0;
        std::memcpy(&mantissa, &price, sizeof mantissa);
        std::memcpy(&exponent, reinterpret_cast<const char*>(&price) + sizeof mantissa, sizeof exponent);
        return std::hash<std::uint64_t>{}(mantissa ^ (std::uint64_t{exponent} << 48));
    }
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
    // A year's corner is where its own flow crosses zero, which discounting does not move: priced
    // on the undiscounted parts, years alike (every year between campaigns, say) share one corner,
    // so only the few distinct prices are sorted.
    std::unordered_map<long double, std::size_t, PriceBits> cornerAt;
    std::size_t last = 0;  // the corner of the last year that sold
    for (int32_t year = 1; year <= parts.years; ++year) {
        const long double factor = factors.at(year);
        const long double yearCost = parts.CostMUSD(year);
        const long double yearPerPrice = parts.energyKWh[year] / kUsdPerMillion;
        const long double cost = yearCost * factor;
        const long double perPrice = yearPerPrice * factor;
        energy += perPrice;
        if (perPrice == 0) {
            intercept += cost < 0 ? -kept * cost : -cost;  // a year that earns is taxed
            continue;
        }
        // Far left of its corner a selling year loses (untaxed); a year of negative sales earns.
        const bool taxedFarLeft = perPrice < 0;
        intercept += taxedFarLeft ? -kept * cost : -cost;
        slope += taxedFarLeft ? kept * perPrice : perPrice;
        const long double price = yearCost / yearPerPrice;
        const long double direction = taxedFarLeft ? -1 : 1;
        // Most years repeat the year before's corner: looked at first, before the map.
        if (last >= corners.size() || corners[last].price != price) {
            const auto [at, added] = cornerAt.try_emplace(price, corners.size());
            if (added) corners.push_back({price, 0, 0});
            last = at->second;
        }
        corners[last].interceptChange += direction * taxRate * cost;
        corners[last].slopeChange -= direction * taxRate * perPrice;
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
