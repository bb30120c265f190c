/*
 * Writes a finished run as CSV text, handing it on in pieces of whole rows. Figures come from the
 * stored results, while DrawText computes the input texts again, and the failures are walked in
 * step with the draws.
 */
#include "DrawsCsv.h"

#include <cmath>
#include <string>

#include "RoundTripText.h"
#include "numtext.h"

namespace ventaro {
namespace {

// Rows go out in pieces of about this size, so a million rows never sit in memory at once.
constexpr size_t kPieceSize = 1 << 16;

void AppendRate(std::string& out, double rate)
{
    if (!std::isfinite(rate)) {
        out += "n/a";
        return;
    }
    RoundTripDigits digits;
    out.append(digits, WriteRoundTrip(rate, digits));
}

// Quotes only when needed: a field 5" pipe becomes "5"" pipe".
void AppendField(std::string& out, const std::string& field)
{
    if (field.find_first_of(",\"\r\n") == std::string::npos) {
        out += field;
        return;
    }
    out += '"';
    for (const char c : field) {
        if (c == '"') out += '"';
        out += c;
    }
    out += '"';
}

}  // namespace

bool WriteDrawsCsv(const RiskReport& report, const std::function<bool(std::string_view)>& write)
{
    const DrawPlan& plan = report.plan;
    const DrawResults& draws = report.draws;
    std::string out = "draw";
    for (const VariedInput& input : plan.inputs) (out += ',') += RiskInputKey(input.input);
    out += ",projectIRR,explorationIRR,projectNPVMUSD,explorationNPVMUSD,breakEvenPriceUSDPerKWh,error\r\n";
    // Relies on failures sorted by index, as CollectFailures leaves them; one out of order would
    // stop the walk.
    auto failure = draws.failures.begin();
    for (int64_t index = 0; index < plan.count; ++index) {
        out += IntegerText(index + 1);
        for (size_t k = 0; k < plan.inputs.size(); ++k) (out += ',') += DrawText(plan, k, index);
        out += ',';
        if (failure != draws.failures.end() && failure->index == index) {
            // Five empty figures, each with its comma, put the message in the error column.
            out += ",,,,,";
            AppendField(out, draws.messages[static_cast<size_t>(failure->message)]);
            ++failure;
        } else {
            AppendRate(out, draws.projectRates[static_cast<size_t>(index)]);
            out += ',';
            for (const std::vector<double>* figures : {&draws.explorationRates, &draws.projectNpvs,
                                                       &draws.explorationNpvs, &draws.breakEvenPrices}) {
                AppendRate(out, (*figures)[static_cast<size_t>(index)]);
                out += ',';
            }
        }
        out += "\r\n";
        // Checked after a full row, so a piece may run somewhat over the size.
        if (out.size() >= kPieceSize) {
            if (!write(out)) return false;
            out.clear();
        }
    }
    // May pass an empty piece when the last row was just flushed.
    return write(out);
}

}  // namespace ventaro
