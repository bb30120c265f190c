#include "numtext.h"

#include <locale.h>
#include <stdlib.h>

#include <algorithm>
#include <cmath>

#include "CalcError.h"
#include "DecimalDigits.h"
#include "ErrorMessage.h"

namespace ventaro {

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// -1 when c is no digit of that base.
int DigitValue(char c, int base)
{
    if (IsDigit(c)) return c - '0';
    if (base == 16 && c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (base == 16 && c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// strtold alone would follow the user's locale, which QApplication installs.
locale_t CLocale()
{
    static const locale_t locale = newlocale(LC_ALL_MASK, "C", locale_t{});
    if (locale == locale_t{}) throw CalcError(msg::kOutOfMemory);
    return locale;
}

// Keeps the first `count` digits (none when count <= 0); a next digit of 5 or more rounds the
// kept ones up, half away from zero. Trailing zeros are dropped, so no digits means zero.
void CutDigits(Decimal& decimal, int count)
{
    std::string& digits = decimal.digits;
    if (count < static_cast<int>(digits.size())) {
        const bool roundUp = count >= 0 && digits[static_cast<size_t>(count)] >= '5';
        digits.resize(static_cast<size_t>(std::max(count, 0)));
        if (roundUp) {
            int i = count - 1;
            for (; i >= 0 && digits[static_cast<size_t>(i)] == '9'; --i) digits[static_cast<size_t>(i)] = '0';
            if (i >= 0) {
                ++digits[static_cast<size_t>(i)];
            } else {
                digits.insert(0, 1, '1');
                ++decimal.exponent;
            }
        }
    }
    // Also when nothing was cut: 18 digits of a large whole number end in zeros, which would
    // otherwise read as a decimal "0".
    const size_t last = digits.find_last_not_of('0');
    digits.resize(last == std::string::npos ? 0 : last + 1);
}

// The whole-number digits of a rounded decimal, filled up with zeros; empty below 1.
std::string IntegerDigits(const Decimal& decimal)
{
    if (decimal.exponent <= 0) return {};
    std::string digits = decimal.digits.substr(0, static_cast<size_t>(decimal.exponent));
    digits.resize(static_cast<size_t>(decimal.exponent), '0');
    return digits;
}

// The digits after the point, with the zeros between the point and the first digit.
std::string FractionDigits(const Decimal& decimal)
{
    if (decimal.exponent <= 0)
        return std::string(static_cast<size_t>(-decimal.exponent), '0') + decimal.digits;
    if (decimal.digits.size() <= static_cast<size_t>(decimal.exponent)) return {};
    return decimal.digits.substr(static_cast<size_t>(decimal.exponent));
}

// "1234567" as "1,234,567".
std::string GroupThousands(const std::string& digits)
{
    std::string text;
    for (size_t i = 0; i < digits.size(); ++i) {
        if (i > 0 && (digits.size() - i) % 3 == 0) text += ',';
        text += digits[i];
    }
    return text;
}

}  // namespace

long double ParseReal(const std::string& text)
{
    const auto invalid = [&text] { return CalcError("'" + VisibleText(text) + "' is not a valid floating point value"); };
    const size_t begin = text.find_first_not_of(' ');
    if (begin == std::string::npos) throw invalid();
    const size_t end = text.find_last_not_of(' ') + 1;

    // The validated number is rewritten with a digit before the point, so "." and "+." reach
    // strtold as "0." and "+0.".
    std::string number;
    size_t pos = begin;
    if (text[pos] == '+' || text[pos] == '-') number += text[pos++];
    const size_t integerStart = pos;
    while (pos < end && IsDigit(text[pos])) ++pos;
    const std::string integerDigits = text.substr(integerStart, pos - integerStart);
    const bool point = pos < end && text[pos] == '.';
    if (point) ++pos;
    const size_t fractionStart = pos;
    while (pos < end && IsDigit(text[pos])) ++pos;
    if (integerDigits.empty() && !point) throw invalid();
    number += integerDigits.empty() ? "0" : integerDigits;
    number += '.';
    number += text.substr(fractionStart, pos - fractionStart);

    if (pos < end && (text[pos] == 'E' || text[pos] == 'e')) {
        number += text[pos++];
        if (pos < end && (text[pos] == '+' || text[pos] == '-')) number += text[pos++];
        const size_t exponentStart = pos;
        while (pos < end && IsDigit(text[pos])) ++pos;
        if (pos == exponentStart) throw invalid();
        number += text.substr(exponentStart, pos - exponentStart);
    }
    if (pos != end) throw invalid();

    // An underflow comes back as zero or a subnormal, which is what the user gets.
    const long double value = strtold_l(number.c_str(), nullptr, CLocale());
    if (std::isinf(value)) throw CalcError(msg::kOverflow);
    return value;
}

int32_t ParseInteger(const std::string& text)
{
    const auto invalid = [&text] { return CalcError("'" + VisibleText(text) + "' is not a valid integer value"); };
    size_t pos = text.find_first_not_of(' ');
    if (pos == std::string::npos) throw invalid();

    bool negative = false;
    if (text[pos] == '+' || text[pos] == '-') negative = text[pos++] == '-';
    int base = 10;
    if (pos < text.size() && (text[pos] == '$' || text[pos] == 'x' || text[pos] == 'X')) {
        base = 16;
        pos += 1;
    } else if (text.compare(pos, 2, "0x") == 0 || text.compare(pos, 2, "0X") == 0) {
        base = 16;
        pos += 2;
    }
    // A hexadecimal number is a 32-bit pattern; a decimal one a value in the int32 range.
    const uint64_t limit = base == 16 ? 0xFFFFFFFFu : (negative ? 2147483648u : 2147483647u);

    if (pos == text.size()) throw invalid();
    uint64_t magnitude = 0;
    for (; pos < text.size(); ++pos) {
        const int digit = DigitValue(text[pos], base);
        if (digit < 0) throw invalid();
        magnitude = magnitude * static_cast<uint64_t>(base) + static_cast<uint64_t>(digit);
        if (magnitude > limit) throw invalid();
    }
    // Negation wraps around in 32 bits, so "-$FFFFFFFF" reads 1.
    const uint32_t bits = static_cast<uint32_t>(magnitude);
    return static_cast<int32_t>(negative ? 0u - bits : bits);
}

std::string FormatGeneral(long double value)
{
    if (std::isnan(value)) return "n/a";
    if (std::isinf(value)) return value < 0 ? "-INF" : "INF";
    if (value == 0) return "0";

    Decimal decimal = EighteenDigits(std::fabs(value));
    CutDigits(decimal, 15);
    std::string text = value < 0 ? "-" : "";
    if (decimal.exponent >= -3 && decimal.exponent <= 15) {
        const std::string integer = IntegerDigits(decimal);
        const std::string fraction = FractionDigits(decimal);
        text += integer.empty() ? "0" : integer;
        if (!fraction.empty()) text += "." + fraction;
    } else {
        text += decimal.digits[0];
        if (decimal.digits.size() > 1) text += "." + decimal.digits.substr(1);
        text += "E" + IntegerText(decimal.exponent - 1);
    }
    return text;
}

NumberPattern::NumberPattern(const std::string& pattern)
{
    const size_t first = std::min(pattern.find_first_of("#0."), pattern.size());
    before_ = pattern.substr(0, first);
    // A "," groups only between integer places; anywhere else it is a literal.
    const size_t point = pattern.find('.', first);
    const size_t lastIntegerPlace = pattern.find_last_of("#0", point);
    const size_t groupingEnd = lastIntegerPlace == std::string::npos ? 0 : lastIntegerPlace;
    bool afterPoint = false;
    for (size_t i = first; i < pattern.size(); ++i) {
        const char c = pattern[i];
        if (c == '.') {
            afterPoint = true;
        } else if (c == '#' || c == '0') {
            if (afterPoint) {
                ++maxDecimals_;
                if (c == '0') ++minDecimals_;
            } else if (c == '0') {
                ++minInteger_;
            }
        } else if (c == ',' && i < groupingEnd) {
            grouped_ = true;
        } else {
            after_ += c;
        }
    }
}

std::string NumberPattern::Format(long double value) const
{
    if (std::isnan(value)) return before_ + "n/a" + after_;
    const long double magnitude = std::fabs(value);
    if (magnitude >= 1e18L) return FormatGeneral(value);

    Decimal decimal;
    if (value != 0) {
        decimal = EighteenDigits(magnitude);
        const int leadingExponent = decimal.exponent;
        CutDigits(decimal, decimal.exponent + maxDecimals_);
        if (decimal.digits.empty() && !HasZeroPlace()) {
            // Rounded away: the point and zero decimals remain while the first digit sat right
            // after the cut, as with 0.004; smaller values vanish like zero.
            const bool keepsPoint = maxDecimals_ > 0 && leadingExponent >= -maxDecimals_;
            const std::string zeros(static_cast<size_t>(maxDecimals_), '0');
            return before_ + (keepsPoint ? "." + zeros : "") + after_;
        }
        // With "0" places a rounded-away value is written as zero is, by the placeholders.
        if (decimal.digits.empty()) decimal = Decimal{};
    }

    std::string integer = IntegerDigits(decimal);
    if (integer.size() < static_cast<size_t>(minInteger_))
        integer.insert(0, static_cast<size_t>(minInteger_) - integer.size(), '0');
    std::string fraction = FractionDigits(decimal);
    fraction.resize(std::max(fraction.size(), static_cast<size_t>(minDecimals_)), '0');

    // A zero never carries a sign, so "-0" cannot appear.
    std::string number = value < 0 && !decimal.digits.empty() ? "-" : "";
    number += grouped_ ? GroupThousands(integer) : integer;
    if (!fraction.empty()) number += "." + fraction;
    return before_ + number + after_;
}

std::string FormatPattern(const std::string& pattern, long double value)
{
    return NumberPattern(pattern).Format(value);
}

std::string IntegerText(int64_t value) { return std::to_string(value); }

double StoreDouble(long double value)
{
    const double stored = static_cast<double>(value);
    if (std::isinf(stored)) throw CalcError(msg::kOverflow);
    return stored;
}

int64_t RoundHalfEven(long double value)
{
    // nearbyint follows the default rounding mode, to nearest with ties to even.
    const long double rounded = std::nearbyint(value);
    constexpr long double kLimit = 9223372036854775808.0L;  // 2^63
    if (!(rounded >= -kLimit && rounded < kLimit)) throw CalcError(msg::kInvalidOperation);
    return static_cast<int64_t>(rounded);
}

}  // namespace ventaro
