#include "SteamFieldSchedule.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <functional>

#include "BestCampaign.h"
#include "WellCost.h"
#include "numtext.h"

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

bool Short(long double deliverabilityMW, long double demandMW) { return deliverabilityMW < demandMW * (1 - kMetShare); }

// What a year's drilling makes of the deliverability before it: both rise with it, or fall, so
// that the two ends of its uncertainty give the year's outcome whenever they agree.
struct YearOutcome {
    long double wells = 0;
    bool shortOfDemand = false;
    bool fullOutput = false;  // the plant runs at its capacity
    bool operator==(const YearOutcome& other) const
    {
        return wells == other.wells && shortOfDemand == other.shortOfDemand && fullOutput == other.fullOutput;
    }
};

using Drilling = std::function<long double(int32_t year, long double deliverabilityMW)>;

// A field run: the schedule (its years only when kept) and what its short years miss of demand.
struct Simulated {
    SteamFieldSchedule schedule;
    long double missingMW = 0;  // Σ (demand − output) over the short years
};

struct Run {
    const SteamFieldInputs& inputs;
    const SteamFieldProject& project;
    FieldSums sums;
    const std::atomic<bool>* cancelled;
    DeclineCurve curve = DeclineCurveOf(inputs);
    // The exact run tabulates as the field always did, e^(−D·τ) for every age.
    std::vector<long double> outputByAge = OutputByAge(curve, project.commercialYears, sums == FieldSums::Exact);

    // The field year by year, drilling what `drill` asks in each year. With `keepYears` the years are
    // kept and a year below capacity delivers the exact deliverability; without, only its short
    // years are exact, and what they miss lies within the bound of the sums.
    Simulated Simulate(long double initialWells, const Drilling& drill, const SteamFieldInputs& in, bool keepYears) const
    {
        const long double demand = project.capacityMW;
        Simulated run;
        SteamFieldSchedule& schedule = run.schedule;
        schedule.initialWells = initialWells;
        schedule.constructionYears = project.constructionYears;
        if (keepYears) schedule.years.reserve(static_cast<std::size_t>(project.commercialYears));
        FieldDeliverability field(curve, outputByAge, sums);
        const auto outcome = [&](int32_t t, long double before) {
            YearOutcome o;
            o.wells = drill(t, before);
            if (in.rigLimit) o.wells = std::min(o.wells, *in.rigLimit);
            // As FieldDeliverability::Add sums it.
            const long double successful = o.wells * in.successRate;
            const long double after = successful == 0 ? before : before + successful * curve.initialOutputMW;
            o.shortOfDemand = Short(after, demand);
            o.fullOutput = after >= demand;
            return o;
        };
        long double energy = 0;
        for (int32_t t = 1; t <= project.commercialYears; ++t) {
            if (cancelled && cancelled->load(std::memory_order_relaxed)) throw ScheduleCancelled{};
            SteamFieldYear year;
            year.year = t;
            year.projectYear = project.constructionYears + t;
            long double before = field.NextYear();
            if (t == 1) before = field.Add(initialWells);
            YearOutcome o;
            if (const long double doubt = field.Uncertainty(); doubt > 0) {
                // The exact sum lies between the two ends: where they agree, so does it.
                o = outcome(t, before - 2 * doubt);
                // A year below capacity delivers the deliverability itself: its energy takes the exact sum.
                if ((keepYears && !o.fullOutput) || !(o == outcome(t, before + 2 * doubt)))
                    o = outcome(t, before = field.Exact());
            } else {
                o = outcome(t, before);
            }
            year.wellsDrilled = o.wells;
            year.dryWells = year.wellsDrilled * (1 - in.successRate);
            year.injectionWells = year.wellsDrilled * in.injectorsPerProducer;
            year.deliverabilityMW = field.Add(year.wellsDrilled * in.successRate);
            year.withoutMakeUpMW = initialWells * field.OutputAtAge(t - 1);
            year.shortOfDemand = o.shortOfDemand;
            year.outputMW = std::min(demand, year.deliverabilityMW);
            year.energyMWh = year.outputMW * kHoursPerYear * project.capacityFactor;
            schedule.wellsDrilled += year.wellsDrilled;
            schedule.dryWells += year.dryWells;
            schedule.injectionWells += year.injectionWells;
            energy += year.energyMWh;
            if (year.shortOfDemand) {
                run.missingMW += demand - year.outputMW;
                schedule.shortYears.push_back(t);
            }
            if (keepYears) schedule.years.push_back(year);
        }
        schedule.averageCapacityFactor = energy / (demand * kHoursPerYear * project.commercialYears);
        return run;
    }

