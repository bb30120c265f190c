#pragma once
// One production well's output by Arps, q0 in the year it is drilled (age 0), full output through
// the plateau years, then declining from an initial annual rate D (fraction per year):
//   exponential  q(τ) = q0·e^(−D·τ)
//   harmonic     q(τ) = q0 / (1 + D·τ)
//   hyperbolic   q(τ) = q0 / (1 + b·D·τ)^(1/b),  0 < b < 1
// with τ = max(0, age − plateau years). MW per well. No Qt.
#include <cstdint>
#include <vector>

#include "SteamFieldInputs.h"

namespace ventaro {

struct DeclineCurve {
    DeclineKind kind = DeclineKind::Exponential;
    long double initialOutputMW = 0;  // q0
    long double rate = 0;             // D
    long double exponent = 0.5L;      // b, hyperbolic only
    int plateauYears = 0;
};

DeclineCurve DeclineCurveOf(const SteamFieldInputs& inputs);

// q(age); `age` in years from 0.
long double WellOutputMW(const DeclineCurve& curve, long double age);

// q(0) … q(years). Exponential decline by its recurrence, q(a + 1) = q(a)·e^(−D) past the plateau,
// unless `closedForm`; harmonic and hyperbolic by the closed form.
std::vector<long double> OutputByAge(const DeclineCurve& curve, int32_t years, bool closedForm = false);

}  // namespace ventaro
