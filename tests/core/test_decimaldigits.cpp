// The 18 digits against the C library's correctly rounded conversion, on values across and beside
// the range the exact integer route takes, ties and carries included.
#include "DecimalDigits.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <random>
#include <string>
#include <vector>

namespace ventaro {
namespace {

// "d.ddddddddddddddddde±X" read back as 18 digits and the exponent of 0.d1d2...
std::string Reference(long double magnitude)
{
    char text[64];
    std::snprintf(text, sizeof text, "%.17Le", magnitude);
    const std::string s(text);
    const size_t e = s.find('e');
    return s.substr(0, 1) + s.substr(2, e - 2) + " e" + std::to_string(std::stoi(s.substr(e + 1)) + 1);
}

std::string Digits(long double magnitude)
{
    const Decimal decimal = EighteenDigits(magnitude);
    return decimal.digits + " e" + std::to_string(decimal.exponent);
}

std::vector<long double> Corpus()
{
    std::vector<long double> values;
    // Powers of ten and their neighbours, where the count of digits changes.
    for (int power = -4; power <= 20; ++power) {
        const long double ten = std::pow(10.0L, power);
        values.insert(values.end(), {ten, std::nextafter(ten, 0.0L), std::nextafter(ten, 1e30L)});
    }
    // Exact ties at the 18th digit, and ones whose rounding carries into a new digit.
    values.insert(values.end(),
                  {123456789012345678.5L, 123456789012345677.5L, 12345678901234567.25L, 12345678901234567.75L,
                   999999999999999999.5L, 99999999999999999.95L, 0.125L, 2.0005L, 24.78823182L});
    std::mt19937_64 random(1222);
    std::uniform_int_distribution<int> exponent(-10, 64);
    for (int i = 0; i < 200000; ++i) {
        // A random 64-bit mantissa, or one with only a few bits set, which makes ties likely.
        uint64_t mantissa = random() | (1ULL << 63);
        if (i % 4 == 0) mantissa &= ~0ULL << (40 + i % 24);
        values.push_back(std::ldexp(static_cast<long double>(mantissa), exponent(random) - 64));
    }
    return values;
}

TEST(EighteenDigits, MatchTheCorrectlyRoundedConversion)
{
    int mismatches = 0;
    for (const long double value : Corpus()) {
        if (Digits(value) != Reference(value) && ++mismatches <= 5)
            ADD_FAILURE() << std::hexfloat << value << ": " << Digits(value) << " instead of "
                          << Reference(value);
    }
    EXPECT_EQ(mismatches, 0);
}

}  // namespace
}  // namespace ventaro
