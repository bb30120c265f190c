#include "RateOfReturn.h"

#include <cmath>
#include <limits>
#include <vector>

namespace ventaro {
namespace {

constexpr long double kNone = std::numeric_limits<long double>::quiet_NaN();
constexpr long double kLowest = -0.99L;
constexpr long double kHighest = 100;

// The NPV at x times a positive factor, so only its sign and its zero matter: at x >= 0 the sum
// itself by Horner in v = 1/(1+x) <= 1, below zero the sum times (1+x)^N by Horner in 1+x < 1.
// Neither form can overflow for a finite flow.
class ScaledValue {
public:
    ScaledValue(const DArray& flow, int32_t years) : flow_(flow), years_(years) {}

    long double At(long double x) const
    {
        long double sum = 0;
        if (x >= 0) {
            const long double v = 1 / (1 + x);
            for (int32_t year = years_; year >= 1; --year) sum = (sum + flow_[year]) * v;
        } else {
            const long double w = 1 + x;
            for (int32_t year = 1; year <= years_; ++year) sum = sum * w + flow_[year];
        }
        return sum;
    }

private:
    const DArray& flow_;
    int32_t years_;
};

int Sign(long double value) { return (value > 0) - (value < 0); }

// The root in [a, b] where fa and fb differ in sign (Illinois variant of the false position).
// Both ends lie on the same side of zero, so one form of the scaled value serves throughout.
long double Narrow(const ScaledValue& npv, long double a, long double b, long double fa, long double fb)
{
    int side = 0;
    for (int step = 0; step < 200; ++step) {
        if (std::fabs(b - a) <= 4 * std::numeric_limits<long double>::epsilon() * std::fmax(std::fabs(a), std::fabs(b)) ||
            std::fabs(b - a) < 1e-30L)
            break;
        long double x = (a * fb - b * fa) / (fb - fa);
        if (!(x > a && x < b)) x = a + (b - a) / 2;  // the secant left the cell: halve it
        const long double fx = npv.At(x);
        if (fx == 0) return x;
        if (Sign(fx) == Sign(fb)) {
            b = x;
            fb = fx;
            if (side == 1) fa /= 2;
            side = 1;
        } else {
            a = x;
            fa = fx;
            if (side == -1) fb /= 2;
            side = -1;
        }
    }
    return std::fabs(fa) < std::fabs(fb) ? a : b;
}

// The grid's points on one side of zero, nearest first, ending at the range's bound.
std::vector<long double> Grid(int direction)
{
    std::vector<long double> points;
    const long double bound = direction > 0 ? std::log(1 + kHighest) : -std::log(1 + kLowest);
    long double step = 0.01L;
    for (long double u = step; ; u += step, step *= 1.1L) {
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
            root = x;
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
