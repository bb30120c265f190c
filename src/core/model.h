#pragma once
// The economic model: the project's yearly cash flow after tax and its internal rate of return,
// and the cash flow left after funding exploration out of the profitable years.
// Money in M USD, years from 1 (the first construction year), rates as fractions per year.
// Every failure is a CalcError that stops the calculation at the failing step; what was stored
// before it stays, nothing after it changes.
#include <cstdint>
#include <string>
#include <vector>

#include "MatInv.h"

namespace ventaro {

// The window as the calculation sees it: the named controls it reads, nothing else.
class ProjectInputs {
public:
    virtual ~ProjectInputs() = default;
    virtual std::string Text(const std::string& control) const = 0;  // "Label1".."Label4", "Edit9".."Edit18"
    virtual bool Checked(const std::string& control) const = 0;      // "RadioButton1".."RadioButton3"
    virtual int32_t Position(const std::string& control) const = 0;  // "TrackBar1".."TrackBar8"
    // What the front end keeps of each year of a result (chart bars, listing text), in bytes: counted
    // when a calculation's memory is estimated before it starts.
    virtual uint64_t ShownBytesPerYear() const { return 0; }
};

// The one model state. ProjectState{} is the start state: every number 0, every array empty.
struct ProjectState {
    double InvestPerMW = 0;      // M USD per MW
    double OMCost = 0;           // USD per kWh
    double ElecPrice = 0;        // USD per kWh
    double Capacity = 0;         // MW as read, kW once the cash flow is built
    double CapacityFactor = 0;   // fraction of the year at full output
    double TaxRate = 0;          // fraction of a year's positive cash flow
    double MakeUpCost = 0;       // M USD per make-up campaign
    double ExpPortion = 0;       // fraction of a profitable year set aside for exploration
    double MaxExpCost = 0;       // exploration budget, M USD
    double TotalInvestment = 0;  // M USD, negative
    double AnnualRevenue = 0;    // M USD per year
    double AnnualOMCost = 0;     // M USD per year
    double AnnualNet = 0;        // M USD per year
    double ProjectIRR = 0;       // fraction per year; NaN when the cash flow has no rate
    double PriceEscalation = 0;  // read, takes no part in any result
    double InflationRate = 0;    // read, takes no part in any result
    int32_t WellInterval = 0;    // years between make-up campaigns
    int32_t Duration = 0;        // construction years: 6, 7 or 8
    int32_t CommercialPeriod = 0;
    int32_t LastFundedYear = 0;          // last year that paid into the exploration budget
    int32_t CampaignCount = 0;           // negative means none
    int32_t TotalYears = 0;              // Duration + CommercialPeriod: the years of CashFlow
    std::vector<int16_t> CampaignYears;  // entry i: commercial year of campaign i, 0 = no campaign
    DArray CostWeights;                  // over Duration years, adding up to 1
    DArray InvestByYear;                 // over Duration years, negative
    DArray CashFlow;                     // over TotalYears years, after tax
    DArray OperatingFlow;                // over CommercialPeriod years, before tax
};

struct ExplorationResult {
    DArray ExpShare;  // collected for exploration, per year
    DArray ExpFlow;   // CashFlow - ExpShare
    double ExpIRR = 0;
    int32_t ExpCycle = 0;  // LastFundedYear - Duration
};

// Reads the project inputs in the window's order and derives duration, cost weights and the
// make-up campaign schedule. A campaign year outside the commercial period or beyond 16 bits is
// entered as 0, which charges nothing.
void ReadProjectInputs(const ProjectInputs& window, ProjectState& state);
// How many make-up campaigns a commercial period holds at one every `wellInterval` years: the
// period less its first six years, divided and rounded half to even. Campaign i falls in
// commercial year i × wellInterval. Throws CalcError for an interval of 0 or a count beyond 32 bits.
int32_t CampaignCountOf(int32_t commercialPeriod, int32_t wellInterval);
// The joined cash flow before tax (investment years, then commercial years).
void BuildProjectCashFlow(ProjectState& state);
// Taxes every year whose cash flow is above zero; a separate step because the project chart is
// cleared between building the cash flow and taxing it.
void ApplyProjectTax(ProjectState& state);
void ComputeProjectReturn(ProjectState& state);

// The energy one commercial year sells, in kWh: capacity (kW, once the cash flow is built) times
// the hours of a year times the capacity factor, multiplied left to right as the revenue is.
long double AnnualEnergyKWh(const ProjectState& state);
// Calls charge(commercialYear) once for each make-up campaign that BuildProjectCashFlow charges,
// in the order it charges them.
template <typename Charge>
void ForEachChargedCampaign(const ProjectState& state, Charge charge)
{
    // Bounded by the schedule's length as well, so a state that skipped the input step stays safe.
    const int64_t scheduled = static_cast<int64_t>(state.CampaignYears.size()) - 1;
    const int64_t campaigns = state.CampaignCount < scheduled ? state.CampaignCount : scheduled;
    for (int64_t i = 1; i <= campaigns; ++i) {
        const int32_t year = state.CampaignYears[static_cast<std::size_t>(i)];
        if (year >= 1 && year <= state.CommercialPeriod) charge(year);
    }
}
// portionText and maxCostText are the texts of Edit12 and Edit16.
ExplorationResult BuildExplorationFlow(const std::string& portionText, const std::string& maxCostText,
                                       ProjectState& state);
void ComputeExplorationReturn(ExplorationResult& result, int32_t totalYears);

}  // namespace ventaro
