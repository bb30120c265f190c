#include "ResultsExport.h"

#include <cmath>

#include "ResultTexts.h"
#include "RoundTripText.h"
#include "StoredYears.h"
#include "numtext.h"

namespace ventaro {
namespace {

void AppendNumber(QByteArray& out, double value)
{
    RoundTripDigits digits;
    out.append(digits, WriteRoundTrip(value, digits) - digits);
}

// The total investment is negative in the state; it leaves as the amount spent, never as "-0".
double AmountSpent(double totalInvestment) { return -totalInvestment + 0.0; }

// The header and one row per year, the cells apart by `separator`, each line ended by `lineEnd`.
QByteArray YearTable(const ProjectState& state, const ExplorationResult& exploration, char separator,
                     const char* lineEnd)
{
    QByteArray out;
    out.reserve(64 + state.TotalYears * 48);
    out += "Year";
    out += separator;
    out += "Cash flow after tax (M USD)";
    out += separator;
    out += "Cash flow after exploration (M USD)";
    out += lineEnd;
    // Both flows are checked first, so no table is cut off at a year that does not store.
    CheckYearsStore(state.CashFlow, state.TotalYears);
    CheckYearsStore(exploration.ExpFlow, state.TotalYears);
    for (int32_t year = 1; year <= state.TotalYears; ++year) {
        out += QByteArray::number(year);
        out += separator;
        AppendNumber(out, StoreDouble(state.CashFlow.at(year)));
        out += separator;
        AppendNumber(out, StoreDouble(exploration.ExpFlow.at(year)));
        out += lineEnd;
    }
    return out;
}

void AppendRate(QByteArray& out, double rate, const char* none)
{
    if (std::isnan(rate))
        out += none;
    else
        AppendNumber(out, rate);
}

void AppendJsonFlow(QByteArray& out, const char* key, const DArray& flow, int32_t years)
{
    out += ",\"";
    out += key;
    out += "\":[";
    ForEachStoredYear(flow, years, [&out](int32_t year, long double, double stored) {
        if (year > 1) out += ',';
        AppendNumber(out, stored);
    });
    out += ']';
}

void AppendJsonMember(QByteArray& out, const char* key, double value)
{
    out += ",\"";
    out += key;
    out += "\":";
    AppendNumber(out, value);
}

void AppendLine(QByteArray& out, const std::string& line)
{
    out += line.c_str();
    out += '\n';
}

}  // namespace

QByteArray CashFlowCsv(const ProjectState& state, const ExplorationResult& exploration)
{
    return YearTable(state, exploration, ',', "\r\n");
}

QByteArray ResultsTable(const ProjectState& state, const ExplorationResult& exploration)
{
    QByteArray out = YearTable(state, exploration, '\t', "\n");
    out += "\nInternal rate of return without new exploration\t";
    AppendRate(out, state.ProjectIRR, "n/a");
    out += "\nInternal rate of return with one exploration\t";
    AppendRate(out, exploration.ExpIRR, "n/a");
    out += "\nTotal investment (M USD)\t";
    AppendNumber(out, AmountSpent(state.TotalInvestment));
    out += "\nExploration cycle (years)\t";
    out += QByteArray::number(exploration.ExpCycle);
    out += '\n';
    return out;
}

QByteArray ResultsJson(const ProjectState& state, const ExplorationResult& exploration)
{
    QByteArray out;
    out.reserve(256 + state.TotalYears * 48);
    out += "{\"projectIRR\":";
    AppendRate(out, state.ProjectIRR, "null");
    out += ",\"explorationIRR\":";
    AppendRate(out, exploration.ExpIRR, "null");
    AppendJsonMember(out, "totalInvestmentMUSD", AmountSpent(state.TotalInvestment));
    AppendJsonMember(out, "annualRevenueMUSD", state.AnnualRevenue);
    AppendJsonMember(out, "annualOMCostMUSD", state.AnnualOMCost);
    AppendJsonMember(out, "annualNetMUSD", state.AnnualNet);
    out += ",\"explorationCycleYears\":";
    out += QByteArray::number(exploration.ExpCycle);
    AppendJsonFlow(out, "projectCashFlowMUSD", state.CashFlow, state.TotalYears);
    AppendJsonFlow(out, "explorationCashFlowMUSD", exploration.ExpFlow, state.TotalYears);
    out += '}';
    return out;
}

QByteArray ResultsText(const ProjectState& state, const ExplorationResult& exploration)
{
    QByteArray out;
    AppendLine(out, ProjectTitleText(state.ProjectIRR));
    AppendLine(out, ProjectFootText(state.TotalInvestment));
    AppendLine(out, ExplorationTitleText(exploration.ExpIRR));
    AppendLine(out, ExplorationFootText(exploration.ExpCycle));
    out += '\n';
    if (state.TotalYears >= 1)
        AppendLine(out, ListingText(state.CashFlow, exploration.ExpFlow, state.TotalYears));
    return out;
}

}  // namespace ventaro
