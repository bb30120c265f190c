#pragma once
// The field's deliverability year by year as cohorts of successful wells join it:
// P_f(t) = Σ n_k·q(t − t_k), MW, years from 1.
// Exponential decline takes O(1) a year: the wells past their plateau decline together, so their
// sum is last year's times e^(−D) plus the cohort that leaves its plateau. Harmonic and hyperbolic
// decline have no such recurrence: each year sums its cohorts, with q tabulated once by age, so a
// run costs O(years × drilling years), at most years²/2 multiply-adds. Memory is linear in the years.
#include <cstdint>
#include <utility>
#include <vector>

#include "WellDecline.h"

namespace ventaro {

class FieldDeliverability {
public:
    FieldDeliverability(const DeclineCurve& curve, int32_t years);
    // Moves on to the next year (the first call gives year 1) and returns what the wells drilled
    // before it deliver in it.
    long double NextYear();
    // Adds successful wells drilled in the current year; returns the year's deliverability with them.
    long double Add(long double wells);

private:
    DeclineCurve curve_;
    int32_t year_ = 0;
    long double now_ = 0;
    // Exponential: wells drilled by year, those still on their plateau, and the declining sum.
    std::vector<long double> drilled_;
    long double plateauWells_ = 0;
    long double declining_ = 0;
    long double yearFactor_ = 1;  // e^(−D)
    // Harmonic and hyperbolic: q by age, and the cohorts (year drilled, wells).
    std::vector<long double> outputByAge_;
    std::vector<std::pair<int32_t, long double>> cohorts_;
};

}  // namespace ventaro
