#include "FinanceBreakEven.h"

#include <cmath>
#include <limits>
#include <vector>

#include "Illinois.h"

namespace ventaro {
namespace {

constexpr long double kNone = std::numeric_limits<long double>::quiet_NaN();

int Sign(long double value) { return (value > 0) - (value < 0); }

class EquityValue {
public:
    EquityValue(const FinanceMoney& money, const FinanceInputs& inputs, const DArray& factors)
        : money_(money), inputs_(inputs), factors_(factors)
    {
    }

    long double At(long double price) { return EquityValueAt(money_, inputs_, price, factors_, buffers_, scale_); }

    long double Of(const std::vector<ProFormaYear>& rows)
    {
        scale_ = 0;
        long double sum = 0;
        for (const ProFormaYear& row : rows) {
            const long double term = row.equityFlowMUSD * factors_[static_cast<std::size_t>(row.year)];
            sum += term;
            scale_ += std::fabs(term);
        }
        return sum;
    }

    // Whether `value`, the last NPV, is zero but for the rounding of its terms' sum.
    bool Vanishes(long double value) const { return std::fabs(value) <= 1e-16L * scale_; }

private:
    const FinanceMoney& money_;
    const FinanceInputs& inputs_;
    const DArray& factors_;
    ProFormaBuffers buffers_;
    long double scale_ = 0;  // the sum of the last NPV's terms' magnitudes
};

}  // namespace

long double FinanceBreakEvenPrice(const FinanceMoney& money, const FinanceInputs& inputs, const DArray& factors,
                                  long double startPrice, const std::vector<ProFormaYear>& startRows)
{
    long double energy = 0;
    for (int32_t year = 1; year <= money.years; ++year) energy += money.energyKWh[year];
    if (energy == 0 || !std::isfinite(startPrice)) return kNone;

    EquityValue npv(money, inputs, factors);
    long double a = startPrice;
    long double fa = npv.Of(startRows);
    if (fa == 0) return a;
    long double b = a + std::fmax(std::fabs(a) / 8, 0.01L);
    long double fb = npv.At(b);
    // Bracket: the NPV rises with the price, so step up from a loss and down from a gain, a
    // little past where the secant of the last two prices meets zero and at least twice as far as
    // the step before.
    long double stride = b - a;
    for (int pass = 0; Sign(fa) == Sign(fb); ++pass) {
        const long double slope = (fb - fa) / (b - a);
        const long double reach = slope > 0 && std::isfinite(slope) ? std::fabs(fb / slope) * 1.0625L : 0;
        stride = std::fmax(2 * stride, reach);
        if (pass == 200 || !std::isfinite(stride)) return kNone;
        a = b;
        fa = fb;
        b = a + (fb < 0 ? stride : -stride);
        fb = npv.At(b);
    }
    if (fb == 0) return b;
    if (a > b) {
        std::swap(a, b);
        std::swap(fa, fb);
    }
    // On the root's linear piece the secant lands on it: its NPV is then rounding alone.
    return IllinoisRoot([&npv](long double x) { return npv.At(x); },
                        [&npv](long double fx) { return fx == 0 || npv.Vanishes(fx); }, a, b, fa, fb, 1e-300L, 400);
}

}  // namespace ventaro
