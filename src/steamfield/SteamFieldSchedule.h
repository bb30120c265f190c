#pragma once
// The make-up schedule of a steam field over the project's commercial years (years from 1, the
// first year of operation), in annual steps:
//   P_f(t) = Σ n_k·q(t − t_k), the initial wells (drilled in construction, not make-up) counted
//   from year 1; a year's deliverability includes the wells drilled in it.
//   "hold" keeps deliverability at demand × (1 + reserve margin): wells drilled in year t =
//   ceil((demand·(1 + margin) − P_f before drilling) / q0 / s) when P_f falls below it; "campaigns"
//   tops up to demand every k-th year, ceil((demand − P_f) / q0 / s); "none" never drills. The rig
//   limit caps the wells of a year.
//   successful wells = drilled × s, dry = drilled × (1 − s): expectations, so the schedule is
//   deterministic; injection wells = drilled × injectors per producer, drilled and costed alike.
//   plant output P(t) = min(capacity, P_f(t)); energy = P(t) × 8766 h × capacity factor.
// Demand is the plant's capacity. MW, MWh, M USD. Throws SteamFieldError for a bad input, and for
// inputs whose figures lie beyond the range of a double, naming them.
#include <atomic>
#include <cstdint>
#include <string>
#include <vector>

#include "FieldDeliverability.h"
#include "SteamFieldInputs.h"

namespace ventaro {

// What the schedule takes from the project.
struct SteamFieldProject {
    long double capacityMW = 0;
    long double capacityFactor = 0;
    int32_t commercialYears = 0;
    long double wellCostMUSD = 0;  // the project's cost of one make-up well
    int32_t constructionYears = 0;  // commercial year t is project year constructionYears + t
};

// The longest run the steam field screens: it bounds the harmonic and hyperbolic sums.
inline constexpr int32_t kMaxSteamFieldYears = 10000;

struct SteamFieldYear {
    int32_t year = 0;         // commercial year, from 1
    int32_t projectYear = 0;  // from the start of construction, as the other pages count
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
// `yearsBetweenCampaigns` years as the project schedules them (0 years: no such campaign);
// `shortYears` (commercial years) are the years such a campaign leaves the field below demand,
// and the energy it does not deliver is the demand's less the plant's output in them.
struct UniformCampaign {
    long double wellsPerCampaign = 0;
    int32_t yearsBetweenCampaigns = 0;
    std::vector<int32_t> shortYears;
    long double energyShortMWh = 0;
    long double energyShortShare = 0;  // of the demand's energy over the commercial years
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
    int32_t constructionYears = 0;
    UniformCampaign bestCampaign;  // the closest to the schedule
    UniformCampaign neverShort;    // the fewest wells over the project that never leaves it short
};

// A run stopped because a newer one replaces it.
struct ScheduleCancelled {};

// `sums` chooses the deliverability's sums (FieldDeliverability.h); wells and totals are the same
// either way. A `cancelled` flag that turns true stops the run with ScheduleCancelled.
SteamFieldSchedule RunSteamFieldSchedule(const SteamFieldInputs& inputs, const SteamFieldProject& project,
                                         FieldSums sums = FieldSums::Bounded,
                                         const std::atomic<bool>* cancelled = nullptr);

// The field with `wellsPerCampaign` wells every `yearsBetweenCampaigns` years (as the project
// schedules its campaigns) as its only make-up, no rig limit: its short years and what they miss.
UniformCampaign RunUniformCampaign(const SteamFieldInputs& inputs, const SteamFieldProject& project,
                                   long double wellsPerCampaign, int32_t yearsBetweenCampaigns);

}  // namespace ventaro
