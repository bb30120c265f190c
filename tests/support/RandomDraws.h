#pragma once
// Seeded draws for tables of random cases, the same on every machine for a seed.
#include <cmath>
#include <cstdint>
#include <random>

namespace ventaro::test {

class RandomDraws {
public:
    explicit RandomDraws(uint64_t seed) : random_(seed) {}

protected:
    double Uniform(double low, double high)
    {
        return std::uniform_real_distribution<double>(low, high)(random_);
    }
    int32_t Index(int32_t size) { return std::uniform_int_distribution<int32_t>(0, size - 1)(random_); }
    long double Sign() { return Index(2) == 0 ? -1.0L : 1.0L; }
    static long double Power(double exponent) { return std::pow(10.0L, static_cast<long double>(exponent)); }

private:
    std::mt19937_64 random_;
};

}  // namespace ventaro::test
