#pragma once
// The net present value of one flow (M USD per year, years from 1) at many rates, as the rate of
// return asks for it: At is the discounted sum year by year in 80-bit steps rounded to double,
// every fault raised as NetPresentValue raises it; SignAt tells only its sign, mostly without it.
// Holds a reference to the years: valid while they live and keep their length.
#include <cstdint>
#include <vector>

#include "MatInv.h"

namespace ventaro {

// value / exp(year * logGrowth), the quotient rounded to double, every step checked.
double DiscountByLogGrowth(double value, long double logGrowth, int32_t year);

class DiscountedSums {
public:
    // `years` holds at least count + 1 elements.
    DiscountedSums(const DArray& years, int32_t count);

    double At(double rate) const;

    // -1, 0 or +1: the sign of At(rate), bit for bit as its sum rounds, faults thrown as it throws.
    int SignAt(double rate) const;

private:
    template <bool kPowersFinite>
    double AddBlock(double sum, const long double* power, long double logGrowth, int32_t from,
                    int32_t to) const;
    int BoundedSign(double rate) const;

    const DArray& years_;
    int32_t count_;
    bool valuesFinite_ = true;
    std::vector<double> values_;  // the years as stored, element 0 unused
    // Block b's entry: the largest magnitude of the years from b * kBlock + 1 to the end.
    std::vector<double> tailMax_;
};

}  // namespace ventaro
