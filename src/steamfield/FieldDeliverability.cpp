/*
 * Tracks what a growing set of wells delivers as the years advance. The caller moves to a year
 * with NextYear and then may call Add several times in it; both return the running total for that
 * year. Exponential decline keeps two sums and a record of wells by year, while the other kinds
 * keep a list of cohorts and a table of output by age. The tables end at the year count given at
 * construction, so the year must not run past it.
 */
#include "FieldDeliverability.h"

#include <cmath>

namespace ventaro {

FieldDeliverability::FieldDeliverability(const DeclineCurve& curve, int32_t years) : curve_(curve)
{
    const std::size_t length = static_cast<std::size_t>(years) + 1;
    if (curve.kind == DeclineKind::Exponential) {
        drilled_.assign(length, 0);
        yearFactor_ = std::exp(-curve.rate);
        return;
    }
    outputByAge_.resize(length);
    for (std::size_t age = 0; age < length; ++age)
        outputByAge_[age] = WellOutputMW(curve, static_cast<long double>(age));
}

long double FieldDeliverability::NextYear()
{
    ++year_;
    if (curve_.kind == DeclineKind::Exponential) {
        // The cohort that turns plateau + 1 years old starts its decline this year.
        declining_ *= yearFactor_;
        // With a 2-year plateau, year 4 moves the wells of year 1: they are 3 years old and one
        // year into decline. They join after the multiplication above, otherwise their first year
        // would be reduced twice.
        const int32_t leaving = year_ - curve_.plateauYears - 1;
        if (leaving >= 1) {
            const long double wells = drilled_[static_cast<std::size_t>(leaving)];
            plateauWells_ -= wells;
            declining_ += wells * curve_.initialOutputMW * yearFactor_;
        }
        now_ = plateauWells_ * curve_.initialOutputMW + declining_;
        return now_;
    }
    now_ = 0;
    for (const auto& [drilledIn, wells] : cohorts_)
        now_ += wells * outputByAge_[static_cast<std::size_t>(year_ - drilledIn)];
    return now_;
}

long double FieldDeliverability::Add(long double wells)
{
    if (wells == 0) return now_;
    if (curve_.kind == DeclineKind::Exponential) {
        drilled_[static_cast<std::size_t>(year_)] += wells;
        // They count at full output until NextYear moves them to the declining sum.
        plateauWells_ += wells;
    } else if (!cohorts_.empty() && cohorts_.back().first == year_) {
        // A second batch in the same year joins the existing cohort, as when make-up wells follow
        // the initial ones in year 1.
        cohorts_.back().second += wells;
    } else {
        cohorts_.emplace_back(year_, wells);
    }
    // New wells have age 0 and give q0 whatever the decline kind, so the total needs no new sum.
    now_ += wells * curve_.initialOutputMW;
    return now_;
}

}  // namespace ventaro
