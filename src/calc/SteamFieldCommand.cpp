/*
 * Runs the project's steam field and renders its schedule in the format asked for.
 */
#include "SteamFieldCommand.h"

#include "SteamFieldExport.h"
#include "SteamFieldRun.h"

namespace ventaro {

SteamFieldOutput SteamFieldCommandOutput(const ProjectDocument& document, OutputFormat format)
{
    const SteamFieldRun run = RunSteamField(document);
    // The bytes stay empty and the error is passed on; WriteSteamField tells failure by that text.
    if (!run.schedule) return {{}, run.error};
    switch (format) {
        case OutputFormat::Text:
            return {SteamFieldText(*run.schedule), {}};
        case OutputFormat::Json:
            return {SteamFieldJson(*run.schedule), {}};
        case OutputFormat::Csv:
            return {SteamFieldTable(*run.schedule), {}};
    }
    return {};
}

}  // namespace ventaro
