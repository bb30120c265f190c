/*
 * Turns one finished scenario result into text in four forms: CSV, a tab-separated table, compact
 * JSON and plain text. CSV and table share YearTable, which differs between them only in separator
 * and line end; the table then appends the rates and the investor's figures. JSON goes through
 * WriteResults, which fixes the members and their order and drives a ResultsWriter, so another
 * writer gets the same structure. Plain text is put together from wording helpers declared
 * elsewhere. Numbers formatted here go through AppendNumber, and NaN becomes "null" in JSON and
 * "n/a" in the table.
 */
#include "ResultsExport.h"

#include <cmath>
#include <string>
#include <utility>

#include "FinanceExport.h"
#include "MetricTexts.h"
#include "ResultTexts.h"
#include "RoundTripText.h"
#include "StoredYears.h"
#include "numtext.h"

namespace ventaro {
namespace {

void AppendNumber(QByteArray& out, double value)
{
    // WriteRoundTrip fills the buffer and returns the end of what it wrote, so the subtraction is
    // the length to append; no terminating zero is relied on.
    RoundTripDigits digits;
    out.append(digits, WriteRoundTrip(value, digits) - digits);
}

// The total investment is negative in the state; it leaves as the amount spent, never as "-0".
double AmountSpent(double totalInvestment) { return -totalInvestment + 0.0; }

// The header and one row per year, the cells apart by `separator`, each line ended by `lineEnd`.
QByteArray YearTable(const ScenarioResult& result, char separator, const char* lineEnd)
{
    const ProjectState& state = result.state;
    const DArray& project = state.CashFlow;
    const DArray& exploration = result.exploration.ExpFlow;
    const std::string basis = DiscountBasisText(result.value);
    QByteArray out;
    // Room for the header and an estimated 112 bytes a year, so 30 years reserve 256 + 3360 = 3616
    // bytes. A low estimate costs a reallocation, never text.
    out.reserve(256 + state.TotalYears * 112);
    for (const std::string& header :
         {std::string("Year"), std::string("Cash flow after tax (M USD)"),
          std::string("Cash flow after exploration (M USD)"), std::string("Cumulative cash flow after tax (M USD)"),
          std::string("Cumulative cash flow after exploration (M USD)"),
          "Discounted cumulative cash flow after tax (M USD, " + basis + ")",
          "Discounted cumulative cash flow after exploration (M USD, " + basis + ")"}) {
        // The separator goes before each header but the first, so no line ends in a stray one; the
        // rows below do the same by writing the year first.
        if (header != "Year") out += separator;
        out += header.c_str();
    }
    out += lineEnd;
    // Both flows are checked first, so no table is cut off at a year that does not store.
    CheckYearsStore(project, state.TotalYears);
    CheckYearsStore(exploration, state.TotalYears);
    // One set of factors serves both flows, so their discounted columns share a basis. It is
    // indexed by year without a bounds check and must reach TotalYears.
    const DArray factors = DiscountFactors(result.value.discountRate, result.value.discounting, state.TotalYears);
    // Running sums: 0 and 1 are the plain flows, 2 and 3 the discounted ones, project before
    // exploration. They stay in long double and only the printed cell is rounded, so rounding to
    // double does not build up over the years. Project flows of -10 and 4 with factors 1 and 0.5
    // leave sums[0] at -6 and sums[2] at -8.
    long double sums[4] = {0, 0, 0, 0};
    for (int32_t year = 1; year <= state.TotalYears; ++year) {
        sums[0] += project.at(year);
        sums[1] += exploration.at(year);
        sums[2] += project.at(year) * factors[year];
        sums[3] += exploration.at(year) * factors[year];
        out += QByteArray::number(year);
        // The order of the cells must match the order of the headers above; nothing else ties a
        // column to its label.
        for (const long double cell : {project.at(year), exploration.at(year), sums[0], sums[1], sums[2], sums[3]}) {
            out += separator;
            AppendNumber(out, StoreDouble(cell));
        }
        out += lineEnd;
    }
    return out;
}

// NaN stands for "there is no such figure"; `none` is the text the output form uses for it.
void AppendRate(QByteArray& out, double rate, const char* none)
{
    if (std::isnan(rate))
        out += none;
    else
        AppendNumber(out, rate);
}

void AppendLine(QByteArray& out, const std::string& line)
{
    out += line.c_str();
    out += '\n';
}

// ResultsJson's text: compact, every number in its shortest round-trip form.
class JsonResultsWriter : public ResultsWriter {
public:
    // Keeps a reference, so `out` must outlive the writer. The caller has already written the
    // outer "{", which is why first_ starts as true.
    explicit JsonResultsWriter(QByteArray& out) : out_(out) {}

