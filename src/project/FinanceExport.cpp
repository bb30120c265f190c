/*
 * Writes a finance result in three forms: a delimited table, JSON and aligned text for reading.
 * The yearly rows of all three come from one column table, kColumns, so names and order agree
 * between them. The figures take two routes: FinanceFiguresJson keeps full precision and is
 * embedded by ProFormaJson, while FinanceLines rounds them into labelled lines that ProFormaText
 * puts below its table. A NaN stands for a figure there is none of, and each form has its own mark
 * for it: an empty cell, null or "n/a".
 */
#include "FinanceExport.h"

#include <cmath>

#include "MetricTexts.h"
#include "RoundTripText.h"
#include "numtext.h"

namespace ventaro {
namespace {

struct Column {
    const char* name;
    // The year is not a long double as the money columns are, so no member pointer of this type
    // can reach it; null sends Cell to `row.year` instead.
    long double ProFormaYear::*member;  // null for the year
};

// The order here is the column order of every output, and the names are both the table's header
// and the JSON keys. The year must stay first and be the one null entry: the writers below take a
// null member to mean "first column, no separator before it".
const Column kColumns[] = {
    {"year", nullptr},
    {"investmentMUSD", &ProFormaYear::investmentMUSD},
    {"revenueMUSD", &ProFormaYear::revenueMUSD},
    {"omMUSD", &ProFormaYear::omMUSD},
    {"makeUpMUSD", &ProFormaYear::makeUpMUSD},
    {"depreciationMUSD", &ProFormaYear::depreciationMUSD},
    {"interestMUSD", &ProFormaYear::interestMUSD},
    {"taxableIncomeMUSD", &ProFormaYear::taxableIncomeMUSD},
    {"lossCarriedMUSD", &ProFormaYear::lossCarriedMUSD},
    {"taxMUSD", &ProFormaYear::taxMUSD},
    {"creditsMUSD", &ProFormaYear::creditsMUSD},
    {"cfadsMUSD", &ProFormaYear::cfadsMUSD},
    {"drawMUSD", &ProFormaYear::drawMUSD},
    {"constructionInterestMUSD", &ProFormaYear::constructionInterestMUSD},
    {"debtServiceMUSD", &ProFormaYear::debtServiceMUSD},
    {"balanceMUSD", &ProFormaYear::balanceMUSD},
    {"dscr", &ProFormaYear::dscr},
    {"projectFlowMUSD", &ProFormaYear::projectFlowMUSD},
    {"equityFlowMUSD", &ProFormaYear::equityFlowMUSD},
};

long double Cell(const ProFormaYear& row, const Column& column)
{
    return column.member ? row.*column.member : static_cast<long double>(row.year);
}

// The shortest round-trip text, or `none` for n/a; "-0" never leaves.
void AppendNumber(QByteArray& out, long double value, const char* none)
{
    // Narrowed before the test and the text, so the digits written are those of the stored double.
    const double stored = StoreDouble(value);
    if (std::isnan(stored)) {
        out += none;
        return;
    }
    // Adding 0.0 turns -0.0 into 0.0 and changes no other value.
    out += RoundTripText(stored + 0.0).c_str();
}

// `first` leaves out the comma, for the member right after an opening brace.
void AppendMember(QByteArray& out, const char* key, double value, bool first = false)
{
    if (!first) out += ',';
    out += '"';
    out += key;
    out += "\":";
    AppendNumber(out, value, "null");
}

// Gives, for example, ,"projectIRR":{"nominal":0.08,"real":0.05}. The leading comma is
// unconditional, so a pair cannot be the first member of its object.
void AppendPair(QByteArray& out, const char* key, const char* first, double a, const char* second, double b)
{
    out += ",\"";
    out += key;
    out += "\":{";
    AppendMember(out, first, a, true);
    AppendMember(out, second, b);
    out += '}';
}

std::string Percent(double rate)
{
    // A rate is a fraction: 0.0825 becomes "8.25 %".
    return std::isnan(rate) ? std::string("n/a") : FormatPattern("0.00", static_cast<long double>(rate) * 100) + " %";
}

std::string Ratio(double ratio) { return std::isnan(ratio) ? std::string("n/a") : FormatPattern("0.000", ratio); }

}  // namespace

const std::vector<const char*>& ProFormaColumns()
{
    // Built once, on the first call; the static keeps the returned reference valid, and the names
    // point at the literals in kColumns.
    static const std::vector<const char*> names = [] {
        std::vector<const char*> all;
        for (const Column& column : kColumns) all.push_back(column.name);
        return all;
    }();
    return names;
}

// One compact object without line breaks, so it can be set inside another document as it is. The
// keys are read by name elsewhere, so renaming one changes the format.
QByteArray FinanceFiguresJson(const FinanceFigures& f)
{
    QByteArray out = "{";
    AppendMember(out, "nominalDiscountRate", f.nominalDiscountRate, true);
    AppendPair(out, "projectIRR", "nominal", f.projectIRR.nominal, "real", f.projectIRR.real);
    AppendPair(out, "equityIRR", "nominal", f.equityIRR.nominal, "real", f.equityIRR.real);
    AppendMember(out, "projectNPVMUSD", f.projectNPVMUSD);
    AppendMember(out, "equityNPVMUSD", f.equityNPVMUSD);
    AppendMember(out, "equityPaybackYears", f.equityPaybackYears);
    AppendPair(out, "lcoe", "nominalUSDPerKWh", f.lcoeUSDPerKWh.nominal, "realUSDPerKWh", f.lcoeUSDPerKWh.real);
    AppendMember(out, "breakEvenPriceUSDPerKWh", f.breakEvenPriceUSDPerKWh);
    AppendMember(out, "creditsMUSD", f.creditsMUSD);
    out += ",\"debt\":{";
    AppendMember(out, "atOperationMUSD", f.debt.atOperationMUSD, true);
    AppendMember(out, "constructionInterestMUSD", f.debt.constructionInterestMUSD);
    AppendMember(out, "share", f.debt.share);
    AppendMember(out, "minDSCR", f.debt.minDSCR);
    out += ",\"minDSCRYear\":";
    // The year is an integer and cannot be NaN itself, so the ratio it belongs to decides whether
    // there is a year to give.
    out += std::isnan(f.debt.minDSCR) ? QByteArray("null") : QByteArray::number(f.debt.minDSCRYear);
    AppendMember(out, "averageDSCR", f.debt.averageDSCR);
    out += "},\"bridge\":[";
    for (std::size_t i = 0; i < f.bridge.size(); ++i) {
        // The comma goes before each step but the first, so an empty bridge gives a valid [].
        if (i > 0) out += ',';
        out += "{\"step\":\"";
        out += f.bridge[i].step.c_str();
        out += "\",";
        AppendMember(out, "realIRR", f.bridge[i].realIRR, true);
        out += '}';
    }
    out += "]}";
    return out;
}

QByteArray ProFormaTable(const std::vector<ProFormaYear>& years, char separator)
{
    const char* end = separator == ',' ? "\r\n" : "\n";
    QByteArray out;
    for (const Column& column : kColumns) {
        // True for every column but the year, so separators fall between cells and not at the
        // line's start.
        if (column.member) out += separator;
        out += column.name;
    }
    out += end;
    for (const ProFormaYear& row : years) {
        for (const Column& column : kColumns) {
            if (column.member) out += separator;
            // The empty text for a NaN still follows its separator, so each row has as many cells
            // as the header.
            AppendNumber(out, Cell(row, column), "");
        }
        out += end;
    }
    return out;
}

QByteArray ProFormaJson(const FinanceResult& result)
{
    QByteArray out = "{\n  \"years\": [";
    // Without years the loop adds nothing and the array closes empty, which is still valid JSON.
    for (std::size_t i = 0; i < result.years.size(); ++i) {
        out += i > 0 ? ",\n    {" : "\n    {";
        for (const Column& column : kColumns) {
            out += column.member ? ", \"" : "\"";
            out += column.name;
            out += "\": ";
            AppendNumber(out, Cell(result.years[i], column), "null");
        }
        out += '}';
    }
    // The figures' NPVs are discounted at nominalDiscountRate by this timing.
    out += "\n  ],\n  \"discounting\": \"";
    out += DiscountingKey(result.figures.discounting);
    out += "\",\n  \"finance\": " + FinanceFiguresJson(result.figures) + "\n}\n";
    return out;
}

// Each line is "label: value". The discount basis is worked out once and repeated in the labels of
// the values that depend on it, so a line quoted alone still says how it was discounted.
std::string FinanceLines(const FinanceFigures& f)
{
    const std::string basis = DiscountBasisText(f.nominalDiscountRate, f.discounting) + ", the nominal rate";
    std::string out;
    const auto line = [&out](const std::string& label, const std::string& value) { out += label + ": " + value + "\n"; };
    line("Project rate of return, nominal and real", Percent(f.projectIRR.nominal) + ", " + Percent(f.projectIRR.real));
    line("Equity rate of return, nominal and real", Percent(f.equityIRR.nominal) + ", " + Percent(f.equityIRR.real));
    line("Project net present value at " + basis + " (M USD)", MoneyText(f.projectNPVMUSD));
    line("Equity net present value at " + basis + " (M USD)", MoneyText(f.equityNPVMUSD));
    line(std::string("Equity payback, ") + DiscountingWords(f.discounting) + " (years)", YearsText(f.equityPaybackYears));
    line("Break-even electricity price, year 1, equity NPV zero at " + basis + " (USD/kWh)",
         PriceText(f.breakEvenPriceUSDPerKWh));
    line("Levelised cost at the break-even price, nominal and real (USD/kWh)",
         PriceText(f.lcoeUSDPerKWh.nominal) + ", " + PriceText(f.lcoeUSDPerKWh.real));
    line("Credits, cash (M USD)", MoneyText(f.creditsMUSD));
    line("Debt at the start of operation (M USD)", MoneyText(f.debt.atOperationMUSD));
    line("Construction interest, capitalised (M USD)", MoneyText(f.debt.constructionInterestMUSD));
    line("Debt share of the spend", Ratio(f.debt.share));
    // Without a minimum there is no year to name, so the whole value becomes "n/a".
    line("Minimum DSCR", std::isnan(f.debt.minDSCR) ? std::string("n/a")
                                                    : Ratio(f.debt.minDSCR) + " in year " + IntegerText(f.debt.minDSCRYear));
    line("Average DSCR", Ratio(f.debt.averageDSCR));
    std::string bridge;
    // Steps are joined in their stored order as "name rate", with a comma between them; the empty
    // string marks the first.
    for (const BridgeStep& step : f.bridge) bridge += (bridge.empty() ? "" : ", ") + step.step + " " + Percent(step.realIRR);
    line("Real rate of return, step by step", bridge);
    return out;
}

QByteArray ProFormaText(const FinanceResult& result)
{
    QByteArray out;
    // Right-aligns by filling on the left. A cell as wide as its column or wider is written whole,
    // since cutting a number would falsify it.
    const auto pad = [&out](const std::string& cell, std::size_t width) {
        if (cell.size() < width) out += QByteArray(static_cast<qsizetype>(width - cell.size()), ' ');
        out += cell.c_str();
    };
    for (const Column& column : kColumns) {
        const std::string name = column.name;
        // The name's length plus two leaves a gap between headings: "dscr" gets 6 characters,
        // "investmentMUSD" 16. The rows below must use the same widths, 4 for the year included,
        // or the columns drift apart.
        pad(name, column.member ? name.size() + 2 : 4);
    }
    out += '\n';
    for (const ProFormaYear& row : result.years) {
        for (const Column& column : kColumns) {
            const std::string name = column.name;
            if (!column.member) {
                pad(IntegerText(row.year), 4);
                continue;
            }
            // Three decimals for reading; the table and the JSON carry the full digits.
            const double value = StoreDouble(row.*column.member);
            pad(std::isnan(value) ? std::string("n/a") : FormatPattern("0.000", value), name.size() + 2);
        }
        out += '\n';
    }
    out += '\n';
    out += FinanceLines(result.figures).c_str();
    return out;
}

}  // namespace ventaro
