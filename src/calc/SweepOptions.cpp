/*
 * Registers the sweep options and later reads them into the request. The batch, risk and format
 * settings must be in the request before ReadSweepOptions runs, because it checks the sweep
 * against them and may replace the format.
 */
#include "SweepOptions.h"

#include "CalcOptions.h"

namespace ventaro {
namespace {

constexpr const char* kSweep = "sweep";
constexpr const char* kShard = "shard";

}  // namespace

void AddSweepOptions(QCommandLineParser& parser)
{
    parser.addOption({kSweep,
                      "Sweeps a key over FROM to TO in STEPS steps (2 to 500), e.g. capacityMW=40:80:9; once "
                      "or twice (the first varies slowest). Writes one CSV row per cell, or JSON lines with "
                      "--format json.",
                      "KEY=FROM:TO:STEPS"});
    parser.addOption({kShard,
                      "Writes only the I-th of N equal slices of the sweep's cells; the slices in order make "
                      "the whole output.",
                      "I/N"});
}

// The error must arrive empty, since the result is taken from whether it still is.
bool ReadSweepOptions(const QCommandLineParser& parser, CalcRequest& request, QString& error)
{
    request.sweeps = parser.values(kSweep);
    if (request.sweeps.isEmpty()) {
        if (parser.isSet(kShard)) error = "--shard goes with --sweep";
        return error.isEmpty();
    }
    if (parser.isSet(kShard)) {
        const QStringList parts = parser.value(kShard).split('/');
        bool indexOk = false;
        bool countOk = false;
        // Text that is not two parts leaves both flags false, so 2/8/1 is refused by the same test
        // as a/8. 0/8 and 9/8 parse, but fail the range checks.
        const int index = parts.size() == 2 ? parts[0].toInt(&indexOk) : 0;
        const int count = parts.size() == 2 ? parts[1].toInt(&countOk) : 0;
        if (!indexOk || !countOk || count < 1 || index < 1 || index > count) {
            error = "--shard takes I/N with 1 <= I <= N, such as 2/8, not \"" + parser.value(kShard) + '"';
            return false;
        }
        request.shard = {index, count};
    }
    if (request.batch) error = "--sweep writes its own cells; --batch does not go with it";
    if (request.riskDraws) error = "--sweep and --risk do not go together";
    // CSV is the default for a sweep, so the text format is refused below only when it was asked
    // for by name.
    if (!parser.isSet("format")) request.format = OutputFormat::Csv;
    if (request.format == OutputFormat::Text) error = "--sweep writes csv or json; --format text does not go with it";
    return error.isEmpty();
}

}  // namespace ventaro
