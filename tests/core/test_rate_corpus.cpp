// The fast rate of return against the plain one on a seeded corpus of flows: the same rate bit for
// bit, or the same error, for every flow and for the NPV at rates from below -100 % to far above.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <random>
#include <string>

#include "CalcError.h"
#include "CashFlowMath.h"
#include "ExactOutcome.h"
#include "RandomDraws.h"
#include "PlainRateOfReturn.h"

namespace ventaro {
namespace {

// Fewer flows in unoptimised (sanitizer) builds, so the run stays within seconds there too.
#ifdef NDEBUG
constexpr int kFlows = 600;
#else
constexpr int kFlows = 200;
#endif

constexpr int32_t kLongestFlow = 20000;

using test::Outcome;

class Corpus : test::RandomDraws {
public:
    using RandomDraws::RandomDraws;

    struct Flow {
        std::string shape;
        DArray years;  // may be shorter than count + 1: the missing years read as zero
        int32_t count;
    };

    Flow Next()
    {
        const auto count =
            static_cast<int32_t>(std::exp(Uniform(0, std::log(static_cast<double>(kLongestFlow)))));
        const long double scale = Power(Uniform(-300, 300));
        Flow flow{"", DArray(static_cast<std::size_t>(count) + 1, 0.0L), count};
        switch (Index(8)) {
            case 0: {  // investment, then returns that now and then dip
                flow.shape = "project";
                const int32_t investing = 1 + Index(8);
                for (int32_t year = 1; year <= count; ++year)
                    flow.years[year] = scale * Power(Uniform(-1, 1)) *
                                       (year <= investing ? -3
                                        : Index(6) == 0   ? -0.2L
                                                          : 1);
                break;
            }
            case 1:  // any sign, magnitudes over the whole range
                flow.shape = "scattered";
                for (int32_t year = 1; year <= count; ++year)
                    flow.years[year] = Sign() * Power(Uniform(-300, 300));
                break;
            case 2:  // never pays back, or never costs: the ends widen
                flow.shape = "one sign";
                {
                    const long double sign = Sign();
                    for (int32_t year = 1; year <= count; ++year)
                        flow.years[year] = sign * scale * Power(Uniform(-2, 2));
                }
                break;
            case 3:  // a project whose one big year comes late, after the sums have settled
                flow.shape = "late year";
                flow.years[1] = -scale;
                for (int32_t year = 2; year <= count; ++year)
                    flow.years[year] = scale * Power(Uniform(-20, -10));
                flow.years[1 + Index(count)] += Sign() * scale * Power(Uniform(0, 200));
                break;
            case 4:  // mostly zero years
                flow.shape = "sparse";
                for (int i = 0; i < 3; ++i) flow.years[1 + Index(count)] = Sign() * scale;
                break;
            case 5:  // near the top of the double range: sums and quotients overflow
                flow.shape = "huge";
                for (int32_t year = 1; year <= count; ++year)
                    flow.years[year] = (year == 1 ? -1 : Sign()) * Power(Uniform(300, 308.2));
                break;
            case 6:  // one year beyond the double range, or not a number, somewhere
                flow.shape = "one bad year";
                for (int32_t year = 1; year <= count; ++year)
                    flow.years[year] = (year == 1 ? -scale : scale) * Power(Uniform(-1, 1));
                flow.years[1 + Index(count)] =
                    Index(2) == 0 ? 1e400L : std::numeric_limits<long double>::quiet_NaN();
                break;
            default:  // vanishing values and subnormal sums
                flow.shape = "tiny";
                for (int32_t year = 1; year <= count; ++year)
                    flow.years[year] = (year == 1 ? -1 : 1) * Power(Uniform(-330, -300));
                break;
        }
        if (Index(10) == 0) flow.years.resize(static_cast<std::size_t>(count) / 2 + 1);
        return flow;
    }

    // Rates for the NPV: ordinary ones, the faulting ends, ones whose growth rounds to 1, huge ones.
    double Rate()
    {
        switch (Index(6)) {
            case 0:
                return -1;
            case 1:
                return -1 - Power(Uniform(-3, 2));
            case 2:
                return Sign() * Power(Uniform(-25, -15));
            case 3:
                return Power(Uniform(0, 12));
            default:
                return Uniform(-0.999, 1.5);
        }
    }
};

TEST(RateCorpus, FastEqualsPlain)
{
    Corpus corpus(20261222);
    for (int i = 0; i < kFlows; ++i) {
        const Corpus::Flow flow = corpus.Next();
        SCOPED_TRACE("flow " + std::to_string(i) + ", " + flow.shape + ", " + std::to_string(flow.count) +
                     " years");
        DArray fast = flow.years;
        DArray plain = flow.years;
        ASSERT_EQ(Outcome([&] { return InternalRateOfReturn(fast, flow.count); }),
                  Outcome([&] { return plain::InternalRateOfReturn(plain, flow.count); }));
        for (int r = 0; r < 3; ++r) {
            const double rate = corpus.Rate();
            SCOPED_TRACE("rate " + std::to_string(rate));
            ASSERT_EQ(Outcome([&] { return NetPresentValue(fast, flow.count, rate); }),
                      Outcome([&] { return plain::NetPresentValue(plain, flow.count, rate); }));
        }
    }
}

}  // namespace
}  // namespace ventaro
