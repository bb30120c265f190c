// The rate of return whose midpoints' signs are bounded, against the same search reading every
// sign off the 80-bit sum: the same rate bit for bit, or the same error, on random flows; and the
// bounded sign against the sum's own at rates crowding a root, where the bound has to give way.
// VENTARO_RATE_FLOWS sets how many flows (1000000 for the full proof).
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <random>
#include <string>

#include "CalcError.h"
#include "CashFlowMath.h"
#include "ExactOutcome.h"
#include "RandomDraws.h"
#include "DiscountedSums.h"
#include "ExactMidpointRate.h"

namespace ventaro {
namespace {

int FlowCount()
{
    if (const char* count = std::getenv("VENTARO_RATE_FLOWS")) return std::atoi(count);
#ifdef NDEBUG
    return 10000;
#else
    return 1000;  // unoptimised (sanitizer) builds
#endif
}

using test::Outcome;

class Flows : test::RandomDraws {
public:
    using RandomDraws::RandomDraws;

    struct Flow {
        std::string shape;
        DArray years;
    };

    Flow Next()
    {
        switch (Index(7)) {
            case 0:
                return {"project", Project(Index(4) == 0 ? 2 + Index(80) : 36)};
            case 1:  // the NPV vanishes at one of the bisection's own midpoints
                return {"root at a midpoint",
                        RootAt(Midpoint(), Project(Index(3) == 0 ? 2 + Index(40) : 36))};
            case 2:
                return {"root anywhere", RootAt(Uniform(-0.7, 3), Project(2 + Index(60)))};
            case 3: {
                DArray years(static_cast<std::size_t>(2 + Index(200)), 0.0L);
                for (std::size_t y = 1; y < years.size(); ++y) years[y] = Sign() * Power(Uniform(-5, 5));
                return {"scattered", years};
            }
            case 4:
                return {"long", Project(Index(8) == 0 ? 100 + Index(3000) : 37 + Index(60))};
            case 5:
                return {"project", Project(36)};
            default: {  // at the ends of the double range: subnormal quotients, overflowing sums
                const double exponent = Index(2) == 0 ? Uniform(-322, -300) : Uniform(290, 306);
                DArray years = Project(2 + Index(50));
                for (long double& year : years) year *= Power(exponent);
                return {"extreme", years};
            }
        }
    }

    // Rates around `rate`: a few units in its last place, then ever wider.
    std::vector<double> Around(double rate)
    {
        std::vector<double> rates{rate};
        double below = rate;
        double above = rate;
        for (int i = 0; i < 4; ++i) rates.push_back(below = std::nextafter(below, -2.0));
        for (int i = 0; i < 4; ++i) rates.push_back(above = std::nextafter(above, 2.0));
        for (double width = 1e-15; width < 0.1; width *= 1000) rates.push_back(rate + Uniform(-width, width));
        return rates;
    }

private:
    // Investment first, then returns that now and then dip below zero.
    DArray Project(int32_t count)
    {
        const long double scale = Power(Uniform(-3, 3));
        const int32_t investing = 1 + Index(std::min(8, count));
        DArray years(static_cast<std::size_t>(count) + 1, 0.0L);
        for (int32_t year = 1; year <= count; ++year)
            years[year] = scale * (year <= investing ? -Uniform(10, 300)
                                   : Index(8) == 0   ? -Uniform(0, 20)
                                                     : Uniform(0, 40));
        return years;
    }

    // The last year chosen so that the NPV at `rate`, in 80 bits, is as near zero as they give.
    static DArray RootAt(double rate, DArray years)
    {
        const std::size_t last = years.size() - 1;
        long double future = 0;
        for (std::size_t y = 1; y < last; ++y)
            future += years[y] * std::pow(1.0L + rate, static_cast<long double>(last - y));
        years[last] = -future;
        return years;
    }

    // A midpoint of the bisection from 0.01 and 0.35, after a random number of halvings.
    double Midpoint()
    {
        double estimate = 0.01;
        double step = 0.34;
        double mid = estimate;
        for (int halvings = 1 + Index(17); halvings > 0; --halvings) {
            step *= 0.5;
            mid = estimate + step;
            if (Index(2) == 0) estimate = mid;
        }
        return mid;
    }
};

TEST(BoundedRate, SameRateAsTheExactSignsOnRandomFlows)
{
    Flows flows(20270101);
    for (int i = 0, count = FlowCount(); i < count; ++i) {
        Flows::Flow flow = flows.Next();
        const auto years = static_cast<int32_t>(flow.years.size()) - 1;
        DArray exact = flow.years;
        const std::string expected = Outcome([&] { return test::ExactMidpointRate(exact, years); });
        ASSERT_EQ(Outcome([&] { return InternalRateOfReturn(flow.years, years); }), expected)
            << "flow " << i << ", " << flow.shape << ", " << years << " years";
    }
}

// Where the NPV is nearly zero the double sum cannot tell its sign, and the exact sum must.
TEST(BoundedRate, SignNearTheRootIsTheExactSumsSign)
{
    Flows flows(20270102);
    for (int i = 0, count = FlowCount() / 10; i < count; ++i) {
        Flows::Flow flow = flows.Next();
        const auto years = static_cast<int32_t>(flow.years.size()) - 1;
        double rate = NAN;
        try {
            rate = test::ExactMidpointRate(flow.years, years);
        } catch (const CalcError&) {
        }
        if (std::isnan(rate)) continue;
        const DiscountedSums sums(flow.years, years);
        for (const double near : flows.Around(rate))
            ASSERT_EQ(Outcome([&] { return sums.SignAt(near); }),
                      Outcome([&] { return test::ExactSign(sums, near); }))
                << "flow " << i << ", " << flow.shape << ", " << years << " years, rate " << near;
    }
}

}  // namespace
}  // namespace ventaro
