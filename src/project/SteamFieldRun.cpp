/*
 * Gathers the schedule's inputs from the document's texts, runs the schedule, and hands back
 * either the schedule or one error sentence. A text that does not parse is reported under its
 * field's name, and RunSteamField puts the general prefix before it.
 */
#include "SteamFieldRun.h"

#include "CalcError.h"
#include "numtext.h"

namespace ventaro {
namespace {

// The project's own parsing, its message prefixed by the field it read.
template <typename Parse>
auto Read(const char* field, const std::string& text, Parse parse)
{
    try {
        // The parser is passed in, so real and whole-number fields share this one translation of
        // errors and the return type follows the parser.
        return parse(text);
    } catch (const CalcError& error) {
        throw SteamFieldError(std::string(field) + ": " + error.what());
    }
}

}  // namespace

SteamFieldProject SteamFieldProjectOf(const ProjectDocument& document)
{
    SteamFieldProject project;
    project.capacityMW = Read("capacityMW", document.capacity, ParseReal);
    project.capacityFactor = Read("capacityFactor", document.capacityFactor, ParseReal);
    project.commercialYears = Read("commercialPeriodYears", document.commercialPeriod, ParseInteger);
    project.wellCostMUSD = Read("makeUpCostMUSDPerWell", document.makeUpCost.value, ParseReal);
    project.constructionYears = document.constructionYears;
    return project;
}

SteamFieldRun RunSteamField(const ProjectDocument& document, const std::atomic<bool>* cancelled)
{
    SteamFieldRun run;
    try {
        run.schedule = RunSteamFieldSchedule(ReadSteamFieldInputs(document.steamField), SteamFieldProjectOf(document),
                                             FieldSums::Bounded, cancelled);
    } catch (const SteamFieldError& error) {
        // Only SteamFieldError becomes text here; an exception of an unrelated type, such as one
        // for a cancelled run, goes on to the caller.
        run.error = std::string("Steam field: ") + error.what();
    }
    return run;
}

}  // namespace ventaro
