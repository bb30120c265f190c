/*
 * Checks the conversions between text and extended-precision numbers: reading reals and 32-bit
 * integers, writing numbers in general or pattern form, narrowing to double and rounding to 64-bit
 * integers. The larger suites are tables: a row struct holds an input and its expected result, a
 * parameterized test does the comparison, and the instantiation lists the rows. Failures are
 * checked through ErrorOf, whose result is compared with the full message, so wording and quoting
 * are part of the contract. The expected values need a long double wider than double, both in
 * precision and in exponent range.
 */
#include "numtext.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <clocale>
#include <cmath>
#include <limits>
#include <string>

#include "CalcError.h"
#include "TestRows.h"

namespace ventaro {
namespace {

using test::ErrorOf;
using test::RowName;

// Used as an input only. NaN compares unequal to itself, so results are checked as the text "n/a",
// as an error message or with std::isnan, not with EXPECT_EQ against this constant.
constexpr long double kNaN = std::numeric_limits<long double>::quiet_NaN();
constexpr long double kInf = std::numeric_limits<long double>::infinity();

struct ParseRealRow {
    // Feeds the test's name through RowName. GoogleTest accepts only letters, digits and
    // underscores there and requires names to be unique within one instantiation.
    const char* name;
    std::string text;
    long double expected;
};

class ParseRealValid : public testing::TestWithParam<ParseRealRow> {};

TEST_P(ParseRealValid, ReadsTheNumber)
{
    const ParseRealRow& row = GetParam();
    // The comparison is exact, with no tolerance: the parser must round the text to the same long
    // double that the compiler produces for the literal. A last-bit difference in 0.95 or 1e400
    // fails the row.
    EXPECT_EQ(ParseReal(row.text), row.expected) << "'" << row.text << "'";
}

// Blanks are allowed on both sides, and digits may be missing before or after the point, or on
// both sides of it: "." reads as 0. The two ends of the range behave differently. A value too
// small for even a subnormal, such as 1e-5000, quietly becomes 0, while one too large is an error,
// tested further down.
INSTANTIATE_TEST_SUITE_P(
    Forms, ParseRealValid,
    testing::Values(
        ParseRealRow{"Integer", "5", 5.0L}, ParseRealRow{"Blanks", "   0.95  ", 0.95L},
        ParseRealRow{"Plus", "+2.5", 2.5L}, ParseRealRow{"Minus", "-2.5", -2.5L},
        ParseRealRow{"TrailingPoint", "5.", 5.0L}, ParseRealRow{"LeadingPoint", ".5", 0.5L},
        ParseRealRow{"PointAlone", ".", 0.0L}, ParseRealRow{"SignedPoint", "+.", 0.0L},
        ParseRealRow{"ExponentUpper", "1E3", 1000.0L}, ParseRealRow{"ExponentSigned", "-2.5e-2", -0.025L},
        ParseRealRow{"ExponentPlus", " 5.e+1 ", 50.0L}, ParseRealRow{"BeyondDouble", "1e400", 1e400L},
        ParseRealRow{"Subnormal", "1e-4940", 1e-4940L}, ParseRealRow{"UnderflowToZero", "1e-5000", 0.0L}),
    RowName<ParseRealRow>);

// Shared by the real and integer tables of rejected texts; the tests append the ending that names
// the kind of number.
struct InvalidRow {
    const char* name;
    std::string text;
    std::string shown = {};  // as the message quotes it, when that differs from the text
    std::string Quoted() const { return "'" + (shown.empty() ? text : shown) + "'"; }
};

class ParseRealInvalid : public testing::TestWithParam<InvalidRow> {};

TEST_P(ParseRealInvalid, QuotesTheTextAsTyped)
{
    const std::string& text = GetParam().text;
    EXPECT_EQ(ErrorOf([&] { ParseReal(text); }), GetParam().Quoted() + " is not a valid floating point value");
}

// Only spaces count as blanks, so a tab is rejected at either end. Words and hex floats that
// strtold would take, such as inf, nan and 0x1p3, are refused too. Escaping works on code points,
// not bytes: the pair C2 85 is the control U+0085 and is escaped, while C2 A0 and the euro sign
// stay as they are. The Nul row passes its length because a plain literal would end at the NUL,
// and splits the literal so that \0 and the digit 0 do not merge into one octal escape.
INSTANTIATE_TEST_SUITE_P(
    Forms, ParseRealInvalid,
    testing::Values(InvalidRow{"Empty", ""}, InvalidRow{"BlanksOnly", "   "}, InvalidRow{"SignAlone", "-"},
                    InvalidRow{"Word", "abc"}, InvalidRow{"CommaSeparator", "0,95"},
                    InvalidRow{"Grouping", "1,000.5"}, InvalidRow{"LeadingTab", "\t1", "\\u00091"},
                    InvalidRow{"TrailingTab", "1\t", "1\\u0009"}, InvalidRow{"InnerBlank", "1 2"},
                    InvalidRow{"BlankAfterSign", "- 1"}, InvalidRow{"DoubleSign", "+-1"},
                    InvalidRow{"TwoPoints", "1.2.3"}, InvalidRow{"ExponentOnly", "e5"},
                    InvalidRow{"ExponentNoDigits", "1e"}, InvalidRow{"ExponentSignOnly", "1e+"},
                    InvalidRow{"FractionalExponent", "1e5.5"}, InvalidRow{"Infinity", "inf"},
                    InvalidRow{"NotANumber", "nan"}, InvalidRow{"HexFloat", "0x1p3"},
                    InvalidRow{"TrailingLetter", "12a"},
                    // Control characters are shown, so a NUL does not end the message.
                    InvalidRow{"Nul", std::string("8\0" "0", 3), "8\\u00000"},
                    InvalidRow{"Escape", "\x1b[2J5", "\\u001b[2J5"},
                    InvalidRow{"C1Control", "5\xc2\x85", "5\\u0085"},
                    InvalidRow{"OtherUtf8", "5\xc2\xa0\xe2\x82\xac"}),
    RowName<InvalidRow>);

// Blanks are skipped when reading a number, but the message must quote the original text, not a
// trimmed copy.
TEST(ParseReal, MessageKeepsTheBlanksTyped)
{
    EXPECT_EQ(ErrorOf([] { ParseReal(" 1,5 "); }), "' 1,5 ' is not a valid floating point value");
}

// The extended range ends near 1.19e4932, so 1e5000 is well formed but does not fit. It gets its
// own message instead of the "not a valid" one, and does not come back as infinity.
TEST(ParseReal, BeyondTheExtendedRangeOverflows)
{
    EXPECT_EQ(ErrorOf([] { ParseReal("1e5000"); }), "Floating point overflow");
    EXPECT_EQ(ErrorOf([] { ParseReal("-1e5000"); }), "Floating point overflow");
}

TEST(ParseReal, KeepsExtendedPrecision)
{
    EXPECT_EQ(ParseReal("0.1"), 0.1L);
    // Guards against reading through a double on the way. The double nearest 0.1 is about
    // 0.1000000000000000055, and widening it afterwards does not bring back the lost bits.
    EXPECT_NE(ParseReal("0.1"), static_cast<long double>(0.1));
}

// The expected type is a signed 32-bit integer, which is why hex rows with the top bit set expect
// negative numbers.
struct ParseIntegerRow {
    const char* name;
    std::string text;
    int32_t expected;
};

class ParseIntegerValid : public testing::TestWithParam<ParseIntegerRow> {};

TEST_P(ParseIntegerValid, ReadsTheNumber)
{
    const ParseIntegerRow& row = GetParam();
    EXPECT_EQ(ParseInteger(row.text), row.expected) << "'" << row.text << "'";
}

// Decimal texts are limited to the signed range, but hex ones may fill all 32 bits and are then
// read as two's complement: $FFFFFFFF gives -1 and $80000000 the smallest integer. A sign goes
// before the prefix and is applied after that reading, so -$1 is -1.
INSTANTIATE_TEST_SUITE_P(
    Forms, ParseIntegerValid,
    testing::Values(ParseIntegerRow{"Zero", "0", 0}, ParseIntegerRow{"Decimal", "30", 30},
                    ParseIntegerRow{"LeadingBlanks", "  5", 5}, ParseIntegerRow{"Plus", "+7", 7},
                    ParseIntegerRow{"Minus", "-7", -7}, ParseIntegerRow{"LeadingZeros", "007", 7},
                    ParseIntegerRow{"Largest", "2147483647", 2147483647},
                    ParseIntegerRow{"Smallest", "-2147483648", std::numeric_limits<int32_t>::min()},
                    ParseIntegerRow{"Dollar", "$1F", 31}, ParseIntegerRow{"LowerX", "xff", 255},
                    ParseIntegerRow{"UpperX", "X1a", 26}, ParseIntegerRow{"ZeroX", "0x10", 16},
                    ParseIntegerRow{"ZeroUpperX", "0X10", 16}, ParseIntegerRow{"SignedHex", "+$10", 16},
                    ParseIntegerRow{"AllBitsSet", "$FFFFFFFF", -1},
                    ParseIntegerRow{"SignBitOnly", "$80000000", std::numeric_limits<int32_t>::min()},
                    ParseIntegerRow{"LargestHex", "$7FFFFFFF", 2147483647},
                    ParseIntegerRow{"NegatedHex", "-$1", -1},
                    // -(0xFFFFFFFF) wraps around in 32 bits to 1.
                    ParseIntegerRow{"NegatedAllBits", "-$FFFFFFFF", 1}),
    RowName<ParseIntegerRow>);

class ParseIntegerInvalid : public testing::TestWithParam<InvalidRow> {};

TEST_P(ParseIntegerInvalid, QuotesTheTextAsTyped)
{
    const std::string& text = GetParam().text;
    EXPECT_EQ(ErrorOf([&] { ParseInteger(text); }), GetParam().Quoted() + " is not a valid integer value");
}

// Blanks are accepted in front but not behind, unlike for reals: "7 " fails here while "   0.95  "
// is a valid real. The limits are checked one step past each end: 2147483648 and -2147483649 in
// decimal, and $100000000, which needs a 33rd bit. A prefix without digits or with the sign after
// it is refused.
INSTANTIATE_TEST_SUITE_P(
    Forms, ParseIntegerInvalid,
    testing::Values(InvalidRow{"Empty", ""}, InvalidRow{"BlanksOnly", "  "}, InvalidRow{"PlusAlone", "+"},
                    InvalidRow{"MinusAlone", "-"}, InvalidRow{"DollarAlone", "$"},
                    InvalidRow{"ZeroXAlone", "0x"}, InvalidRow{"TrailingBlank", "7 "},
                    InvalidRow{"LeadingTab", "\t7", "\\u00097"}, InvalidRow{"BlankAfterSign", "- 7"},
                    InvalidRow{"Nul", std::string("7\0", 2), "7\\u0000"},
                    InvalidRow{"BeyondLargest", "2147483648"}, InvalidRow{"BelowSmallest", "-2147483649"},
                    InvalidRow{"HexBeyond32Bits", "$100000000"}, InvalidRow{"SignAfterDollar", "$-1"},
                    InvalidRow{"HexDigitInDecimal", "1A"}, InvalidRow{"NotHexDigit", "$G"},
                    InvalidRow{"Fraction", "1.5"}, InvalidRow{"Exponent", "1e3"}),
    RowName<InvalidRow>);

struct FormatGeneralRow {
    const char* name;
    long double value;
    std::string expected;
};

class FormatGeneralCases : public testing::TestWithParam<FormatGeneralRow> {};

TEST_P(FormatGeneralCases, WritesTheText) { EXPECT_EQ(FormatGeneral(GetParam().value), GetParam().expected); }

// At most 15 significant digits are written and trailing zeros are dropped. Fixed notation covers
// 0.0001 up to 15 integer digits; outside that the text turns scientific, with no plus sign or
// padding in the exponent. The choice is made after rounding, as the carry row shows. Negative
// zero loses its sign, and NaN becomes "n/a".
INSTANTIATE_TEST_SUITE_P(
    Values, FormatGeneralCases,
    testing::Values(
        FormatGeneralRow{"Integer", 4.0L, "4"}, FormatGeneralRow{"Half", 5.5L, "5.5"},
        FormatGeneralRow{"Small", 0.008L, "0.008"},
        FormatGeneralRow{"Third", 1.0L / 3.0L, "0.333333333333333"},
        FormatGeneralRow{"SmallestFixed", 0.0001L, "0.0001"},
        FormatGeneralRow{"FirstScientificBelowOne", 0.00001L, "1E-5"},
        FormatGeneralRow{"SmallScientific", 0.0000123L, "1.23E-5"},
        FormatGeneralRow{"FifteenDigitInteger", 123456789012345.0L, "123456789012345"},
        // 16 digits: the 16th, 6, rounds the 15th up.
        FormatGeneralRow{"SixteenDigitInteger", 1234567890123456.0L, "1.23456789012346E15"},
        FormatGeneralRow{"TenToFifteen", 1e15L, "1E15"},
        // Fifteen nines then a 9 carry into a new digit, which moves the text to scientific.
        FormatGeneralRow{"CarryIntoScientific", 999999999999999.9L, "1E15"},
        FormatGeneralRow{"Large", 1.5e300L, "1.5E300"}, FormatGeneralRow{"Zero", 0.0L, "0"},
        FormatGeneralRow{"NegativeZero", -0.0L, "0"}, FormatGeneralRow{"Negative", -5.5L, "-5.5"},
        FormatGeneralRow{"NegativeScientific", -0.00001L, "-1E-5"},
        // Doubles widened: the 18-digit step keeps their binary tail out of the 15 digits.
        FormatGeneralRow{"Slider415", 4.15, "4.15"}, FormatGeneralRow{"Slider00082", 0.0082, "0.0082"},
        FormatGeneralRow{"Slider0091", 0.091, "0.091"}, FormatGeneralRow{"Slider72", 7.2, "7.2"},
        FormatGeneralRow{"Slider475", 4.75, "4.75"}, FormatGeneralRow{"Slider0009", 0.009, "0.009"},
        FormatGeneralRow{"Slider0095", 0.095, "0.095"},
        // 0.1 + 0.2 in doubles is 0.30000000000000004.
        FormatGeneralRow{"DoubleSum", 0.1 + 0.2, "0.3"},
        // The double below 1 is 0.99999999999999989: its 16th digit carries up to 1.
        FormatGeneralRow{"DoubleBelowOne", 0.99999999999999989, "1"},
        FormatGeneralRow{"NoRateOfReturn", kNaN, "n/a"}, FormatGeneralRow{"Infinity", kInf, "INF"},
        FormatGeneralRow{"NegativeInfinity", -kInf, "-INF"}),
    RowName<FormatGeneralRow>);

struct FormatPatternRow {
    const char* name;
    std::string pattern;
    long double value;
    std::string expected;
};

// Worked case: -999.9996 under "#,##0.###" rounds at the third decimal to 1000.000, the optional
// decimals vanish, the fourth integer digit brings in a comma, and the result is "-1,000". A value
// that rounds to zero loses its minus, so -0.0004 gives "0". Zero places pad before grouping: 12
// under "#,0000" becomes 0012, then "0,012".
class FormatPatternCases : public testing::TestWithParam<FormatPatternRow> {};

TEST_P(FormatPatternCases, WritesTheText)
{
    const FormatPatternRow& row = GetParam();
    EXPECT_EQ(FormatPattern(row.pattern, row.value), row.expected);
    // Read once and used for many values, as the listing does.
    const NumberPattern pattern(row.pattern);
    // These results are thrown away. Formatting a rounded negative, a zero and a value below one
    // cent first would expose anything a call leaves behind in the pattern, since the check that
    // follows must still give the row's text.
    for (const long double other : {-987654.321L, 0.0L, 0.004L}) pattern.Format(other);
    EXPECT_EQ(pattern.Format(row.value), row.expected);
}

// The caption and listing patterns' worked table; literal values are long double unless widened
// from a double on purpose.
INSTANTIATE_TEST_SUITE_P(
    CaptionTable, FormatPatternCases,
    testing::Values(FormatPatternRow{"TwoDecimals", "##.##", 7.34L, "7.34"},
                    FormatPatternRow{"ProjectRate", "##.##", static_cast<long double>(0.0862686) * 100,
                                     "8.63"},
                    // The double 0.1 widened is a hair above 0.1, so its product is a hair above 10.
                    FormatPatternRow{"HairAboveTen", "##.##", static_cast<long double>(0.1) * 100, "10"},
                    FormatPatternRow{"ExtendedTenth", "##.##", 0.1L * 100, "10"},
                    FormatPatternRow{"OneDecimal", "##.##", 12.5L, "12.5"},
                    FormatPatternRow{"MoreIntegerDigits", "##.##", 123.456L, "123.46"},
                    FormatPatternRow{"NoLeadingZero", "##.##", 0.5L, ".5"},
                    FormatPatternRow{"LeadingDecimalZero", "##.##", 0.07L, ".07"},
                    FormatPatternRow{"HalfAwayFromZero", "##.##", 0.125L, ".13"},
                    // The double 2.675 is 2.67499999999999982..., whose third decimal is a 4.
                    FormatPatternRow{"WidenedDouble", "##.##", static_cast<long double>(2.675), "2.67"},
                    FormatPatternRow{"CarryToInteger", "##.##", 9.999L, "10"},
                    FormatPatternRow{"Negative", "##.##", -3.2L, "-3.2"},
                    FormatPatternRow{"NegativeBelowOne", "##.##", -0.5L, "-.5"},
                    FormatPatternRow{"Zero", "##.##", 0.0L, ""},
                    FormatPatternRow{"RoundsToPoint", "##.##", 0.004L, ".00"},
                    FormatPatternRow{"NegativeRoundsToPoint", "##.##", -0.004L, ".00"},
                    FormatPatternRow{"HalfUpToCent", "##.##", 0.005L, ".01"},
                    FormatPatternRow{"RoundsAway", "##.##", -0.0004L, ""},
                    FormatPatternRow{"WholeNumber", "###.##", 220.0L, "220"},
                    FormatPatternRow{"NoGrouping", "###.##", 1234.5L, "1234.5"},
                    FormatPatternRow{"NegativeAmount", "###.##", -71.9230769L, "-71.92"},
                    FormatPatternRow{"TrailingBlanks", "###.##  ", -12.3456L, "-12.35  "},
                    FormatPatternRow{"ListingValue", "###.##  ", 24.78823182L, "24.79  "},
                    FormatPatternRow{"ZeroKeepsBlanks", "###.##  ", 0.0L, "  "}),
    RowName<FormatPatternRow>);

// Digits are first cut to 18, and the pattern rounds those. 0.995L becomes exactly 0.995, a tie
// that goes up to 1, while the widened double becomes 0.994999999999999996 and gives ".99". From
// 1e18 on, the general form replaces the whole pattern, literals included; "n/a" instead takes the
// place of the number and keeps the literals around it.
INSTANTIATE_TEST_SUITE_P(
    Edges, FormatPatternCases,
    testing::Values(
        // The double 0.995 is 0.99499999999999999556: cut from its 18 digits, not from 0.995.
        FormatPatternRow{"WidenedBelowHalf", "##.##", static_cast<long double>(0.995), ".99"},
        FormatPatternRow{"ExtendedHalf", "##.##", 0.995L, "1"},
        FormatPatternRow{"PointKeepsBlanks", "###.##  ", 0.004L, ".00  "},
        FormatPatternRow{"LeadingLiterals", "< ##.## >", 1.5L, "< 1.5 >"},
        FormatPatternRow{"LeadingLiteralsZero", "< ##.## >", 0.0L, "<  >"},
        FormatPatternRow{"NoRate", "##.##", kNaN, "n/a"},
        FormatPatternRow{"NoRateKeepsBlanks", "###.##  ", kNaN, "n/a  "},
        FormatPatternRow{"JustBelowGeneral", "###.##", 123456789012345678.0L, "123456789012345678"},
        FormatPatternRow{"GeneralDropsLiterals", "###.##  ", 1e18L, "1E18"},
        FormatPatternRow{"GeneralNegative", "##.##", -2.5e20L, "-2.5E20"},
        FormatPatternRow{"GeneralInfinity", "##.##", kInf, "INF"}),
    RowName<FormatPatternRow>);

// "0" places write digits that "#" leaves out; "," between integer places groups thousands.
INSTANTIATE_TEST_SUITE_P(
    ZeroPlacesAndGrouping, FormatPatternCases,
    testing::Values(
        FormatPatternRow{"AxisGrouped", "#,##0.###", 1234.5L, "1,234.5"},
        FormatPatternRow{"AxisMillion", "#,##0.###", 1000000.0L, "1,000,000"},
        FormatPatternRow{"AxisLeadingZero", "#,##0.###", 0.5L, "0.5"},
        FormatPatternRow{"AxisZero", "#,##0.###", 0.0L, "0"},
        FormatPatternRow{"AxisRoundsToZeroUnsigned", "#,##0.###", -0.0004L, "0"},
        // To 18 digits 2.0005L is 2.0005 exactly: a tie at the third decimal.
        FormatPatternRow{"AxisHalfAway", "#,##0.###", -2.0005L, "-2.001"},
        // 999.9996 rounds to 1000.000, which takes a new group.
        FormatPatternRow{"AxisCarryIntoNewGroup", "#,##0.###", -999.9996L, "-1,000"},
        // The last of the 18 digits of a 17-digit whole number is a decimal 0, which is dropped.
        FormatPatternRow{"AxisSeventeenDigits", "#,##0.###", 12345678901234567.0L, "12,345,678,901,234,567"},
        FormatPatternRow{"PlainSeventeenDigits", "###.##", 12345678901234567.0L, "12345678901234567"},
        FormatPatternRow{"FixedDecimals", "0.00", 1.5L, "1.50"},
        FormatPatternRow{"FixedDecimalsRounded", "0.00", 0.125L, "0.13"},
        FormatPatternRow{"FixedDecimalsZero", "0.00", 0.0L, "0.00"},
        FormatPatternRow{"FixedDecimalsRoundsToZero", "0.00", -0.004L, "0.00"},
        FormatPatternRow{"DecimalsWithoutInteger", "#.00", 0.0L, ".00"},
        FormatPatternRow{"OptionalSecondDecimal", "#.0#", 0.004L, ".0"},
        FormatPatternRow{"MinimumIntegerDigits", "000", 7.0L, "007"},
        FormatPatternRow{"GroupedInteger", "#,##0", -1234.5L, "-1,235"},
        FormatPatternRow{"GroupedPaddedZeros", "#,0000", 12.0L, "0,012"},
        FormatPatternRow{"ZeroKeepsLiterals", "< 0.0 >", 0.0L, "< 0.0 >"},
        FormatPatternRow{"CommaAfterPointIsLiteral", "#.##,", 1234.5L, "1234.5,"},
        FormatPatternRow{"TrailingCommaIsLiteral", "##,", 1234.0L, "1234,"},
        FormatPatternRow{"ZeroPlaceNoRate", "#,##0.###", kNaN, "n/a"},
        FormatPatternRow{"ZeroPlaceGeneral", "#,##0.###", -1e18L, "-1E18"}),
    RowName<FormatPatternRow>);

// QApplication installs the user's locale; a German one has "," as its decimal separator.
TEST(NumberTexts, IgnoreTheUserLocale)
{
    // Called with a null locale, setlocale only reports the current one. The name is copied into a
    // string because a later setlocale call may overwrite the buffer it points to.
    const std::string saved = std::setlocale(LC_ALL, nullptr);
    // A failed setlocale leaves the locale unchanged, so skipping here needs no restore.
    if (std::setlocale(LC_ALL, "de_DE.UTF-8") == nullptr) GTEST_SKIP() << "no German locale here";
    // The conversions run while the German locale is active and their results are kept for later.
    // The locale belongs to the whole process, so it is put back before the comparisons and before
    // other tests run.
    const long double parsed = ParseReal("0.95");
    const std::string general = FormatGeneral(0.95);
    const std::string pattern = FormatPattern("###.##", -1234.5L);
    // Locale-aware C parsing would read this comma as the decimal point and accept the text, so
    // the error shows that the locale is ignored.
    const std::string invalid = ErrorOf([] { ParseReal("0,95"); });
    std::setlocale(LC_ALL, saved.c_str());

    EXPECT_EQ(parsed, 0.95L);
    EXPECT_EQ(general, "0.95");
    EXPECT_EQ(pattern, "-1234.5");
    EXPECT_EQ(invalid, "'0,95' is not a valid floating point value");
}

// DBL_MAX itself still fits, and NaN passes through as NaN instead of raising the overflow error.
TEST(StoreDouble, RoundsToNearestDouble)
{
    EXPECT_EQ(StoreDouble(0.1L), 0.1);
    EXPECT_EQ(StoreDouble(static_cast<long double>(DBL_MAX)), DBL_MAX);
    EXPECT_TRUE(std::isnan(StoreDouble(kNaN)));
}

// 1e400 is finite as a long double but far above the double limit of about 1.8e308. Narrowing must
// raise an error for both signs instead of storing an infinity.
TEST(StoreDouble, BeyondTheDoubleRangeOverflows)
{
    EXPECT_EQ(ErrorOf([] { StoreDouble(1e400L); }), "Floating point overflow");
    EXPECT_EQ(ErrorOf([] { StoreDouble(-1e400L); }), "Floating point overflow");
}

struct RoundRow {
    const char* name;
    long double value;
    int64_t expected;
};

// Ties go to the even neighbour here, so 2.5 gives 2 and 3.5 gives 4. This differs from the
// pattern formatter, which takes ties away from zero; the two rules are not interchangeable.
class RoundHalfEvenCases : public testing::TestWithParam<RoundRow> {};

TEST_P(RoundHalfEvenCases, GoesToTheNearestEvenOnTies)
{
    EXPECT_EQ(RoundHalfEven(GetParam().value), GetParam().expected);
}

// The 2.4999 and -2.5001 rows lie just off a tie and go to the nearest integer, whether even or
// odd. The last row is -2^63, the lowest value that still fits.
INSTANTIATE_TEST_SUITE_P(
    Values, RoundHalfEvenCases,
    testing::Values(RoundRow{"TwoAndHalf", 2.5L, 2}, RoundRow{"ThreeAndHalf", 3.5L, 4},
                    RoundRow{"MinusTwoAndHalf", -2.5L, -2}, RoundRow{"MinusThreeAndHalf", -3.5L, -4},
                    RoundRow{"BelowHalf", 2.4999L, 2}, RoundRow{"AboveHalf", -2.5001L, -3},
                    RoundRow{"Smallest", -9223372036854775808.0L, std::numeric_limits<int64_t>::min()}),
    RowName<RoundRow>);

// The range is lopsided: -2^63 is accepted, but +2^63 is one more than the largest 64-bit integer
// and is refused. -1e19 lies below the lower end, and NaN has no integer value; they share the
// same message.
TEST(RoundHalfEven, OutsideTheIntegerRangeIsInvalid)
{
    EXPECT_EQ(ErrorOf([] { RoundHalfEven(9223372036854775808.0L); }), "Invalid floating point operation");
    EXPECT_EQ(ErrorOf([] { RoundHalfEven(-1e19L); }), "Invalid floating point operation");
    EXPECT_EQ(ErrorOf([] { RoundHalfEven(kNaN); }), "Invalid floating point operation");
}

}  // namespace
}  // namespace ventaro