    void Open(const char* key) override
    {
        Key(key);
        out_ += '{';
        // The new object has no members yet, so its first key must not get a comma.
        first_ = true;
    }
    void Close() override
    {
        out_ += '}';
        // The object just closed is itself a member of its parent, so whatever follows needs a
        // comma, even if the closed object was empty. That is why one flag is enough at any depth:
        // Open("value"), Figure("a", 1), Close, Figure("b", 2) gives "value":{"a":1},"b":2.
        first_ = false;
    }
    void Figure(const char* key, double value) override
    {
        Key(key);
        AppendRate(out_, value, "null");
    }
    void Whole(const char* key, int64_t value) override
    {
        Key(key);
        out_ += QByteArray::number(value);
    }
    // Key and word are written without escaping, so neither may hold a quote, a backslash or a
    // control character.
    void Word(const char* key, const char* word) override
    {
        Key(key);
        out_ += '"';
        out_ += word;
        out_ += '"';
    }
    // The text is copied in unchanged and must be one complete JSON value.
    void Json(const char* key, const QByteArray& json) override
    {
        Key(key);
        out_ += json;
    }
    void Flow(const char* key, const DArray& flow, int32_t years) override
    {
        Key(key);
        out_ += '[';
        ForEachStoredYear(flow, years, [this](int32_t year, long double, double stored) {
            // The elements carry no key, so Key's comma handling does not apply; the comma hangs
            // on the year instead, with year 1 as the first element.
            if (year > 1) out_ += ',';
            AppendNumber(out_, stored);
        });
        out_ += ']';
    }

private:
    void Key(const char* key)
    {
        if (!first_) out_ += ',';
        first_ = false;
        out_ += '"';
        out_ += key;
        out_ += "\":";
    }

