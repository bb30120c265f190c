#include "DecimalDigits.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <string_view>

namespace ventaro {
namespace {

__extension__ typedef unsigned __int128 Wide;

constexpr uint64_t kLowest18 = 100000000000000000ULL;  // 10^17, the smallest 18-digit number
constexpr uint64_t kPowersOfTen[] = {1ULL,
                                     10ULL,
                                     100ULL,
                                     1000ULL,
                                     10000ULL,
                                     100000ULL,
                                     1000000ULL,
                                     10000000ULL,
                                     100000000ULL,
                                     1000000000ULL,
                                     10000000000ULL,
                                     100000000000ULL,
                                     1000000000000ULL,
                                     10000000000000ULL,
                                     100000000000000ULL,
                                     1000000000000000ULL,
                                     10000000000000000ULL,
                                     100000000000000000ULL,
                                     1000000000000000000ULL,
                                     10000000000000000000ULL};

// The general conversion, for magnitudes the exact integer route below does not reach.
Decimal ConvertedDigits(long double magnitude)
{
    char buffer[64];
    const auto result =
        std::to_chars(buffer, buffer + sizeof buffer, magnitude, std::chars_format::scientific, 17);
    // The text reads "d.ddddddddddddddddde+XX".
    const std::string_view text(buffer, static_cast<size_t>(result.ptr - buffer));
    const size_t e = text.find('e');
    Decimal decimal;
    decimal.digits.assign(1, text[0]);
    decimal.digits.append(text.substr(2, e - 2));
    int power = 0;
    std::from_chars(text.data() + e + 2, text.data() + text.size(), power);
    decimal.exponent = (text[e + 1] == '-' ? -power : power) + 1;
    return decimal;
}

// magnitude * 10^places rounded to a whole number, ties to even, computed exactly: the magnitude
// is mantissa * 2^-shift with a 64-bit mantissa, so the product fits 128 bits for up to 19 places.
uint64_t ScaledAndRounded(uint64_t mantissa, int shift, int places)
{
    const Wide product = static_cast<Wide>(mantissa) * kPowersOfTen[places];
    const Wide whole = product >> shift;
    const Wide rest = product - (whole << shift);
    const Wide half = static_cast<Wide>(1) << (shift - 1);
    const bool up = rest > half || (rest == half && (whole & 1) != 0);
    return static_cast<uint64_t>(whole + (up ? 1 : 0));
}

}  // namespace

Decimal EighteenDigits(long double magnitude)
{
    // From 0.01 to below 10^18 the 18 digits are magnitude * 10^(17 - k) rounded, k being the
    // power of ten of the first digit: 0 to 19 places, which the exact route covers.
    if (!(magnitude >= 0.01L && magnitude < 1e18L)) return ConvertedDigits(magnitude);
    int binaryExponent = 0;
    const long double fraction = std::frexp(magnitude, &binaryExponent);  // in [0.5, 1)
    const auto mantissa = static_cast<uint64_t>(std::ldexp(fraction, 64));
    const int shift = 64 - binaryExponent;  // 4 to 71
    // A first guess of k from the binary exponent, then corrected by the count of digits.
    int k = static_cast<int>(std::floor((binaryExponent - 1) * 0.30102999566398120));
    for (;;) {
        const int places = 17 - k;
        if (places < 0 || places > 19) return ConvertedDigits(magnitude);
        const uint64_t digits = ScaledAndRounded(mantissa, shift, places);
        if (digits < kLowest18) {
            --k;
        } else if (digits >= 10 * kLowest18) {
            ++k;  // also when rounding carried into a 19th digit: 10^18 is 10^17 one place on
        } else {
            return Decimal{std::to_string(digits), k + 1};
        }
    }
}

}  // namespace ventaro