    // The field with `campaign` as its only make-up (no rig limit: the campaign drills what it says).
    UniformCampaign WithCampaign(const CampaignMatch& match, long double initialWells) const
    {
        const std::vector<long double> wells = CampaignWellsByYear(match, project.commercialYears);
        SteamFieldInputs unlimited = inputs;
        unlimited.rigLimit.reset();
        const Simulated field = Simulate(
            initialWells, [&](int32_t year, long double) { return wells[static_cast<std::size_t>(year - 1)]; },
            unlimited, false);
        UniformCampaign campaign{match.wellsPerCampaign, match.yearsBetweenCampaigns, field.schedule.shortYears, 0, 0};
        campaign.energyShortMWh = field.missingMW * kHoursPerYear * project.capacityFactor;
        campaign.energyShortShare = field.missingMW / (project.capacityMW * project.commercialYears);
        return campaign;
    }

    // The uniform campaign with the fewest wells over the project that never leaves the field short.
    // The field is linear in W: P(t) = without(t) + W·s·Σ_j q(t − j·k), so each interval k's least W
    // is a maximum over the years; the best is then checked, and moved by whole wells, on the field.
    UniformCampaign NeverShort(const SteamFieldSchedule& schedule, int32_t closestInterval) const
    {
        const int32_t years = project.commercialYears;
        const long double demand = project.capacityMW;
        // The initial wells alone, contiguous, and the years they leave short.
        std::vector<long double> alone(static_cast<std::size_t>(years) + 1, 0);
        std::vector<int32_t> shortAlone;
        for (const SteamFieldYear& y : schedule.years) {
            alone[y.year] = y.withoutMakeUpMW;
            if (Short(y.withoutMakeUpMW, demand)) shortAlone.push_back(y.year);
        }
        const auto without = [&](int32_t t) { return alone[t]; };
        if (shortAlone.empty()) return {0, std::max(closestInterval, 1), {}, 0, 0};
        const int32_t firstShort = shortAlone.front();
        std::vector<long double> output(outputByAge);
        for (long double& q : output) q *= inputs.successRate;

        // Σ_j q(t − j·k) over the campaigns held by year t, for every year, interval k.
        std::vector<long double> reach(static_cast<std::size_t>(years) + 1, 0);
        const auto reachOf = [&](int32_t interval) {
            const int32_t campaigns = ChargedCampaigns(years, interval);
            const int32_t lastFull = (campaigns + 1) * interval - 1;  // to here every campaign so far is held
            for (int32_t t = 1; t <= years; ++t) {
                reach[t] = t < interval ? 0 : output[t - interval] + (t < 2 * interval ? 0 : reach[t - interval]);
                if (t > lastFull) {
                    long double sum = 0;
                    for (int32_t j = 1; j <= campaigns; ++j) sum += output[t - j * interval];
                    reach[t] = sum;
                }
            }
        };
        const long double needed = demand * (1 - kMetShare);
        CampaignMatch best;
        long double fewest = INFINITY;
        // Wells drilled in year k deliver in year k: the first campaign must come by the first short year.
        for (int32_t interval = 1; interval <= firstShort; ++interval) {
            const int32_t campaigns = ChargedCampaigns(years, interval);
            if (campaigns < 1) continue;
            reachOf(interval);
            long double most = 0;  // the ceiling of the largest share is the largest ceiling
            bool possible = true;
            for (const int32_t t : shortAlone) {
                possible = possible && reach[t] > 0;
                most = std::max(most, (needed - without(t)) / reach[t]);
            }
            const long double wells = std::ceil(most);
            // Fewer campaigns win a tie: each is a rig mobilised.
            if (possible && wells * campaigns <= fewest) {
                fewest = wells * campaigns;
                best = {wells, interval};
            }
        }
        if (best.yearsBetweenCampaigns == 0) return {};

        // The linear field's margins at W and W − 1 lie far beyond the sums' rounding, unless one is
        // within a part in 10¹² of demand: then the field itself decides, and whole wells move W.
        reachOf(best.yearsBetweenCampaigns);
        const auto tightest = [&](long double wells) {
            long double margin = INFINITY;
            for (const int32_t t : shortAlone) margin = std::min(margin, (without(t) + wells * reach[t]) / needed - 1);
            return margin;
        };
        constexpr long double kClear = 1e-12L;
        if (tightest(best.wellsPerCampaign) > kClear && tightest(best.wellsPerCampaign - 1) < -kClear)
            return {best.wellsPerCampaign, best.yearsBetweenCampaigns, {}, 0, 0};
        UniformCampaign campaign = WithCampaign(best, schedule.initialWells);
        for (int step = 0; step < 8 && !campaign.shortYears.empty(); ++step)
            campaign = WithCampaign({++best.wellsPerCampaign, best.yearsBetweenCampaigns}, schedule.initialWells);
        if (!campaign.shortYears.empty()) return {};
        while (best.wellsPerCampaign > 0) {
            const UniformCampaign fewer =
                WithCampaign({best.wellsPerCampaign - 1, best.yearsBetweenCampaigns}, schedule.initialWells);
            if (!fewer.shortYears.empty()) break;
            campaign = fewer;
            --best.wellsPerCampaign;
        }
        return campaign;
    }
};

