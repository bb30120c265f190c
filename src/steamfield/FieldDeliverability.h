#pragma once
// The field's deliverability year by year as cohorts of successful wells join it:
// P_f(t) = Σ n_k·q(t − t_k), MW, years from 1.
// Exponential decline takes O(1) a year: the wells past their plateau decline together, so their
// sum is last year's times e^(−D) plus the cohort that leaves its plateau.
// Harmonic and hyperbolic decline have no such recurrence: each year sums its cohorts, with q
// tabulated once by age. The exact sum runs over the cohorts in 80 bits. The bounded sum runs in
// double, given with a bound on its distance from the exact sum, and a caller whose decision the
// bound does not settle asks for the exact sum of that year: where cohorts are dense (a well
// drilled most years, as holding demand does) a contiguous dot product over the years, at most
// years²/2 multiply-adds, elsewhere over the cohorts.
// Memory is linear in the years.
#include <cstdint>
#include <utility>
#include <vector>

#include "WellDecline.h"

namespace ventaro {

enum class FieldSums {
    Bounded,  // the double dot product with its bound where cohorts are dense
    Exact,    // the 80-bit cohort sum every year
};

class FieldDeliverability {
public:
    // `outputByAge`: q(0) … q(years) (OutputByAge), kept by the caller while the field lives.
    FieldDeliverability(const DeclineCurve& curve, const std::vector<long double>& outputByAge,
                        FieldSums sums = FieldSums::Bounded);
    // Moves on to the next year (the first call gives year 1) and returns what the wells drilled
    // before it deliver in it: the exact sum, or one within Uncertainty() of it.
    long double NextYear();
    // How far NextYear's value may lie from the exact 80-bit sum; 0 when it is that sum.
    long double Uncertainty() const { return uncertainty_; }
    // The current year's exact sum, before this year's wells are added; it becomes the year's value.
    long double Exact();
    // Adds successful wells drilled in the current year; returns the year's deliverability with them.
    long double Add(long double wells);
    // q(age) of one well, MW, from the table.
    long double OutputAtAge(int32_t age) const { return outputByAge_[static_cast<std::size_t>(age)]; }

private:
    long double CohortSum() const;
    double DenseSum() const;
    double SparseSum() const;

    DeclineCurve curve_;
    int32_t years_ = 0;
    int32_t year_ = 0;
    long double now_ = 0;
    long double uncertainty_ = 0;
    bool bounded_ = false;
    // Exponential: wells drilled by year, those still on their plateau, and the declining sum.
    std::vector<long double> drilled_;
    long double plateauWells_ = 0;
    long double declining_ = 0;
    long double yearFactor_ = 1;  // e^(−D)
    const std::vector<long double>& outputByAge_;
    // Harmonic and hyperbolic: the cohorts (year drilled, wells).
    std::vector<std::pair<int32_t, long double>> cohorts_;
    // The bounded sums: successful wells by year drilled, and q by age from the oldest down, so that
    // year t's sum runs forward through both: Σ_k wells[k]·reversed[years − t + k]; and the
    // cohorts in double for the sparse sum.
    std::vector<double> wellsByYear_;
    std::vector<double> reversedOutput_;
    std::vector<int32_t> cohortYears_;
    std::vector<double> cohortWells_;
};

}  // namespace ventaro
