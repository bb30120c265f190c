#include "model.h"

#include <algorithm>
#include <limits>
#include <utility>

#include "CalcError.h"
#include "CashFlowMath.h"
#include "ConstructionShares.h"
#include "FloatChecks.h"
#include "MemoryEstimate.h"
#include "numtext.h"

namespace ventaro {

namespace {

// Campaigns are counted from this many years into the commercial period, whatever the duration.
constexpr int64_t kCampaignOffsetYears = 6;
constexpr long double kHoursPerYear = 365.25L * 24;
constexpr long double kUsdPerMillion = 1000000;

double ReadReal(const ProjectInputs& window, const char* control)
{
    return StoreDouble(ParseReal(window.Text(control)));
}

int32_t ReadInteger(const ProjectInputs& window, const char* control)
{
    return ParseInteger(window.Text(control));
}

int32_t DurationFromButtons(const ProjectInputs& window, int32_t previous)
{
    int32_t duration = previous;
    if (window.Checked("RadioButton1")) duration = 6;
    if (window.Checked("RadioButton2")) duration = 7;
    if (window.Checked("RadioButton3")) duration = 8;
    return duration;
}

// Weight of construction year i = its share of the investment as the year sliders set it.
DArray CostWeightsFromSliders(const ProjectInputs& window, int32_t duration)
{
    // Years 1 to 6 are read whatever the duration, so the shares always have room for them.
    std::vector<int32_t> positions(static_cast<std::size_t>(std::max<int32_t>(duration, 6)));
    for (std::size_t i = 0; i < positions.size(); ++i)
        positions[i] = window.Position("TrackBar" + std::to_string(i + 1));
    return ConstructionShares(positions, duration);
}

}  // namespace

int32_t CampaignCountOf(int32_t commercialPeriod, int32_t wellInterval)
{
    // Formed in 64 bits: a commercial period near -2^31 must not wrap before the division.
    const long double yearsWithCampaigns =
        static_cast<long double>(int64_t{commercialPeriod} - kCampaignOffsetYears);
    const int64_t count = RoundHalfEven(CheckedDivide(yearsWithCampaigns, wellInterval));
    if (count < std::numeric_limits<int32_t>::min() || count > std::numeric_limits<int32_t>::max())
        throw CalcError(msg::kRangeCheck);
    return static_cast<int32_t>(count);
}

namespace {

// Entry i is the commercial year of campaign i. A year outside the commercial period, or beyond
// what a 16-bit entry holds, is entered as 0: no campaign, rather than a charge to a wrong year.
std::vector<int16_t> CampaignYearsOf(int32_t count, int32_t wellInterval, int32_t commercialPeriod)
{
    std::vector<int16_t> years = NewYearArray<int16_t>(int64_t{count} + 1);
    const int64_t lastYear = std::min<int64_t>(commercialPeriod, std::numeric_limits<int16_t>::max());
    for (int64_t i = 1; i <= count; ++i) {
        const int64_t year = i * wellInterval;
        if (year >= 1 && year <= lastYear) years[i] = static_cast<int16_t>(year);
    }
    return years;
}

// What the previous results hold, given back as the new ones replace them.
uint64_t HeldBytes(const ProjectState& state, uint64_t shownBytesPerYear)
{
    const std::size_t years = state.CostWeights.size() + state.InvestByYear.size() + state.CashFlow.size() +
                              state.OperatingFlow.size();
    return years * sizeof(long double) + state.CampaignYears.size() * sizeof(int16_t) +
           static_cast<uint64_t>(std::max(state.TotalYears, 0)) * shownBytesPerYear;
}

// kW over a year at the capacity factor, times a USD/kWh rate, in M USD; multiplied left to right.
double AnnualAmount(const ProjectState& state, double usdPerKWh)
{
    return StoreDouble(AnnualEnergyKWh(state) * usdPerKWh / kUsdPerMillion);
}

}  // namespace

void ReadProjectInputs(const ProjectInputs& window, ProjectState& state)
{
    state.InvestPerMW = ReadReal(window, "Label1");
    state.OMCost = ReadReal(window, "Label2");
    state.ElecPrice = ReadReal(window, "Label3");
    state.PriceEscalation = ReadReal(window, "Edit17");
    state.Capacity = ReadReal(window, "Edit9");
    state.CapacityFactor = ReadReal(window, "Edit10");
    state.TaxRate = ReadReal(window, "Edit14");
    state.InflationRate = ReadReal(window, "Edit18");
    // Kept unrounded: only the campaign cost it multiplies is stored.
    const long double wellsPerCampaign = ParseReal(window.Text("Edit15"));
    state.MakeUpCost = StoreDouble(ParseReal(window.Text("Label4")) * wellsPerCampaign);
    state.WellInterval = ReadInteger(window, "Edit13");
    state.CommercialPeriod = ReadInteger(window, "Edit11");
    state.ExpPortion = ReadReal(window, "Edit12");
    state.MaxExpCost = ReadReal(window, "Edit16");

    state.LastFundedYear = 4;
    state.Duration = DurationFromButtons(window, state.Duration);
    DArray weights = CostWeightsFromSliders(window, state.Duration);
    state.CampaignCount = CampaignCountOf(state.CommercialPeriod, state.WellInterval);
    // The year count is known now: a calculation too large for the memory available is refused
    // before its first year array (the campaign schedule) is allocated.
    const uint64_t shown = window.ShownBytesPerYear();
    CheckCalculationFitsNow(
        CalculationPeakBytes(int64_t{state.Duration} + state.CommercialPeriod, state.CampaignCount, shown),
        HeldBytes(state, shown));
    state.CampaignYears = CampaignYearsOf(state.CampaignCount, state.WellInterval, state.CommercialPeriod);
    state.CostWeights = std::move(weights);
}

void BuildProjectCashFlow(ProjectState& state)
{
    state.TotalInvestment = StoreDouble(-(static_cast<long double>(state.Capacity) * state.InvestPerMW));
    state.InvestByYear = ScaleArray(state.CostWeights, state.Duration, state.TotalInvestment);
    state.Capacity = StoreDouble(static_cast<long double>(state.Capacity) * 1000);
    state.AnnualRevenue = AnnualAmount(state, state.ElecPrice);
    state.AnnualOMCost = AnnualAmount(state, state.OMCost);
    state.AnnualNet = StoreDouble(static_cast<long double>(state.AnnualRevenue) - state.AnnualOMCost);
    state.OperatingFlow =
        ScaleArray(OnesArray(state.CommercialPeriod), state.CommercialPeriod, state.AnnualNet);

    ForEachChargedCampaign(state, [&state](int32_t year) { state.OperatingFlow[year] -= state.MakeUpCost; });

    // Joined first so that TotalYears and CashFlow change together or not at all.
    DArray cashFlow =
        JoinArrays(state.InvestByYear, state.Duration, state.OperatingFlow, state.CommercialPeriod);
    state.TotalYears = static_cast<int32_t>(cashFlow.size()) - 1;
    state.CashFlow = std::move(cashFlow);
}

long double AnnualEnergyKWh(const ProjectState& state)
{
    return static_cast<long double>(state.Capacity) * kHoursPerYear * state.CapacityFactor;
}

void ApplyProjectTax(ProjectState& state)
{
    // Each year by itself: a loss is not carried forward against later profits.
    for (int32_t year = 1; year <= state.TotalYears; ++year) {
        long double& flow = state.CashFlow[year];
        if (flow > 0) flow = (1.0L - state.TaxRate) * flow;
    }
}

void ComputeProjectReturn(ProjectState& state)
{
    state.ProjectIRR = StoreDouble(InternalRateOfReturn(state.CashFlow, state.TotalYears));
}

ExplorationResult BuildExplorationFlow(const std::string& portionText, const std::string& maxCostText,
                                       ProjectState& state)
{
    state.ExpPortion = StoreDouble(ParseReal(portionText));
    state.MaxExpCost = StoreDouble(ParseReal(maxCostText));

    ExplorationResult result;
    result.ExpShare = ScaleArray(state.CashFlow, state.TotalYears, state.ExpPortion);
    for (int32_t year = 1; year <= state.TotalYears; ++year)
        if (result.ExpShare[year] < 0) result.ExpShare[year] = 0;

    // The test comes before the addition, so the year that reaches the maximum is collected in
    // full. When nothing is collected the last funded year of the previous calculation stands.
    // Each year is stored as it is collected: a budget that overflows leaves the last one collected.
    double budget = 0;
    for (int32_t year = 1; year <= state.TotalYears; ++year) {
        if (budget < state.MaxExpCost && result.ExpShare[year] > 0) {
            budget = StoreDouble(budget + result.ExpShare[year]);
            state.LastFundedYear = year;
        }
    }
    for (int32_t year = state.LastFundedYear + 1; year <= state.TotalYears; ++year) result.ExpShare[year] = 0;

    result.ExpFlow = SubtractArrays(state.CashFlow, result.ExpShare, state.TotalYears);
    result.ExpCycle = state.LastFundedYear - state.Duration;
    return result;
}

void ComputeExplorationReturn(ExplorationResult& result, int32_t totalYears)
{
    result.ExpIRR = StoreDouble(InternalRateOfReturn(result.ExpFlow, totalYears));
}

}  // namespace ventaro
