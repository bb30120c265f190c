/*
 * Writes a risk report as indented JSON. RiskReportJson puts down the plan, the hurdle and the
 * counted errors, and calls RateJson once for the project and once for the exploration. RateJson
 * gives the rate's statistics and tornado and nests an OutcomeJson for each further outcome. The
 * project's object alone can also hold the break-even price, the schedule's outcomes and the
 * finance view, the last two only when the plan's document keeps them.
 */
#include "RiskJson.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace ventaro {
namespace {

// QJsonDocument writes a non-finite number as null, and any other as its shortest round-trip text.
QJsonObject TornadoRowJson(const TornadoRow& row, RateKind kind)
{
    QJsonObject json{{"input", RiskInputKey(row.input)},
                     {"lowText", QString::fromStdString(row.low.text)},
                     {"highText", QString::fromStdString(row.high.text)},
                     {"lowRate", RateOf(row.low.rates, kind)},
                     {"highRate", RateOf(row.high.rates, kind)}};
    // The error keys appear only for an end that has an error text, so their absence means none
    // was recorded.
    if (!row.low.rates.error.empty()) json["lowError"] = QString::fromStdString(row.low.rates.error);
    if (!row.high.rates.error.empty()) json["highError"] = QString::fromStdString(row.high.rates.error);
    return json;
}

// An NPV or the break-even price, over the same draws and tornado ends as the rates.
QJsonObject OutcomeJson(const RiskReport& report, Outcome outcome)
{
    // `outcome` selects the statistics, the order of the tornado and the values at its ends; all
    // must use the same one or the object would mix figures. Rows are sorted by this outcome's own
    // swing, so inputs may come in another order than in the rate's tornado.
    const RateStatistics& s = StatisticsOf(report, outcome);
    QJsonArray tornado;
    for (const TornadoRow& row : SortedBySwing(report.tornado.rows, outcome))
        tornado.append(QJsonObject{{"input", RiskInputKey(row.input)},
                                   {"lowText", QString::fromStdString(row.low.text)},
                                   {"highText", QString::fromStdString(row.high.text)},
                                   {"low", OutcomeValue(row.low.rates, outcome)},
                                   {"high", OutcomeValue(row.high.rates, outcome)}});
    return {{"base", OutcomeValue(report.tornado.base, outcome)},
            {"mean", s.mean},
            {"p10", s.p10},
            {"p50", s.p50},
            {"p90", s.p90},
            {"tornado", tornado}};
}

// Unlike an outcome's object, this one also tells how many draws had a rate, had none or failed.
// `failed` belongs to the whole report, so project and exploration show the same number and it
// must not be added up over both.
QJsonObject RateJson(const RiskReport& report, RateKind kind)
{
    const RateStatistics& s = StatisticsOf(report, kind);
    QJsonArray tornado;
    for (const TornadoRow& row : SortedBySwing(report.tornado.rows, kind))
        tornado.append(TornadoRowJson(row, kind));
    QJsonObject json{{"baseRate", RateOf(report.tornado.base, kind)},
                     {"p10", s.p10},
                     {"p50", s.p50},
                     {"p90", s.p90},
                     {"mean", s.mean},
                     {"hurdleProbability", s.hurdleProbability},
                     {"npvAtHurdleProbability", NpvAtHurdleProbability(report, kind)},
                     {"withRate", static_cast<qint64>(s.withRate)},
                     {"noRate", static_cast<qint64>(s.noRate)},
                     {"failed", static_cast<qint64>(report.failed)},
                     {"tornado", tornado},
                     {"npv", OutcomeJson(report, OutcomeOf(Metric::Npv, kind))}};
    // Everything below belongs to the project, so the exploration's object ends here and lacks
    // those keys.
    if (kind != RateKind::Project) return json;
    json["breakEvenPrice"] = OutcomeJson(report, OutcomeOf(Metric::BreakEvenPrice, kind));
    if (KeepsScheduleOutcomes(report.plan.document))
        json["steamFieldSchedule"] =
            QJsonObject{{"npv", OutcomeJson(report, Outcome::ScheduleNpv)},
                        {"breakEvenPrice", OutcomeJson(report, Outcome::ScheduleBreakEvenPrice)}};
    // Equity rate and DSCR start from the common outcome object and get extra keys. The DSCR's
    // statistics use the same fields as a rate's: noRate leaves as "noDSCR", and hurdleProbability
    // as the probability of reaching the target, beside the "minDSCR" object rather than in it.
    if (KeepsFinanceOutcomes(report.plan.document)) {
        QJsonObject equity = OutcomeJson(report, Outcome::EquityRate);
        equity["hurdleProbability"] = report.equityRate.hurdleProbability;
        equity["noRate"] = static_cast<qint64>(report.equityRate.noRate);
        QJsonObject dscr = OutcomeJson(report, Outcome::MinDSCR);
        dscr["noDSCR"] = static_cast<qint64>(report.minDSCR.noRate);
        json["finance"] = QJsonObject{{"equityIRR", equity},
                                      {"minDSCR", dscr},
                                      {"minDSCRReachesTargetProbability", report.minDSCR.hurdleProbability}};
    }
    return json;
}

}  // namespace

QByteArray RiskReportJson(const RiskReport& report)
{
    QJsonArray varied;
    // Lists the inputs in the plan's order, not by swing as the tornadoes do.
    for (const VariedInput& input : report.plan.inputs) varied.append(RiskInputKey(input.input));
    QJsonArray errors;
    for (const ErrorCount& error : report.errors)
        errors.append(QJsonObject{{"message", QString::fromStdString(error.message)},
                                  {"count", static_cast<qint64>(error.count)}});
    // QJsonObject keeps its keys sorted, so the order of these entries does not decide the order
    // in the text. The casts choose QJsonValue's qint64 constructor, which writes the counts as
    // whole numbers.
    const QJsonObject json{{"draws", static_cast<qint64>(report.plan.count)},
                           {"seed", static_cast<qint64>(report.plan.seed)},
                           {"hurdle", report.hurdle},
                           {"varied", varied},
                           {"project", RateJson(report, RateKind::Project)},
                           {"exploration", RateJson(report, RateKind::Exploration)},
                           {"errors", errors}};
    return QJsonDocument(json).toJson(QJsonDocument::Indented);
}

}  // namespace ventaro
