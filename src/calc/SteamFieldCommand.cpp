/*
 * Calculates the steam-field schedule, then writes it in the one format asked for. Nothing goes to
 * the output before the schedule exists, so a failed run leaves only its error line and the
 * calculation status.
 */
#include "SteamFieldCommand.h"

#include "SteamFieldExport.h"
#include "SteamFieldRun.h"

namespace ventaro {

int RunSteamFieldCommand(const ProjectDocument& document, OutputFormat format, const CalcStreams& streams)
{
    const SteamFieldRun run = RunSteamField(document);
    if (!run.schedule) {
        streams.err.write(QByteArray::fromStdString(run.error) + '\n');
        return kExitCalculationError;
    }
    switch (format) {
        case OutputFormat::Text:
            streams.out.write(SteamFieldText(*run.schedule));
            break;
        case OutputFormat::Json:
            streams.out.write(SteamFieldJson(*run.schedule));
            break;
        case OutputFormat::Csv:
            streams.out.write(SteamFieldTable(*run.schedule));
            break;
    }
    return kExitOk;
}

}  // namespace ventaro
