#include "CalcOptions.h"

namespace ventaro {
namespace {

constexpr const char* kFormat = "format";
constexpr const char* kSet = "set";
constexpr const char* kBatch = "batch";

}  // namespace

void AddCalcOptions(QCommandLineParser& parser)
{
    parser.setApplicationDescription(
        "Computes a geothermal project's cash flow, rates of return and exploration cycle without a "
        "window: the start-up defaults, or FILE (a .ventaro project), with any --set laid over it.");
    parser.addHelpOption();
    parser.addVersionOption();
    parser.addOption(
        {kFormat, "Output: text (what the window shows, the default), json or csv.", "format", "text"});
    parser.addOption({kSet,
                      "Sets a key of the project format, e.g. capacityMW=80 or investmentMUSDPerMW.max=6; "
                      "repeatable.",
                      "KEY=TEXT"});
    parser.addOption({kBatch,
                      "Reads one JSON object per line from standard input, each laid over the project, "
                      "and writes one JSON result per line."});
    parser.addPositionalArgument("FILE", "A project file; without one, the start-up defaults.", "[FILE]");
}

std::optional<CalcRequest> ReadCalcRequest(const QCommandLineParser& parser, QString& error)
{
    CalcRequest request;
    request.help = parser.isSet("help") || parser.isSet("help-all");
    request.version = parser.isSet("version");
    request.batch = parser.isSet(kBatch);
    request.settings = parser.values(kSet);

    const QString format = parser.value(kFormat);
    if (format == "text")
        request.format = OutputFormat::Text;
    else if (format == "json")
        request.format = OutputFormat::Json;
    else if (format == "csv")
        request.format = OutputFormat::Csv;
    else {
        error = "--format must be text, json or csv, not \"" + format + '"';
        return std::nullopt;
    }
    if (request.batch && parser.isSet(kFormat) && request.format != OutputFormat::Json) {
        error = "--batch writes JSON lines; --format " + format + " does not go with it";
        return std::nullopt;
    }

    const QStringList files = parser.positionalArguments();
    if (files.size() > 1) {
        error = "one project file at most, not " + QString::number(files.size());
        return std::nullopt;
    }
    if (!files.isEmpty()) request.file = files.first();
    return request;
}

}  // namespace ventaro
