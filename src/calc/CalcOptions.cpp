/*
 * Defines the command line of ventaro-calc and turns a parsed one into a CalcRequest.
 * AddCalcOptions registers the options, the sweep's through AddSweepOptions, and ReadCalcRequest
 * later asks the same parser for them. The checks run in a fixed order, because ReadRiskOptions
 * and ReadSweepOptions look at request fields filled before them. A failed check sets `error` and
 * ends the reading, so RunCalc gets either a request with at most one mode or a message.
 */
#include "CalcOptions.h"

#include <limits>

#include "CalcError.h"
#include "ErrorMessage.h"
#include "SweepOptions.h"
#include "numtext.h"

namespace ventaro {
namespace {

// Registration and look-up share these names: the parser finds an option by its text, so a
// misspelt literal would compile and fail at run time.
constexpr const char* kFormat = "format";
constexpr const char* kSet = "set";
constexpr const char* kKeys = "keys";
constexpr const char* kBatch = "batch";
constexpr const char* kRisk = "risk";
constexpr const char* kSeed = "seed";
constexpr const char* kHurdle = "hurdle";
constexpr const char* kSteamField = "steam-field";
constexpr const char* kFinance = "finance";

// The user's text as a message quotes it.
QString Quoted(const QString& text) { return '"' + QString::fromStdString(VisibleText(text.toStdString())) + '"'; }

// "0.12" or "12%", as a fraction; a percentage is divided in double, as the risk window divides
// its field's value, so both give the same hurdle.
std::optional<double> ReadHurdle(QString text)
{
    // "12%" loses its sign, reads as 12 and gives 0.12; "0.12" is taken as it stands. A plain "12"
    // is therefore a rate of 12, not of 12%.
    const bool percent = text.endsWith('%');
    if (percent) text.chop(1);
    try {
        const double value = StoreDouble(ParseReal(text.toStdString()));
        return percent ? value / 100 : value;
    } catch (const CalcError&) {
        // Text that is no number becomes nullopt, so that the caller can quote what the user
        // typed.
        return std::nullopt;
    }
}

// The risk options, checked against each other and the others.
bool ReadRiskOptions(const QCommandLineParser& parser, CalcRequest& request, QString& error)
{
    // Without --risk a seed or hurdle would have no effect, so either one is refused rather than
    // ignored.
    if (!parser.isSet(kRisk)) {
        if (parser.isSet(kSeed) || parser.isSet(kHurdle)) error = "--seed and --hurdle go with --risk";
        return error.isEmpty();
    }
    bool ok = false;
    const qlonglong draws = parser.value(kRisk).toLongLong(&ok);
    // Text such as "abc" clears ok; a whole number must also lie within the two limits, which are
    // themselves allowed.
    if (!ok || draws < kMinDraws || draws > kMaxDraws) {
        error = QString("--risk takes a number of draws from %1 to %2, not %3")
                    .arg(kMinDraws)
                    .arg(kMaxDraws)
                    .arg(Quoted(parser.value(kRisk)));
        return false;
    }
    request.riskDraws = draws;
    if (parser.isSet(kSeed)) {
        const qulonglong seed = parser.value(kSeed).toULongLong(&ok);
        // The seed is unsigned but stops at the largest signed 64-bit value: 9223372036854775808
        // would fit a qulonglong and is still refused.
        if (!ok || seed > static_cast<qulonglong>(std::numeric_limits<qint64>::max())) {
            error = "--seed takes a whole number from 0 to 9223372036854775807, not " +
                    Quoted(parser.value(kSeed));
            return false;
        }
        request.seed = seed;
    }
    if (parser.isSet(kHurdle)) {
        const std::optional<double> hurdle = ReadHurdle(parser.value(kHurdle));
        if (!hurdle) {
            error = "--hurdle takes a rate such as 0.1 or 10%, not " + Quoted(parser.value(kHurdle));
            return false;
        }
        request.hurdle = *hurdle;
    }
    if (request.batch) error = "--risk analyses one project; --batch does not go with it";
    // isSet matters here: without --format the request holds the default Text, and a plain --risk
    // must pass.
    if (parser.isSet(kFormat) && request.format != OutputFormat::Json)
        error = "--risk writes JSON; --format " + parser.value(kFormat) + " does not go with it";
    return error.isEmpty();
}

}  // namespace

void AddCalcOptions(QCommandLineParser& parser)
{
    parser.setApplicationDescription(
        "Computes a geothermal project's cash flow, rates of return and exploration cycle without a "
        "window: the start-up defaults, or FILE (a .ventaro project), with any --set laid over it.\n"
        "\n"
        "Exit status: 0 the results were written; 1 the calculation failed; 2 a bad file or "
        "argument; 3 standard input could not be read or standard output not written.");
    parser.addHelpOption();
    parser.addVersionOption();
    // The default makes parser.value(kFormat) return "text" when the option is absent, so later
    // checks use isSet to tell a chosen format from the default.
    parser.addOption(
        {kFormat, "Output: text (what the window shows, the default), json or csv.", "format", "text"});
    parser.addOption({kSet,
                      "Sets a key of the project format, e.g. capacityMW=80, investmentMUSDPerMW.max=6 or "
                      "finance.debt=share (a finance.* key turns the finance view on); repeatable. A row's position or limit moves its slider, and its value follows "
                      "unless given too. --keys lists every key with its unit.",
                      "KEY=TEXT"});
    parser.addOption({kKeys, "Lists every key that --set takes, with its unit, and exits."});
    parser.addOption({kBatch,
                      "Reads one JSON object per line from standard input, each laid over the project, "
                      "and writes one JSON result per line."});
    parser.addOption({kRisk,
                      "Risk analysis of N draws (100 to 1000000) with the risk window's default "
                      "variations; writes JSON.",
                      "N"});
    parser.addOption({kSeed, "The risk analysis' seed (default 1).", "S"});
    parser.addOption({kHurdle, "The risk analysis' hurdle rate, e.g. 0.1 or 10%; the project's discount rate unless given.", "R"});
    parser.addOption({kSteamField,
                      "The steam field's make-up schedule and totals (text, json, or csv of the yearly "
                      "table) instead of the cash flow."});
    parser.addOption({kFinance,
                      "The finance view's pro forma, a row a year (text, json with the finance figures, "
                      "or csv), instead of the cash flow: inflation, tax depreciation, credits and debt "
                      "as the project's finance.* keys set them (neutral where it has none)."});
    // Must come before the parser runs, as ReadCalcRequest asks for "shard" and ReadSweepOptions
    // for both sweep options.
    AddSweepOptions(parser);
    parser.addPositionalArgument("FILE", "A project file; without one, the start-up defaults.", "[FILE]");
}

std::optional<CalcRequest> ReadCalcRequest(const QCommandLineParser& parser, QString& error)
{
    // An option that holds one value, given twice: which one was meant cannot be told.
    for (const char* single : {kFormat, kRisk, kSeed, kHurdle, "shard"}) {
        // An absent option gives at most its default, a single value, and passes. "--seed 1 --seed
        // 1" gives two and is refused although they agree. --set and --sweep are not in the list
        // because they may repeat.
        const QStringList values = parser.values(single);
        if (values.size() < 2) continue;
        QStringList quoted;
        for (const QString& value : values) quoted << Quoted(value);
        error = QString("--%1 is given %2 times (%3); give it once").arg(single).arg(values.size()).arg(quoted.join(", "));
        return std::nullopt;
    }
    CalcRequest request;
    // addHelpOption registers --help-all beside --help; RunCalc answers both with the same text.
    request.help = parser.isSet("help") || parser.isSet("help-all");
    request.version = parser.isSet("version");
    request.keys = parser.isSet(kKeys);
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
        error = "--format must be text, json or csv, not " + Quoted(format);
        return std::nullopt;
    }
    // A plain --batch passes although its format reads Text, since RunBatch writes JSON lines
    // without looking at the format.
    if (request.batch && parser.isSet(kFormat) && request.format != OutputFormat::Json) {
        error = "--batch writes JSON lines; --format " + format + " does not go with it";
        return std::nullopt;
    }

