/*
 * Copies a document and overwrites its make-up inputs with a campaign's terms and a well cost, all
 * as text. The cost is rounded and checked first, then its text is stored, and last the slider row
 * is fitted around it, since a widened limit takes over that same text. The caller's document is
 * not changed.
 */
#include "SteamFieldApply.h"

#include <algorithm>
#include <cfloat>
#include <cmath>

#include "CalcError.h"
#include "numtext.h"

namespace ventaro {
namespace {

constexpr int kRowPositions = 10;

// The slider's position nearest `value`, the limits widened to it; limits that are no numbers
// stay, and so does the slider.
void PlaceOnRow(ValueRow& row, long double value)
{
    long double low = 0;
    long double high = 0;
    try {
        low = ParseReal(row.min);
        high = ParseReal(row.max);
    } catch (const CalcError&) {
        return;
    }
    if (value < low) {
        row.min = row.value;
        low = value;
    }
    if (value > high) {
        row.max = row.value;
        high = value;
    }
    const long double span = high - low;
    // With limits 2 and 6 and a value of 7, the upper limit becomes 7 and the position (7 - 2) / 5
    // * 10 = 10. Equal limits would divide by zero, so they give 0.
    row.position = span == 0 ? 0 : static_cast<int>(std::lround((value - low) / span * kRowPositions));
    row.position = std::clamp(row.position, 0, kRowPositions);
}

}  // namespace

AppliedCampaign ApplySteamField(const ProjectDocument& document, const UniformCampaign& campaign,
                                const SteamFieldSchedule& schedule, long double injectorsPerProducer)
{
    AppliedCampaign applied{document, {}};
    ProjectDocument& out = applied.document;
    out.wellsPerCampaign = FormatGeneral(campaign.wellsPerCampaign);
    out.yearsBetweenCampaigns = IntegerText(campaign.yearsBetweenCampaigns);
    const long double cost = std::round(schedule.wellCostMUSD * (1 + injectorsPerProducer) * 1000) / 1000;
    // Written as a negated comparison so that NaN is refused along with infinity and values too
    // large for a double.
    if (!(cost <= DBL_MAX))
        throw SteamFieldError("injectorsPerProducer and the well cost give a cost per make-up well beyond the range "
                              "of a figure (" + FormatGeneral(cost) + " M USD)");
    out.makeUpCost.value = FormatGeneral(cost);
    PlaceOnRow(out.makeUpCost, ParseReal(out.makeUpCost.value));
    applied.summary = out.wellsPerCampaign + " wells every " + out.yearsBetweenCampaigns + " years at " +
                      out.makeUpCost.value + " M USD a well";
    return applied;
}

}  // namespace ventaro
