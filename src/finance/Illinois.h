#pragma once
// The root of a continuous function between two ends where its values differ in sign, by the
// Illinois variant of the false position in 80 bits: a secant step (a halving where the secant
// leaves the interval), the kept end's value halved when the same end is kept twice. It returns
// the point whose value `vanishes` (zero but for rounding, as the caller knows its scale); else,
// once the ends are a few units in the last place apart or closer than `tiny`, or after `steps`
// steps, the end of the smaller value. Shared by the finance view's rates of return and its
// break-even price. No Qt.
#include <cmath>
#include <limits>

namespace ventaro {

template <typename Function, typename Vanishes>
long double IllinoisRoot(Function f, Vanishes vanishes, long double a, long double b, long double fa, long double fb,
                         long double tiny, int steps)
{
    const auto sign = [](long double value) { return (value > 0) - (value < 0); };
    const auto narrowed = [tiny](long double low, long double high) {
        return std::fabs(high - low) <=
                   4 * std::numeric_limits<long double>::epsilon() * std::fmax(std::fabs(low), std::fabs(high)) ||
               std::fabs(high - low) < tiny;
    };
    int side = 0;
    for (int step = 0; step < steps && !narrowed(a, b); ++step) {
        long double x = (a * fb - b * fa) / (fb - fa);
        if (!(x > a && x < b)) x = a + (b - a) / 2;
        const long double fx = f(x);
        if (vanishes(fx)) return x;
        if (sign(fx) == sign(fb)) {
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

}  // namespace ventaro