    QByteArray& out_;
    bool first_ = true;
};

// Opens and closes its own object, so the caller is left at the level it was on.
void WriteFlowValue(ResultsWriter& writer, const char* key, const FlowValue& flow)
{
    writer.Open(key);
    writer.Figure("npvMUSD", flow.npvMUSD);
    writer.Figure("paybackYears", flow.paybackYears);
    writer.Figure("discountedPaybackYears", flow.discountedPaybackYears);
    writer.Figure("profitabilityIndex", flow.profitabilityIndex);
    writer.Close();
}

void WriteValue(ResultsWriter& writer, const ValueMetrics& value)
{
    // The rate and the discounting are written before "value" is opened, so they are its siblings,
    // not its members.
    writer.Figure("discountRate", value.discountRate);
    writer.Word("discounting", DiscountingKey(value.discounting));
    writer.Open("value");
    writer.Figure("lcoeUSDPerKWh", value.lcoeUSDPerKWh);
    writer.Figure("breakEvenPriceUSDPerKWh", value.breakEvenPriceUSDPerKWh);
    WriteFlowValue(writer, "project", value.project);
    WriteFlowValue(writer, "exploration", value.exploration);
    // Without a schedule the key is left out altogether rather than written as null. The
    // schedule's object has a project flow only.
    if (value.schedule) {
        writer.Open("steamFieldSchedule");
        writer.Figure("lcoeUSDPerKWh", value.schedule->lcoeUSDPerKWh);
        writer.Figure("breakEvenPriceUSDPerKWh", value.schedule->breakEvenPriceUSDPerKWh);
        WriteFlowValue(writer, "project", value.schedule->project);
        writer.Close();
    }
    writer.Close();
}

// Label, tab, value per line; the label names the unit and, when discounted, the discounting.
void AppendValueTable(QByteArray& out, const ValueMetrics& value)
{
    const std::string basis = DiscountBasisText(value);
    const auto row = [&out](const std::string& label, double figure) {
        out += label.c_str();
        out += '\t';
        AppendRate(out, figure, "n/a");
        out += '\n';
    };
    // Pointers avoid copying the figures; they stay valid because `value` outlives the loop.
    const std::pair<const char*, const FlowValue*> flows[] = {{"without new exploration", &value.project},
                                                              {"with one exploration", &value.exploration}};
    for (const auto& [name, flow] : flows) {
        row(std::string("Net present value ") + name + " (M USD, " + basis + ")", flow->npvMUSD);
        // Plain payback is not discounted, so its label takes the discounting's words instead of
        // the basis used by the other rows.
        row(std::string("Payback ") + name + " (years, " + DiscountingWords(value.discounting) + ")",
            flow->paybackYears);
        row(std::string("Discounted payback ") + name + " (years, " + basis + ")", flow->discountedPaybackYears);
        row(std::string("Profitability index ") + name + " (" + basis + ")", flow->profitabilityIndex);
    }
    row("Levelised cost of electricity, pre-tax (USD/kWh, " + basis + ")", value.lcoeUSDPerKWh);
    row("Break-even electricity price (USD/kWh, " + basis + ")", value.breakEvenPriceUSDPerKWh);
}

}  // namespace

QByteArray CashFlowCsv(const ScenarioResult& result) { return YearTable(result, ',', "\r\n"); }

QByteArray ResultsTable(const ScenarioResult& result)
{
    const ProjectState& state = result.state;
    const ExplorationResult& exploration = result.exploration;
    QByteArray out = YearTable(result, '\t', "\n");
    // The year table already ends its last line, so this leading line break makes the empty line.
    // Each later label starts with a line break that ends the value before it, and the last value
    // needs its own before the investor's rows.
    out += "\nInternal rate of return without new exploration\t";
    AppendRate(out, state.ProjectIRR, "n/a");
    out += "\nInternal rate of return with one exploration\t";
    AppendRate(out, exploration.ExpIRR, "n/a");
    out += "\nTotal investment (M USD)\t";
    AppendNumber(out, AmountSpent(state.TotalInvestment));
    out += "\nExploration cycle (years)\t";
    out += QByteArray::number(exploration.ExpCycle);
    out += '\n';
    AppendValueTable(out, result.value);
    return out;
}

void WriteResults(const ScenarioResult& result, ResultsWriter& writer, const FinanceFigures* finance)
{
    const ProjectState& state = result.state;
    const ExplorationResult& exploration = result.exploration;
    writer.Figure("projectIRR", state.ProjectIRR);
    writer.Figure("explorationIRR", exploration.ExpIRR);
    writer.Figure("totalInvestmentMUSD", AmountSpent(state.TotalInvestment));
    writer.Figure("annualRevenueMUSD", state.AnnualRevenue);
    writer.Figure("annualOMCostMUSD", state.AnnualOMCost);
    writer.Figure("annualNetMUSD", state.AnnualNet);
    writer.Whole("explorationCycleYears", exploration.ExpCycle);
    WriteValue(writer, result.value);
    writer.Flow("projectCashFlowMUSD", state.CashFlow, state.TotalYears);
    writer.Flow("explorationCashFlowMUSD", exploration.ExpFlow, state.TotalYears);
    // A null `finance` leaves the member out, so a reader must allow for the key being absent.
    if (finance) writer.Json("finance", FinanceFiguresJson(*finance));
}

QByteArray ResultsJson(const ScenarioResult& result, const FinanceFigures* finance)
{
    QByteArray out;
    out.reserve(256 + result.state.TotalYears * 48);
    // The outer braces belong here because WriteResults writes members only; the opening one must
    // precede the first member.
    out += '{';
    JsonResultsWriter writer(out);
    WriteResults(result, writer, finance);
    out += '}';
    return out;
}

QByteArray ResultsText(const ScenarioResult& result, const FinanceFigures* finance)
{
    const ProjectState& state = result.state;
    const ExplorationResult& exploration = result.exploration;
    QByteArray out;
    AppendLine(out, ProjectTitleText(state.ProjectIRR));
    AppendLine(out, ProjectFootText(state.TotalInvestment));
    AppendLine(out, ExplorationTitleText(exploration.ExpIRR));
    AppendLine(out, ExplorationFootText(exploration.ExpCycle));
    out += '\n';
    // With no years the listing is skipped, but the empty lines on both sides remain.
    if (state.TotalYears >= 1)
        AppendLine(out, ListingText(state.CashFlow, exploration.ExpFlow, state.TotalYears));
    out += '\n';
    // Appended as they come, without AppendLine, so these texts must bring their own line ends.
    out += ValueLines(result.value).c_str();
    out += ScheduleValueLines(result.value).c_str();
    if (finance) {
        out += "\nFinance view (money of each year)\n";
        out += FinanceLines(*finance).c_str();
    }
    return out;
}

}  // namespace ventaro
