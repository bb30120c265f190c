/*
 * Fits a uniform drilling campaign to a yearly schedule and spreads a campaign back over the
 * years. Both directions take their number of campaigns from ChargedCampaigns, so the fit is
 * judged on the same campaigns that are later laid out.
 */
#include "BestCampaign.h"

#include <algorithm>
#include <cmath>

#include "model.h"

namespace ventaro {
// The cap at years / interval keeps the last campaign inside the period: 30 years at an interval
// of 7 allows at most 4, the last in year 28. The interval must be at least 1 and years not
// negative.
int32_t ChargedCampaigns(int32_t years, int32_t interval)
{
    return std::clamp(CampaignCountOf(years, interval), 0, years / interval);
}

CampaignMatch BestUniformCampaign(const std::vector<long double>& wellsByYear)
{
    const auto years = static_cast<int32_t>(wellsByYear.size());
    // drilledSoFar(t) and its prefix sums, t from 1.
    std::vector<long double> prefix(wellsByYear.size() + 1, 0);
    long double drilled = 0;
    long double squares = 0;
    for (int32_t t = 1; t <= years; ++t) {
        drilled += wellsByYear[static_cast<std::size_t>(t - 1)];
        squares += drilled * drilled;
        prefix[static_cast<std::size_t>(t)] = prefix[static_cast<std::size_t>(t - 1)] + drilled;
    }

    CampaignMatch best;
    long double bestGap = INFINITY;
    for (int32_t interval = 1; interval <= years; ++interval) {
        const int32_t campaigns = ChargedCampaigns(years, interval);
        if (campaigns < 1) continue;
        // The campaign's wells so far are W·j(t), j(t) = campaigns held by year t.
        long double jj = 0;
        long double sj = 0;
        for (int32_t j = 1; j <= campaigns; ++j) {
            const int32_t first = j * interval;
            // A campaign's count holds until the next one, and the last one's to the end of the
            // period.
            const int32_t last = j < campaigns ? first + interval - 1 : years;
            jj += static_cast<long double>(j) * j * (last - first + 1);
            sj += j * (prefix[static_cast<std::size_t>(last)] - prefix[static_cast<std::size_t>(first - 1)]);
        }
        // The gap is a parabola in W with its lowest point at sj / jj, so the best whole W is one
        // of its two neighbours. For wells 0, 2, 0, 2 and two campaigns at interval 2, jj = 6, sj
        // = 12 and squares = 24: W = 2 and the gap is 0.
        const long double ideal = sj / jj;
        for (const long double wells : {std::floor(ideal), std::ceil(ideal)}) {
            const long double gap = squares - 2 * wells * sj + wells * wells * jj;
            // Strictly less, so a tie keeps the shorter interval, and within it the smaller W.
            if (gap < bestGap) {
                bestGap = gap;
                best = {wells, interval};
            }
        }
    }
    return best;
}

std::vector<long double> CampaignWellsByYear(const CampaignMatch& campaign, int32_t years)
{
    std::vector<long double> wells(static_cast<std::size_t>(years), 0);
    // An interval of 0 means no campaign was found; returning here also avoids dividing by it.
    if (campaign.yearsBetweenCampaigns < 1) return wells;
    const int32_t campaigns = ChargedCampaigns(years, campaign.yearsBetweenCampaigns);
    for (int32_t j = 1; j <= campaigns; ++j)
        wells[static_cast<std::size_t>(j * campaign.yearsBetweenCampaigns - 1)] = campaign.wellsPerCampaign;
    return wells;
}

}  // namespace ventaro