    // Has to follow the reading of batch and format, both of which it checks.
    if (!ReadRiskOptions(parser, request, error)) return std::nullopt;
    request.steamField = parser.isSet(kSteamField);
    // riskDraws is tested for being set, not for its value. Batch and risk together were refused
    // just above, so only one of them can be the name in the message.
    if (request.steamField && (request.batch || request.riskDraws)) {
        error = QString("--steam-field does not go with --") + (request.batch ? kBatch : kRisk);
        return std::nullopt;
    }
    // Has to follow batch, riskDraws and steamField, which it checks against --sweep. It may also
    // change the format: a sweep without --format becomes Csv.
    if (!ReadSweepOptions(parser, request, error)) return std::nullopt;
    request.finance = parser.isSet(kFinance);
    // Comes last so that it can test the four other modes, sweeps included. Those already exclude
    // each other, so the one named is the only clash, and past this point the request holds one
    // mode at most.
    if (request.finance && (request.batch || request.riskDraws || request.steamField || !request.sweeps.isEmpty())) {
        error = QString("--finance does not go with --") +
                (request.batch ? kBatch : request.riskDraws ? kRisk : request.steamField ? kSteamField : "sweep");
        return std::nullopt;
    }

    const QStringList files = parser.positionalArguments();
    if (files.size() > 1) {
        error = "one project file at most, not " + QString::number(files.size());
        return std::nullopt;
    }
    // With no file the field stays unset, which BaseProject takes as the start-up defaults.
    if (!files.isEmpty()) request.file = files.first();
    return request;
}

}  // namespace ventaro
