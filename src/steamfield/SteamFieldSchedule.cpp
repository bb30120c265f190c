/*
 * Simulates a steam field year by year, drilling make-up wells by the chosen policy, then prices
 * the result. One simulation routine serves two runs: the first asks the policy how many wells to
 * drill, the second replays the uniform campaign that best matches the first. Only the short years
 * of the second run are kept, as the measure of how well such a campaign would do. Costs are added
 * after the first run, since drilling decisions do not depend on them.
 */
#include "SteamFieldSchedule.h"

#include <algorithm>
#include <cmath>
#include <functional>

#include "BestCampaign.h"
#include "FieldDeliverability.h"
#include "WellCost.h"

namespace ventaro {
namespace {

// As the project's energy: a year of 365.25 days.
constexpr long double kHoursPerYear = 365.25L * 24;
// Deliverability within this share of demand meets it, so that rounding in the cohort sums
// neither drills an extra well nor marks a met year short.
constexpr long double kMetShare = 1e-9L;

void CheckProject(const SteamFieldProject& project)
{
    // Written as !(x > 0) so that NaN is refused as well. Capacity later divides the energy total,
    // so it cannot be 0.
    if (!(project.capacityMW > 0) || !std::isfinite(project.capacityMW))
        throw SteamFieldError("the plant's capacity must be above 0 MW for the steam field");
    if (project.commercialYears < 1 || project.commercialYears > kMaxSteamFieldYears)
        throw SteamFieldError("the commercial period must be from 1 to " + std::to_string(kMaxSteamFieldYears) +
                              " years for the steam field");
}

// Whole wells that bring `missingMW` at q0 each with success rate s.
long double WellsFor(long double missingMW, const SteamFieldInputs& inputs)
{
    // Missing 12 MW with 5 MW wells and a success rate of 0.8 takes 12 / 5 / 0.8 = 3 wells. The
    // small subtraction keeps a quotient of 3.0000000001 at 3 instead of 4.
    return std::max(0.0L, std::ceil(missingMW / inputs.wellOutputMW / inputs.successRate - kMetShare));
}

using Drilling = std::function<long double(int32_t year, long double deliverabilityMW)>;

// Runs the field year by year, drilling what `drill` asks in each year.
SteamFieldSchedule Simulate(const SteamFieldInputs& inputs, const SteamFieldProject& project,
                            long double initialWells, const Drilling& drill)
{
    // The success rate is applied here and not by the callback, which returns wells drilled with
    // the dry ones included.
    const DeclineCurve curve = DeclineCurveOf(inputs);
    const long double demand = project.capacityMW;
    SteamFieldSchedule schedule;
    schedule.initialWells = initialWells;
    schedule.years.reserve(static_cast<std::size_t>(project.commercialYears));
    FieldDeliverability field(curve, project.commercialYears);
    long double energy = 0;
    for (int32_t t = 1; t <= project.commercialYears; ++t) {
        SteamFieldYear year;
        year.year = t;
        long double before = field.NextYear();
        // The initial wells join after NextYear has opened year 1, so they have age 0 in it, and
        // before the drilling decision, so the policy sees what they deliver.
        if (t == 1) before = field.Add(initialWells);
        year.wellsDrilled = drill(t, before);
        // The limit covers production wells only; injection wells are derived from the limited
        // count. Demand left unmet shows up again in next year's deliverability, so the hold
        // policy goes on drilling for it.
        if (inputs.rigLimit) year.wellsDrilled = std::min(year.wellsDrilled, *inputs.rigLimit);
        // Expected values, so they may be fractions: 3 wells at a success rate of 0.8 count as 0.6
        // dry and 2.4 producing.
        year.dryWells = year.wellsDrilled * (1 - inputs.successRate);
        year.injectionWells = year.wellsDrilled * inputs.injectorsPerProducer;
        year.deliverabilityMW = field.Add(year.wellsDrilled * inputs.successRate);
        // Age is t − 1 because the initial wells count as new in year 1.
        year.withoutMakeUpMW = initialWells * WellOutputMW(curve, t - 1);
        year.outputMW = std::min(demand, year.deliverabilityMW);
        year.energyMWh = year.outputMW * kHoursPerYear * project.capacityFactor;
        year.shortOfDemand = year.deliverabilityMW < demand * (1 - kMetShare);
        schedule.wellsDrilled += year.wellsDrilled;
        schedule.dryWells += year.dryWells;
        schedule.injectionWells += year.injectionWells;
        energy += year.energyMWh;
        if (year.shortOfDemand) schedule.shortYears.push_back(t);
        schedule.years.push_back(year);
    }
    // Equals the project's capacity factor when every year meets demand, and falls below it with
    // each short year's lost output.
    schedule.averageCapacityFactor = energy / (demand * kHoursPerYear * project.commercialYears);
    return schedule;
}

}  // namespace

// Without a given count, the initial wells cover capacity plus margin: 100 MW, a margin of 0.1 and
// 5 MW wells give ceil(110 / 5) = 22. The success rate is left out of this count.
SteamFieldSchedule RunSteamFieldSchedule(const SteamFieldInputs& inputs, const SteamFieldProject& project)
{
    CheckProject(project);
    const WellCost cost = WellCostOf(inputs, project.wellCostMUSD);
    const long double demand = project.capacityMW;
    // The initial wells are the producing ones: the dry holes of construction are not counted.
    const long double initialWells =
        inputs.initialWells ? *inputs.initialWells
                            : std::ceil(demand * (1 + inputs.reserveMargin) / inputs.wellOutputMW - kMetShare);

    const Drilling drill = [&](int32_t year, long double deliverability) -> long double {
        // Campaigns every 5 years may drill in years 5, 10, 15 and so on, and even then only if
        // the field is short.
        const bool drillingYear = inputs.policy == MakeUpPolicy::Hold ||
                                  (inputs.policy == MakeUpPolicy::Campaigns && year % inputs.campaignYears == 0);
        // The same threshold as shortOfDemand in Simulate, so a year that counts as met never
        // triggers drilling.
        if (!drillingYear || deliverability >= demand * (1 - kMetShare)) return 0;
        return WellsFor(demand - deliverability, inputs);
    };
    SteamFieldSchedule schedule = Simulate(inputs, project, initialWells, drill);
    schedule.wellCostMUSD = cost.perWellMUSD;
    schedule.wellCostBasis = cost.basis;
    for (SteamFieldYear& year : schedule.years) {
        // wellsDrilled includes the dry wells, so they are paid for like the producing ones.
        year.makeUpCostMUSD = (year.wellsDrilled + year.injectionWells) * cost.perWellMUSD;
        schedule.makeUpCapitalMUSD += year.makeUpCostMUSD;
    }

    std::vector<long double> wells;
    wells.reserve(schedule.years.size());
    for (const SteamFieldYear& year : schedule.years) wells.push_back(year.wellsDrilled);
    // The match is made on wells drilled, dry ones included, and Simulate applies the success rate
    // to the campaign again. If no campaign fits the period, the yearly counts are all zero and
    // the second run shows the field without make-up wells.
    const CampaignMatch match = BestUniformCampaign(wells);
    const std::vector<long double> campaignWells = CampaignWellsByYear(match, project.commercialYears);
    SteamFieldInputs unlimited = inputs;
    unlimited.rigLimit.reset();  // the campaign drills what it says
    const SteamFieldSchedule uniform = Simulate(unlimited, project, initialWells, [&](int32_t year, long double) {
        return campaignWells[static_cast<std::size_t>(year - 1)];
    });
    schedule.bestCampaign = {match.wellsPerCampaign, match.yearsBetweenCampaigns, uniform.shortYears};
    return schedule;
}

}  // namespace ventaro
