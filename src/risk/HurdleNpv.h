#pragma once
// The NPV side of the hurdle: whether each flow's NPV at the hurdle rate, with the document's
// discounting, is at or above zero. Where a flow's rate of return is unique (one change of sign)
// this holds exactly when the rate reaches the hurdle. A hurdle the discounting cannot take
// (-1 or below, or factors beyond range) gives no NPV: kNoHurdleNpv instead of the flows' bits.
#include <cstdint>

#include "Discounting.h"
#include "MatInv.h"
#include "Outcomes.h"
#include "Scenario.h"

namespace ventaro {

// The bit of a flow in a draw's set of flows that reach the hurdle by their NPV.
constexpr uint8_t HurdleBit(RateKind kind) { return static_cast<uint8_t>(1u << static_cast<int>(kind)); }

// A draw that ran to its end but has no NPV at the hurdle, as the hurdle cannot discount.
inline constexpr uint8_t kNoHurdleNpv = 0x80;

// Holds the hurdle's factors for the last period length it met: one per thread of a run.
class HurdleNpv {
public:
    HurdleNpv(double hurdle, Discounting discounting) : hurdle_(hurdle), discounting_(discounting) {}

    // HurdleBit of each flow whose NPV at the hurdle is >= 0; none when the result's figures
    // were not all computed; kNoHurdleNpv when the hurdle cannot discount.
    uint8_t Reached(const ScenarioResult& result);

private:
    double hurdle_;
    Discounting discounting_;
    int32_t years_ = -1;  // the period of factors_
    bool discounts_ = false;
    DArray factors_;
};

}  // namespace ventaro
