#include "RateOfReturn.h"

#include <cmath>
#include <limits>
#include <vector>

#include "Illinois.h"

namespace ventaro {
namespace {

constexpr long double kNone = std::numeric_limits<long double>::quiet_NaN();
constexpr long double kLowest = -0.99L;
constexpr long double kHighest = 100;

// sum of c(j) z^j for j = 0..count-1, in two chains (the even and the odd powers, each by
// Horner in z^2) so that the adds of one year need not wait for the year before.
template <typename Coefficient>
long double Polynomial(Coefficient c, int32_t count, long double z)
{
    const long double z2 = z * z;
    long double even = 0;
    long double odd = 0;
    int32_t j = count - 1;
    if (j % 2 == 0) even = c(j--);
    for (; j >= 1; j -= 2) {
        odd = odd * z2 + c(j);
        even = even * z2 + c(j - 1);
    }
    return even + z * odd;
}

// The NPV at x times a positive factor, so only its sign and its zero matter: at x >= 0 the sum
// itself in v = 1/(1+x) <= 1, below zero the sum times (1+x)^N in 1+x < 1. Neither form can
// overflow for a finite flow.
class ScaledValue {
public:
    ScaledValue(const DArray& flow, int32_t years) : flow_(flow), years_(years) {}

    long double At(long double x) const { return Sum(x, [this](int32_t year) { return flow_[year]; }); }

    // The same sum of the terms' magnitudes: the scale of the sum's rounding at x.
    long double ScaleAt(long double x) const
    {
        return Sum(x, [this](int32_t year) { return std::fabs(flow_[year]); });
    }

private:
    template <typename Year>
    long double Sum(long double x, Year flow) const
    {
        if (x >= 0) {
            const long double v = 1 / (1 + x);
            return v * Polynomial([&](int32_t j) { return flow(j + 1); }, years_, v);
        }
        return Polynomial([&](int32_t j) { return flow(years_ - j); }, years_, 1 + x);
    }

    const DArray& flow_;
    int32_t years_;
};

int Sign(long double value) { return (value > 0) - (value < 0); }

// The root in [a, b] where fa and fb differ in sign. Both ends lie on the same side of zero, so
// one form of the scaled value serves throughout.
long double Narrow(const ScaledValue& npv, long double a, long double b, long double fa, long double fb)
{
    // A value below this is zero but for rounding: x is then the root to well within a double's
    // last place.
    const long double negligible = 1e-17L * std::fmax(npv.ScaleAt(a), npv.ScaleAt(b));
    return IllinoisRoot([&npv](long double x) { return npv.At(x); },
                        [negligible](long double fx) { return std::fabs(fx) <= negligible; }, a, b, fa, fb, 1e-30L,
                        200);
}

// The grid's points on one side of zero, nearest first, ending at the range's bound.
std::vector<long double> Grid(int direction)
{
    std::vector<long double> points;
    const long double bound = direction > 0 ? std::log(1 + kHighest) : -std::log(1 + kLowest);
    long double step = 0.02L;
    for (long double u = step; ; u += step, step *= 1.15L) {
        if (u >= bound) {
            points.push_back(direction > 0 ? kHighest : kLowest);
            break;
        }
        points.push_back(std::expm1(direction * u));
    }
    return points;
}

}  // namespace

long double FinanceRateOfReturn(const DArray& flow, int32_t years)
{
    bool positive = false;
    bool negative = false;
    for (int32_t year = 1; year <= years; ++year) {
        positive = positive || flow[year] > 0;
        negative = negative || flow[year] < 0;
    }
    if (!positive || !negative) return kNone;

    static const std::vector<long double> up = Grid(1);
    static const std::vector<long double> down = Grid(-1);
    const ScaledValue npv(flow, years);
    const long double atZero = npv.At(0);
    if (atZero == 0) return 0;
    long double found = kNone;
    // One side of zero walked outwards cell by cell; it stops at its first change of sign, or
    // once its cells lie farther from zero than a root already found.
    struct Side {
        const std::vector<long double>& points;
        long double value;
        std::size_t next = 0;
        long double last = 0;
        bool done = false;
    };
    // Both forms of the scaled value are the plain sum at zero, so both sides start from it.
    Side sides[] = {{down, atZero}, {up, atZero}};
    const auto step = [&](Side& side) {
        if (side.done) return;
        if (side.next == side.points.size() || (!std::isnan(found) && std::fabs(side.last) >= std::fabs(found))) {
            side.done = true;
            return;
        }
        const long double x = side.points[side.next++];
        const long double fx = npv.At(x);
        long double root = kNone;
        if (fx == 0)
            root = x > kLowest ? x : kNone;  // the range is open at its lower end
        else if (Sign(fx) != Sign(side.value))
            root = x < side.last ? Narrow(npv, x, side.last, fx, side.value) : Narrow(npv, side.last, x, side.value, fx);
        if (!std::isnan(root)) {
            if (std::isnan(found) || std::fabs(root) < std::fabs(found)) found = root;
            side.done = true;
        }
        side.last = x;
        side.value = fx;
    };
    // Negative rates first at each step: 1 - e^-u lies nearer zero than e^u - 1.
    while (!sides[0].done || !sides[1].done)
        for (Side& side : sides) step(side);
    return found;
}

}  // namespace ventaro
