#pragma once
// The make-up schedule of a steam field over the project's commercial years (years from 1, the
// first year of operation), in annual steps:
//   P_f(t) = Σ n_k·q(t − t_k), the initial wells (drilled in construction, not make-up) counted
//   from year 1; a year's deliverability includes the wells drilled in it.
//   wells drilled in year t = ceil((demand − P_f before drilling) / q0 / s), at most the rig limit,
//   in every short year ("hold"), every k-th year ("campaigns") or never ("none").
//   successful wells = drilled × s, dry = drilled × (1 − s): expectations, so the schedule is
//   deterministic; injection wells = drilled × injectors per producer, drilled and costed alike.
//   plant output P(t) = min(capacity, P_f(t)); energy = P(t) × 8766 h × capacity factor.
// Demand is the plant's capacity. MW, MWh, M USD. Throws SteamFieldError for a bad input.
#include <cstdint>
#include <string>
#include <vector>

#include "SteamFieldInputs.h"

namespace ventaro {

// What the schedule takes from the project.
struct SteamFieldProject {
    long double capacityMW = 0;
    long double capacityFactor = 0;
    int32_t commercialYears = 0;
    long double wellCostMUSD = 0;  // the project's cost of one make-up well
};

// The longest run the steam field screens: it bounds the harmonic and hyperbolic sums.
inline constexpr int32_t kMaxSteamFieldYears = 10000;

struct SteamFieldYear {
    int32_t year = 0;
    long double deliverabilityMW = 0;  // with the make-up wells
    long double withoutMakeUpMW = 0;   // the initial wells alone
    long double outputMW = 0;
    long double wellsDrilled = 0;      // production wells, whole, dry ones included
    long double dryWells = 0;
    long double injectionWells = 0;
    long double makeUpCostMUSD = 0;
    long double energyMWh = 0;
    bool shortOfDemand = false;
};

// The project's own terms: `wellsPerCampaign` wells in each campaign, one every
// `yearsBetweenCampaigns` years as the project schedules them; `shortYears` are the years such a
// campaign leaves the field below demand.
struct UniformCampaign {
    long double wellsPerCampaign = 0;
    int32_t yearsBetweenCampaigns = 0;
    std::vector<int32_t> shortYears;
};

struct SteamFieldSchedule {
    long double initialWells = 0;
    long double wellCostMUSD = 0;  // one well, production or injection
    std::string wellCostBasis;     // where the cost comes from, for a label
    std::vector<SteamFieldYear> years;
    long double wellsDrilled = 0;
    long double dryWells = 0;
    long double injectionWells = 0;
    long double makeUpCapitalMUSD = 0;
    long double averageCapacityFactor = 0;  // energy over capacity × 8766 h × years
    std::vector<int32_t> shortYears;
    UniformCampaign bestCampaign;
};

SteamFieldSchedule RunSteamFieldSchedule(const SteamFieldInputs& inputs, const SteamFieldProject& project);

}  // namespace ventaro
