/*
 * Reads decimal texts and works out evenly spaced or scaled values from them in whole-number
 * arithmetic, so 0.1 stays 0.1 and picks up no binary rounding. Parse turns a text into a mantissa
 * and a power of ten, the public functions calculate on the mantissas, and Text writes the result
 * back in its shortest form. Only a division that does not end is rounded, in Quotient.
 */
#include "DecimalSteps.h"

#include <cctype>
#include <stdexcept>

namespace ventaro {
namespace {

// Wide enough for an 18-digit end at a common scale of 30 places, times 499 steps.
__extension__ using Wide = __int128;

constexpr int kMaxSignificant = 18;
constexpr int kMaxScale = 30;
constexpr int kRoundedDigits = 15;

// mantissa * 10^-scale, scale >= 0.
struct Decimal {
    Wide mantissa = 0;
    int scale = 0;
};

// An exponent of 0 gives 1. Wide holds powers up to 10^38.
Wide PowerOfTen(int exponent)
{
    Wide power = 1;
    for (int i = 0; i < exponent; ++i) power *= 10;
    return power;
}

// The sign does not count, and 0 has one digit.
int DigitCount(Wide value)
{
    if (value < 0) value = -value;
    int digits = 1;
    while (value >= 10) {
        value /= 10;
        ++digits;
    }
    return digits;
}

// The number `text` says, or nullopt with `problem` (when given) saying what is wrong with it.
std::optional<Decimal> Parse(const std::string& text, std::string* problem = nullptr)
{
    const auto refuse = [problem](const char* why) {
        if (problem) *problem = why;
        return std::nullopt;
    };
    constexpr const char* kNoNumber = "is not a number";
    constexpr const char* kTooLarge = "is too large for a sweep's steps, which stay below 1e30";
    constexpr const char* kTooFine = "has more decimal places than a sweep's steps hold (30)";
    std::size_t i = 0;
    const std::size_t end = text.size();
    while (i < end && text[i] == ' ') ++i;
    bool negative = false;
    if (i < end && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
    Decimal number;
    int digits = 0;
    int significant = 0;
    bool point = false;
    for (; i < end; ++i) {
        const char c = text[i];
        if (c == '.' && !point) {
            point = true;
            continue;
        }
        if (!std::isdigit(static_cast<unsigned char>(c))) break;
        ++digits;
        // Leading zeros do not count: 0.0012 has two significant digits and gives mantissa 12 at
        // scale 4.
        if (number.mantissa != 0 || c != '0') ++significant;
        if (significant > kMaxSignificant) return refuse("has more than 18 significant digits");
        number.mantissa = number.mantissa * 10 + (c - '0');
        if (point) ++number.scale;
    }
    if (digits == 0) return refuse(kNoNumber);
    int exponent = 0;
    if (i < end && (text[i] == 'e' || text[i] == 'E')) {
        ++i;
        bool negativeExponent = false;
        if (i < end && (text[i] == '+' || text[i] == '-')) negativeExponent = text[i++] == '-';
        const std::size_t first = i;
        for (; i < end && std::isdigit(static_cast<unsigned char>(text[i])); ++i) {
            exponent = exponent * 10 + (text[i] - '0');
            // Stops before the exponent can overflow an int. The rest is still read, so that
            // 1e999x is refused as no number, 1e999 as too large and 1e-999 as too fine.
            if (exponent > 2 * kMaxScale) {
                for (++i; i < end && std::isdigit(static_cast<unsigned char>(text[i])); ++i) {
                }
                while (i < end && text[i] == ' ') ++i;
                if (i != end) return refuse(kNoNumber);
                return refuse(negativeExponent ? kTooFine : kTooLarge);
            }
        }
        if (i == first) return refuse(kNoNumber);
        if (negativeExponent) exponent = -exponent;
    }
    while (i < end && text[i] == ' ') ++i;
    if (i != end) return refuse(kNoNumber);
    // For 1.5e3 the mantissa 15 at scale 1 goes to scale -2, and the step below makes it 1500 at
    // scale 0.
    number.scale -= exponent;
    if (number.scale < 0) {
        // Tested before multiplying, on the digits the product would have: 5e29 gives 1 + 29 = 30
        // and passes, 5e30 gives 31.
        if (DigitCount(number.mantissa) - number.scale > kMaxScale) return refuse(kTooLarge);
        number.mantissa *= PowerOfTen(-number.scale);
        number.scale = 0;
    }
    if (number.scale > kMaxScale) return refuse(kTooFine);
    if (negative) number.mantissa = -number.mantissa;
    return number;
}

std::string Text(Wide mantissa, int scale)
{
    // Trailing zeros of the fraction go, so the text is the shortest that says the value.
    while (scale > 0 && mantissa % 10 == 0) {
        mantissa /= 10;
        --scale;
    }
    // The remainder of a negative number is negative in C++, so the digits are taken from the
    // magnitude.
    const bool negative = mantissa < 0;
    if (negative) mantissa = -mantissa;
    std::string digits;
    do {
        digits.insert(digits.begin(), static_cast<char>('0' + static_cast<int>(mantissa % 10)));
        mantissa /= 10;
    } while (mantissa != 0);
    if (scale > 0) {
        // Zeros in front make room for the point and one digit before it: 5 at scale 3 becomes
        // 0005, then 0.005.
        if (static_cast<int>(digits.size()) <= scale)
            digits.insert(0, static_cast<std::size_t>(scale) + 1 - digits.size(), '0');
        digits.insert(digits.size() - static_cast<std::size_t>(scale), 1, '.');
    }
    return negative ? '-' + digits : digits;
}

Decimal Required(const std::string& text)
{
    const std::optional<Decimal> number = Parse(text);
    if (!number) throw std::invalid_argument("'" + text + "' is not a decimal number");
    return *number;
}

// numerator / divisor (divisor > 0) at `scale`: exact when it ends, else to kRoundedDigits
// significant digits, the last rounded half to even.
std::string Quotient(Wide numerator, Wide divisor, int scale)
{
    // Each turn adds one decimal place. 2 / 3 stops at 666666666666666 with scale 15, and the
    // rounding below makes it 0.666666666666667. The limit on scale ends the loop for very small
    // quotients.
    while (numerator % divisor != 0 && DigitCount(numerator / divisor) < kRoundedDigits &&
           scale < 2 * kMaxScale) {
        numerator *= 10;
        ++scale;
    }
    Wide quotient = numerator / divisor;
    const Wide remainder = numerator % divisor;
    const Wide twice = 2 * (remainder < 0 ? -remainder : remainder);
    // Division cuts towards zero, so rounding moves away from it, in the direction of the
    // numerator's sign.
    if (twice > divisor || (twice == divisor && quotient % 2 != 0)) quotient += numerator < 0 ? -1 : 1;
    return Text(quotient, scale);
}

}  // namespace

bool IsDecimalText(const std::string& text) { return Parse(text).has_value(); }

// Empty when the text is a number; otherwise words that continue a sentence begun with the text.
std::string DecimalTextProblem(const std::string& text)
{
    std::string problem;
    Parse(text, &problem);
    return problem;
}

std::vector<std::string> DecimalStepTexts(const std::string& from, const std::string& to, int steps)
{
    if (steps < 2) throw std::invalid_argument("a range needs two steps or more");
    Decimal first = Required(from);
    Decimal last = Required(to);
    const int scale = std::max(first.scale, last.scale);
    first.mantissa *= PowerOfTen(scale - first.scale);
    last.mantissa *= PowerOfTen(scale - last.scale);
    // Each value is worked out from both ends, not from the one before, so no error adds up and
    // the last equals the given end. From 0.1 to 0.5 in 5 steps, the second is (1 * 4 + 4 * 1) / 4
    // = 2 at scale 1, or 0.2. A falling range works the same way.
    const Wide intervals = steps - 1;
    std::vector<std::string> texts;
    texts.reserve(static_cast<std::size_t>(steps));
    for (int i = 0; i < steps; ++i)
        texts.push_back(Quotient(first.mantissa * intervals + (last.mantissa - first.mantissa) * i, intervals, scale));
    return texts;
}

// The numerator counts tenths, since one more decimal place divides by ten: 2.5 with 9 gives 225
// at scale 2, or 2.25.
std::optional<std::string> ScaledDecimalText(const std::string& text, int numerator)
{
    const std::optional<Decimal> number = Parse(text);
    if (!number) return std::nullopt;
    return Text(number->mantissa * numerator, number->scale + 1);
}

// Judges the form, not the value, and relies on texts as Text writes them, with no exponent and no
// trailing zeros: 5.0 does not count as whole.
bool IsWholeDecimalText(const std::string& text) { return text.find('.') == std::string::npos; }

}  // namespace ventaro