// A figure beyond the double range cannot be shown or stored: the inputs it comes from are named.
// `inputs` is the subject with its verb: "injectorsPerProducer gives".
void CheckFits(long double value, const char* inputs, const char* what, const char* unit)
{
    if (std::fabs(value) <= DBL_MAX) return;
    throw SteamFieldError(std::string(inputs) + ' ' + what + " beyond the range of a figure (" + FormatGeneral(value) +
                          ' ' + unit + ')');
}

void CheckFigures(const SteamFieldSchedule& s, const SteamFieldInputs& inputs)
{
    const char* cost = inputs.wellCost == WellCostSource::Depth ? "wellDepthM and costCoefficients give"
                                                                 : "makeUpCostMUSDPerWell gives";
    CheckFits(s.wellCostMUSD, cost, "a well cost", "M USD");
    CheckFits(s.initialWells, "wellOutputMW and reserveMargin give", "a count of initial wells", "wells");
    CheckFits(s.initialWells * inputs.wellOutputMW, "initialWells and wellOutputMW give", "a deliverability", "MW");
    CheckFits(s.wellsDrilled, "wellOutputMW and successRate give", "a count of wells", "wells");
    CheckFits(s.injectionWells, "injectorsPerProducer gives", "a count of injection wells", "wells");
    for (const SteamFieldYear& y : s.years) {
        CheckFits(y.deliverabilityMW, "initialWells and wellOutputMW give", "a deliverability", "MW");
        CheckFits(y.makeUpCostMUSD, "injectorsPerProducer and the well cost give", "a make-up cost", "M USD");
    }
    CheckFits(s.makeUpCapitalMUSD, "injectorsPerProducer and the well cost give", "a make-up capital", "M USD");
}

// The initial wells are the producing ones: the dry holes of construction are not counted.
long double InitialWellsOf(const SteamFieldInputs& inputs, const SteamFieldProject& project)
{
    if (inputs.initialWells) return *inputs.initialWells;
    return std::ceil(project.capacityMW * (1 + inputs.reserveMargin) / inputs.wellOutputMW - kMetShare);
}

}  // namespace

UniformCampaign RunUniformCampaign(const SteamFieldInputs& inputs, const SteamFieldProject& project,
                                   long double wellsPerCampaign, int32_t yearsBetweenCampaigns)
{
    CheckProject(project);
    const Run run{inputs, project, FieldSums::Bounded, nullptr};
    return run.WithCampaign({wellsPerCampaign, yearsBetweenCampaigns}, InitialWellsOf(inputs, project));
}

SteamFieldSchedule RunSteamFieldSchedule(const SteamFieldInputs& inputs, const SteamFieldProject& project,
                                         FieldSums sums, const std::atomic<bool>* cancelled)
{
    CheckProject(project);
    const WellCost cost = WellCostOf(inputs, project.wellCostMUSD);
    const long double demand = project.capacityMW;
    const long double reserve = demand * (1 + inputs.reserveMargin);
    const long double initialWells = InitialWellsOf(inputs, project);

    const Drilling drill = [&](int32_t year, long double deliverability) -> long double {
        switch (inputs.policy) {
            case MakeUpPolicy::Hold:
                // The reserve held, not only the demand: the margin is what absorbs a year's decline.
                return deliverability >= reserve * (1 - kMetShare) ? 0 : WellsFor(reserve - deliverability, inputs);
            case MakeUpPolicy::Campaigns:
                if (year % inputs.campaignYears != 0 || !Short(deliverability, demand)) return 0;
                return WellsFor(demand - deliverability, inputs);
            case MakeUpPolicy::None:
                break;
        }
        return 0;
    };
    const Run run{inputs, project, sums, cancelled};
    SteamFieldSchedule schedule = run.Simulate(initialWells, drill, inputs, true).schedule;
    schedule.wellCostMUSD = cost.perWellMUSD;
    schedule.wellCostBasis = cost.basis;
    for (SteamFieldYear& year : schedule.years) {
        year.makeUpCostMUSD = (year.wellsDrilled + year.injectionWells) * cost.perWellMUSD;
        schedule.makeUpCapitalMUSD += year.makeUpCostMUSD;
    }
    CheckFigures(schedule, inputs);

    std::vector<long double> wells;
    wells.reserve(schedule.years.size());
    for (const SteamFieldYear& year : schedule.years) wells.push_back(year.wellsDrilled);
    const CampaignMatch match = BestUniformCampaign(wells);
    schedule.bestCampaign = run.WithCampaign(match, initialWells);
    schedule.neverShort = run.NeverShort(schedule, match.yearsBetweenCampaigns);
    return schedule;
}

}  // namespace ventaro
