/*
 * Puts a Monte Carlo run into words for a report, or says that it was run for other inputs.
 * RiskSummaryText first compares the documents, then joins a line on the run itself with one
 * FlowLine for each flow, whose figures all pass through Percent.
 */
#include "RiskSummaryText.h"

#include <QObject>

#include <cmath>

#include "numtext.h"

namespace ventaro {
namespace {

// Takes a fraction, so 0.0825 becomes 8.25 percent; NaN and infinities read "n/a".
QString Percent(double fraction)
{
    if (!std::isfinite(fraction)) return QStringLiteral("n/a");
    return QString::fromStdString(FormatPattern("0.00", static_cast<long double>(fraction) * 100)) + " %";
}

QString FlowLine(const QString& name, const FlowRisk& flow)
{
    // All texts go in by a single arg call, so a percent sign within one of them is not taken for
    // a placeholder.
    return QObject::tr("%1: P10 %2, P50 %3, P90 %4, mean %5; %6 of the draws reach the hurdle, %7 have an "
                       "NPV at the hurdle rate of 0 or more.")
        .arg(name, Percent(flow.p10), Percent(flow.p50), Percent(flow.p90), Percent(flow.mean),
             Percent(flow.hurdleProbability), Percent(flow.npvAtHurdleProbability));
}

}  // namespace

QString RiskSummaryText(const RiskSummary& summary, const ProjectDocument& reported)
{
    // A pinned case is no input of the calculation, so pins made since leave the run current.
    ProjectDocument analysed = summary.document;
    analysed.scenarios = reported.scenarios;
    // Compares everything but the pins, which were just made equal.
    if (analysed != reported)
        return QObject::tr("The last risk analysis was run for other inputs than this report's; run it again "
                           "for these.");
    return QObject::tr("Monte Carlo over %1 draws, seed %2, hurdle %3 (P10: one draw in ten falls at or "
                       "below). %4 draws failed.")
               .arg(QString::fromStdString(FormatPattern("#,##0", summary.draws)))
               .arg(summary.seed)
               .arg(Percent(summary.hurdle))
               .arg(summary.failed) +
           "\n" + FlowLine(QObject::tr("Project rate of return"), summary.project) + "\n" +
           FlowLine(QObject::tr("Rate of return after exploration"), summary.exploration);
}

}  // namespace ventaro
