#include "FieldDeliverability.h"

#include <cmath>
#include <cstring>

namespace ventaro {
namespace {

// Outside these the double products could lose bits to underflow or overflow: the sum stays exact.
constexpr long double kSmallest = 1e-280L;
constexpr long double kLargest = 1e280L;
// Fewer cohorts than this are summed exactly: the bound would save nothing.
constexpr std::size_t kBoundedCohorts = 64;
// A cohort in this many years or more: the dot product over every year beats the cohort loop.
constexpr std::size_t kDenseShare = 8;

bool Representable(long double value) { return value == 0 || (value >= kSmallest && value <= kLargest); }

using Lanes = double __attribute__((vector_size(32)));

// Σ a[i]·b[i] in sixteen lanes, then the lanes in a fixed order: every build of it gives the same
// bits, with or without AVX.
[[gnu::target_clones("avx2", "default")]] double DotProduct(const double* a, const double* b, std::size_t n)
{
    // Four sums of four lanes: enough chains to hide the adds' latency. The lanes are loaded in
    // place: a helper returning a vector would pass it by another ABI in each clone.
    Lanes s0 = {0, 0, 0, 0};
    Lanes s1 = s0;
    Lanes s2 = s0;
    Lanes s3 = s0;
    std::size_t i = 0;
    for (; i + 16 <= n; i += 16) {
        Lanes x0, x1, x2, x3, y0, y1, y2, y3;
        std::memcpy(&x0, a + i, sizeof x0);
        std::memcpy(&x1, a + i + 4, sizeof x1);
        std::memcpy(&x2, a + i + 8, sizeof x2);
        std::memcpy(&x3, a + i + 12, sizeof x3);
        std::memcpy(&y0, b + i, sizeof y0);
        std::memcpy(&y1, b + i + 4, sizeof y1);
        std::memcpy(&y2, b + i + 8, sizeof y2);
        std::memcpy(&y3, b + i + 12, sizeof y3);
        s0 += x0 * y0;
        s1 += x1 * y1;
        s2 += x2 * y2;
        s3 += x3 * y3;
    }
    const Lanes lanes = (s0 + s1) + (s2 + s3);
    double sum = (lanes[0] + lanes[1]) + (lanes[2] + lanes[3]);
    for (; i < n; ++i) sum += a[i] * b[i];
    return sum;
}

}  // namespace

FieldDeliverability::FieldDeliverability(const DeclineCurve& curve, const std::vector<long double>& outputByAge,
                                         FieldSums sums)
    : curve_(curve), years_(static_cast<int32_t>(outputByAge.size()) - 1), outputByAge_(outputByAge)
{
    const std::size_t length = outputByAge.size();
    if (curve.kind == DeclineKind::Exponential) {
        drilled_.assign(length, 0);
        yearFactor_ = std::exp(-curve.rate);
        return;
    }
    // q falls with age: its first and last entries bound the table.
    bounded_ = sums == FieldSums::Bounded && Representable(outputByAge_.front()) &&
               Representable(outputByAge_.back()) && outputByAge_.back() > 0;
    if (!bounded_) return;
    wellsByYear_.assign(length, 0);
    reversedOutput_.resize(length);
    for (std::size_t i = 0; i < length; ++i) reversedOutput_[i] = static_cast<double>(outputByAge_[length - 1 - i]);
}

long double FieldDeliverability::NextYear()
{
    ++year_;
    uncertainty_ = 0;
    if (curve_.kind == DeclineKind::Exponential) {
        // The cohort that turns plateau + 1 years old starts its decline this year.
        declining_ *= yearFactor_;
        const int32_t leaving = year_ - curve_.plateauYears - 1;
        if (leaving >= 1) {
            const long double wells = drilled_[static_cast<std::size_t>(leaving)];
            plateauWells_ -= wells;
            declining_ += wells * curve_.initialOutputMW * yearFactor_;
        }
        now_ = plateauWells_ * curve_.initialOutputMW + declining_;
        return now_;
    }
    if (bounded_ && cohorts_.size() >= kBoundedCohorts) {
        const bool dense = cohorts_.size() * kDenseShare >= static_cast<std::size_t>(year_);
        now_ = dense ? DenseSum() : SparseSum();
        // Any order of m double products and sums lies within γ(m + 3) of the exact products' sum
        // (the wells and q rounded to double once each), the 80-bit cohort sum within γ(m) at 2^-64:
        // 2^-52·(m + 8) of the value holds both with room for the rounding of the bound itself.
        const auto terms = static_cast<long double>(dense ? year_ - cohorts_.front().first : cohorts_.size());
        uncertainty_ = now_ * (terms + 8) * 0x1p-52L;
        return now_;
    }
    now_ = CohortSum();
    return now_;
}

long double FieldDeliverability::Exact()
{
    if (uncertainty_ > 0) now_ = CohortSum();
    uncertainty_ = 0;
    return now_;
}

long double FieldDeliverability::CohortSum() const
{
    long double sum = 0;
    for (const auto& [drilledIn, wells] : cohorts_) sum += wells * outputByAge_[static_cast<std::size_t>(year_ - drilledIn)];
    return sum;
}

double FieldDeliverability::SparseSum() const
{
    const double* output = reversedOutput_.data() + (years_ - year_);
    double sums[4] = {0, 0, 0, 0};
    const std::size_t n = cohortYears_.size();
    std::size_t i = 0;
    for (; i + 4 <= n; i += 4)
        for (std::size_t c = 0; c < 4; ++c) sums[c] += cohortWells_[i + c] * output[cohortYears_[i + c]];
    double sum = (sums[0] + sums[1]) + (sums[2] + sums[3]);
    for (; i < n; ++i) sum += cohortWells_[i] * output[cohortYears_[i]];
    return sum;
}

double FieldDeliverability::DenseSum() const
{
    const int32_t first = cohorts_.front().first;
    const double* wells = wellsByYear_.data() + first;
    const double* output = reversedOutput_.data() + (years_ - year_ + first);
    return DotProduct(wells, output, static_cast<std::size_t>(year_ - first));
}

long double FieldDeliverability::Add(long double wells)
{
    if (wells == 0) return now_;
    if (curve_.kind == DeclineKind::Exponential) {
        drilled_[static_cast<std::size_t>(year_)] += wells;
        plateauWells_ += wells;
    } else {
        if (!cohorts_.empty() && cohorts_.back().first == year_)
            cohorts_.back().second += wells;
        else
            cohorts_.emplace_back(year_, wells);
        if (bounded_) {
            bounded_ = Representable(cohorts_.back().second);
            const auto rounded = static_cast<double>(cohorts_.back().second);
            wellsByYear_[static_cast<std::size_t>(year_)] = rounded;
            if (cohortYears_.empty() || cohortYears_.back() != year_) {
                cohortYears_.push_back(year_);
                cohortWells_.push_back(rounded);
            } else {
                cohortWells_.back() = rounded;
            }
        }
    }
    now_ += wells * curve_.initialOutputMW;
    return now_;
}

}  // namespace ventaro
