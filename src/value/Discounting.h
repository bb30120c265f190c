#pragma once
// When each year's flow is counted as paid, for every discounted figure. Years from 1 (the first
// construction year), rates as fractions per year. With a rate r the factor of year t is
//   end-of-year:              d_t = (1 + r)^-t        (year 1 discounted once, as a spreadsheet's NPV)
//   first-year-undiscounted:  d_t = (1 + r)^-(t - 1)  (year 1 at time zero, as financial libraries)
// A rate of -1 faults with "Floating point division by zero", one below with "Invalid floating
// point operation"; a factor beyond the 80-bit range with "Floating point overflow".
#include <cstdint>
#include <optional>
#include <string>

#include "MatInv.h"

namespace ventaro {

enum class Discounting { EndOfYear, FirstYearUndiscounted };

// "end-of-year", "first-year-undiscounted": the project file's and the command line's words.
const char* DiscountingKey(Discounting discounting);
std::optional<Discounting> DiscountingFromKey(const std::string& key);
// For a reader: "end-of-year", "first year undiscounted".
const char* DiscountingWords(Discounting discounting);

// Where year 1's flow stands on a time axis on which paybacks are counted: at its end (1) with
// end-of-year discounting, at time zero with the first year undiscounted.
inline double FirstYearTime(Discounting discounting) { return discounting == Discounting::EndOfYear ? 1 : 0; }

// Element t (1..years) holds d_t; element 0 is unused.
DArray DiscountFactors(long double rate, Discounting discounting, int32_t years);

}  // namespace ventaro
