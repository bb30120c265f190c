#pragma once
// The uniform campaign closest to a drilling schedule, in the project's terms: W wells in each of
// the project's campaigns, one every k years (campaign i in year i·k, as many as the project
// counts for its commercial period). Closest means the least sum over the years of the squared
// gap between the wells drilled so far by the schedule and by the campaign; W is whole.
// Each k costs O(years / k) with prefix sums, so all k from 1 to the years cost O(years·log years).
#include <cstdint>
#include <vector>

namespace ventaro {

struct CampaignMatch {
    long double wellsPerCampaign = 0;
    int32_t yearsBetweenCampaigns = 0;  // 0 when the period holds no campaign at any interval
};

// The campaigns the project charges within `years` at one every `interval` years.
int32_t ChargedCampaigns(int32_t years, int32_t interval);

// wellsByYear[t − 1]: the wells drilled in year t (whole numbers).
CampaignMatch BestUniformCampaign(const std::vector<long double>& wellsByYear);

// The years (from 1) in which the campaign drills, and how many it drills in each.
std::vector<long double> CampaignWellsByYear(const CampaignMatch& campaign, int32_t years);

}  // namespace ventaro
