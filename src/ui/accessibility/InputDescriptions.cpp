/*
 * Holds one constant table of texts about the window's controls and hands it out in three ways:
 * whole, by object name, or worded as an expectation for a typed entry. DescribeControls walks the
 * whole table to set names and tooltips, while FindInputDescription picks a single entry that
 * ExpectationText can then put into a sentence. The table never changes after it is built, so
 * references and pointers into it stay valid while the program runs.
 */
#include "InputDescriptions.h"

namespace ventaro {
namespace {

// clang-format off
#define MIN_TIP(what) "Lowest " what ": the value at the slider's left end"
// The compiler joins neighbouring string literals, so the argument of these macros must itself be
// a literal; a variable would not compile.
#define MAX_TIP(what) "Highest " what ": the value at the slider's right end"
// The argument opens the sentence here and so starts with a capital, unlike in the two macros
// above, where it follows a word. For limits of 4 and 5.5, three tenths of the way is 4.45.
#define SLIDER_TIP(what) what ", chosen in tenths of the way from Min to Max; the bold figure shows it"
// The number is passed as a string, "1" and not 1, for the same joining of literals. Since the
// shares are scaled to a fixed total, a slider's position alone doesn't tell its share; the other
// years count too.
#define YEAR_TIP(n) "Share of the construction cost spent in year " n ": higher, towards Max, weighs more; " \
                    "the shares are scaled to add up to the whole investment"

// Each entry gives object name, spoken name, tooltip, example and whether a whole number is
// wanted. The first must match the control's objectName exactly, or the control gets neither name
// nor tooltip. Order is the tab order, not the numbering: Edit8 follows ScrollBar4, and Edit16
// comes before Edit12. Spoken names may repeat, as both Exit buttons show, so look entries up by
// object name. A new typed input needs an example, because ExpectationText quotes it.
const std::vector<InputDescription> kInputs = {
    {"Button1", "Calculate project", "Calculate the project cash flow and its rate of return, then the exploration", "", false},
    {"Button2", "Exit", "Close Ventaro", "", false},
    {"Edit1", "Investment, M USD per MW, minimum", MIN_TIP("investment per MW of capacity, M USD/MW"), "4", false},
    {"ScrollBar1", "Investment, M USD per MW, slider", SLIDER_TIP("Investment per MW of capacity, M USD/MW"), "", false},
    {"Edit2", "Investment, M USD per MW, maximum", MAX_TIP("investment per MW of capacity, M USD/MW"), "5.5", false},
    {"Edit3", "Operation and maintenance cost, USD per kWh, minimum", MIN_TIP("operation and maintenance cost, USD/kWh"), "0.008", false},
    {"Edit4", "Operation and maintenance cost, USD per kWh, maximum", MAX_TIP("operation and maintenance cost, USD/kWh"), "0.01", false},
    {"ScrollBar2", "Operation and maintenance cost, USD per kWh, slider", SLIDER_TIP("Operation and maintenance cost, USD/kWh"), "", false},
    {"Edit5", "Electricity price, USD per kWh, minimum", MIN_TIP("electricity price, USD/kWh"), "0.09", false},
    {"Edit6", "Electricity price, USD per kWh, maximum", MAX_TIP("electricity price, USD/kWh"), "0.1", false},
    {"ScrollBar3", "Electricity price, USD per kWh, slider", SLIDER_TIP("Electricity price, USD/kWh"), "", false},
    {"Edit7", "Make-up well cost, M USD per well, minimum", MIN_TIP("cost of one make-up well, M USD"), "7", false},
    {"ScrollBar4", "Make-up well cost, M USD per well, slider", SLIDER_TIP("Cost of one make-up well, M USD"), "", false},
    {"Edit8", "Make-up well cost, M USD per well, maximum", MAX_TIP("cost of one make-up well, M USD"), "9", false},
    {"Edit9", "Capacity, MW", "Plant capacity, MW", "55", false},
    {"Edit10", "Capacity factor", "Capacity factor: the fraction of the year the plant runs at full output, 0 to 1", "0.95", false},
    {"Edit11", "Commercial period, years", "Commercial period: the years of operation after construction, a whole number", "30", true},
    {"Edit13", "Years between make-up campaigns", "Years between make-up well campaigns, a whole number", "5", true},
    {"Edit14", "Tax rate", "Tax rate on each profitable year's cash flow, as a fraction: 0.34 is 34 percent", "0.34", false},
    {"Edit15", "Wells per make-up campaign", "Number of make-up wells drilled in each campaign", "2", false},
    {"Edit17", "Price escalation", "Price escalation per year; fixed, it takes no part in the results", "", false},
    {"Edit18", "Inflation rate", "Inflation rate; fixed, it takes no part in the results", "", false},
    {"RadioButton1", "Project duration, 6 years", "Construction takes 6 years; the sliders give each year's share of the cost", "", false},
    {"RadioButton2", "Project duration, 7 years", "Construction takes 7 years; the sliders give each year's share of the cost", "", false},
    {"RadioButton3", "Project duration, 8 years", "Construction takes 8 years; the sliders give each year's share of the cost", "", false},
    {"TrackBar1", "Construction year 1, share of cost", YEAR_TIP("1"), "", false},
    {"TrackBar2", "Construction year 2, share of cost", YEAR_TIP("2"), "", false},
    {"TrackBar3", "Construction year 3, share of cost", YEAR_TIP("3"), "", false},
    {"TrackBar4", "Construction year 4, share of cost", YEAR_TIP("4"), "", false},
    {"TrackBar5", "Construction year 5, share of cost", YEAR_TIP("5"), "", false},
    {"TrackBar6", "Construction year 6, share of cost", YEAR_TIP("6"), "", false},
    {"TrackBar7", "Construction year 7, share of cost", YEAR_TIP("7"), "", false},
    {"TrackBar8", "Construction year 8, share of cost", YEAR_TIP("8"), "", false},
    {"Edit16", "Maximum exploration cost, M USD", "Maximum exploration cost, M USD: collecting stops in the year that reaches it", "35", false},
    {"Edit12", "Portion of profit for exploration", "Portion of each profitable year's cash flow set aside for exploration, as a fraction: 0.1 is 10 percent", "0.1", false},
    {"Button3", "Calculate exploration", "Calculate the exploration funding from the last project calculation", "", false},
    {"Memo1", "Yearly listing", "One line per year: the year, the project cash flow and the cash flow left after exploration funding, M USD", "", false},
    {"Button4", "Exit", "Close Ventaro", "", false},
    {"DiscountRate", "Discount rate", "Discount rate per year for the present values, as a fraction: 0.08 is 8 percent", "0.08", false},
    {"Discounting", "Discounting", "When each year's flow counts as paid: at the end of the year, or year 1 at time zero", "", false},
    {"DiscountedChart", "Discounted chart", "Show the discounted cumulative cash flow, which ends at the net present value", "", false},
};
// clang-format on

}  // namespace

// Searches from the front and returns the first match. The pointer leads into the table itself, so
// the caller must not delete it.
const InputDescription* FindInputDescription(const QString& control)
{
    for (const InputDescription& input : kInputs)
        if (control == QLatin1String(input.control)) return &input;
    // Reached for a control the table doesn't list; callers have to test for it before using the
    // result.
    return nullptr;
}

// For Edit11 this gives "Commercial period, years: a whole number such as 30". It suits entries
// with an example; with an empty one the sentence would break off after "such as".
QString ExpectationText(const InputDescription& input)
{
    // Passing the three texts in one arg call fills the markers in a single pass, so a percent
    // sign followed by a digit inside a name would not be taken for a marker.
    return QStringLiteral("%1: %2 such as %3")
        .arg(QString::fromUtf8(input.name), input.wholeNumber ? "a whole number" : "a number",
             QString::fromUtf8(input.example));
}

// Hands out the table by reference, without a copy.
const std::vector<InputDescription>& InputDescriptions() { return kInputs; }

}  // namespace ventaro
