/*
 * Registers --sweep and --shard and reads them into the request. ReadSweepOptions checks the slice
 * and the clashes with other modes, but leaves the text of each range unread; RunSweepCommand
 * takes that apart later. It must run once batch, steamField, riskDraws and format are in the
 * request.
 */
#include "SweepOptions.h"

#include "CalcOptions.h"

#include <limits>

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

bool ReadSweepOptions(const QCommandLineParser& parser, CalcRequest& request, QString& error)
{
    request.sweeps = parser.values(kSweep);
    // Without a sweep the request's format and its 1/1 shard stay untouched.
    if (request.sweeps.isEmpty()) {
        if (parser.isSet(kShard)) error = "--shard goes with --sweep";
        return error.isEmpty();
    }
    if (parser.isSet(kShard)) {
        const QStringList parts = parser.value(kShard).split('/');
        bool indexOk = false;
        bool countOk = false;
        // Both flags stay false unless there are exactly two parts, so "2" and "2/8/1" fail the
        // test below.
        const qlonglong index = parts.size() == 2 ? parts[0].toLongLong(&indexOk) : 0;
        const qlonglong count = parts.size() == 2 ? parts[1].toLongLong(&countOk) : 0;
        constexpr qlonglong kMaxShards = std::numeric_limits<int>::max();
        // "2/8" passes, while "0/8" and "9/8" do not. The upper limit on the count, and so on the
        // index, lets both fit the int casts.
        if (!indexOk || !countOk || count < 1 || index < 1 || index > count || count > kMaxShards) {
            error = QString("--shard takes I/N with 1 <= I <= N <= %1, such as 2/8, not \"%2\"")
                        .arg(kMaxShards)
                        .arg(parser.value(kShard));
            return false;
        }
        request.shard = {static_cast<int>(index), static_cast<int>(count)};
    }
    // Each clash overwrites the message before it, so the last one found is reported.
    if (request.batch) error = "--sweep writes its own cells; --batch does not go with it";
    if (request.steamField) error = "--sweep writes the grid's cells; --steam-field does not go with it";
    if (request.riskDraws) error = "--sweep and --risk do not go together";
    // Has to precede the Text test: the parser's default is text, and a plain --sweep would
    // otherwise be refused.
    if (!parser.isSet("format")) request.format = OutputFormat::Csv;
    if (request.format == OutputFormat::Text) error = "--sweep writes csv or json; --format text does not go with it";
    return error.isEmpty();
}

}  // namespace ventaro
