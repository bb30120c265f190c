#pragma once
// A flow's years as they are stored into 64-bit fields (a chart's bars, an exported cell): the
// one place where a year beyond the double range raises "Floating point overflow".
#include <cstdint>

#include "MatInv.h"
#include "numtext.h"

namespace ventaro {

// Calls visit(year, value, stored) for years 1..years in order; a year that does not store throws
// before it is visited, after the years before it. A flow shorter than years + 1 throws
// std::out_of_range.
template <typename Visit>
void ForEachStoredYear(const DArray& values, int32_t years, Visit&& visit)
{
    for (int32_t year = 1; year <= years; ++year) {
        const long double value = values.at(year);
        visit(year, value, StoreDouble(value));
    }
}

// Raises as storing every year would, storing nothing.
inline void CheckYearsStore(const DArray& values, int32_t years)
{
    ForEachStoredYear(values, years, [](int32_t, long double, double) {});
}

}  // namespace ventaro
