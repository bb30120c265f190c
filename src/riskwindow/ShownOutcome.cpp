/*
 * Gathers what the table and charts need to present one outcome of a risk run: its wording, its
 * scale and the line it is measured against. ShowingOf makes these choices once by metric, and a
 * chart such as the tornado then passes the same ShownOutcome to OutcomeText for each figure it
 * writes. Figures stay in stored units until drawn: a rate is a fraction that a chart multiplies
 * by scale, while OutcomeText takes the value unscaled.
 */
#include "ShownOutcome.h"

#include <cmath>
#include <limits>

#include "MetricTexts.h"
#include "RiskPlotting.h"

namespace ventaro {
namespace {

// "8 %, end-of-year"; a rate that is no number is named as typed, as no draw has an NPV then.
QString BasisOf(const ProjectDocument& document)
{
    // ShowingOf builds the basis for every metric, so an unreadable rate that threw past here
    // would also stop the outcomes whose labels never mention it, such as the rate of return.
    try {
        return QString::fromStdString(DiscountBasisText(ReadDiscountRate(document.discountRate), document.discounting));
    } catch (const std::exception&) {
        return QString::fromStdString(document.discountRate) + ", " + DiscountingWords(document.discounting);
    }
}

}  // namespace

ShownOutcome ShowingOf(Metric metric, RateKind flow, const RiskReport& report)
{
    const bool project = flow == RateKind::Project;
    const bool onSchedule = metric == Metric::ScheduleNpv || metric == Metric::ScheduleBreakEvenPrice;
    // Read from the document kept in the report, so the labels name the rate of that run even
    // after the project has been edited.
    const QString basis =
        (onSchedule ? "on the steam-field schedule at " : "at ") + BasisOf(report.plan.document);
    ShownOutcome shown;
    shown.metric = metric;
    shown.outcome = OutcomeOf(metric, flow);
    switch (metric) {
        case Metric::RateOfReturn:
        case Metric::EquityRate:
            if (metric == Metric::EquityRate) {
                shown.name = "Equity rate of return, real (%)";
                shown.axisLabel = "Equity rate of return, real, finance view (%)";
            } else {
                shown.name = "Rate of return (%)";
                shown.axisLabel = project ? "Project rate of return (%)" : "Rate of return after exploration (%)";
            }
            // Scale keeps its default of 100 for both rates: a hurdle stored as 0.10 has its line
            // at 10 on the axis.
            shown.baseWord = "rate";
            shown.having = "a rate";
            shown.line = report.hurdle;
            shown.lineCaption = "Hurdle " + PercentText(report.hurdle);
            shown.thresholdRow = "Reaching " + PercentText(report.hurdle);
            shown.thresholdWords = "reach the hurdle of " + PercentText(report.hurdle);
            break;
        case Metric::Npv:
        case Metric::ScheduleNpv:
            // Stored and drawn in the same unit, so the rates' default of 100 must be replaced.
            // The bin width is also the tornado's least margin, which keeps its axis from
            // collapsing when all ends equal the base.
            shown.scale = 1;
            shown.singleBinWidth = 1;
            shown.name = "NPV " + basis + " (M USD)";
            shown.axisLabel =
                (project || onSchedule ? "Project NPV " : "NPV after exploration ") + basis + " (M USD)";
            shown.baseWord = "NPV";
            shown.having = "an NPV";
            shown.line = 0;
            shown.lineCaption = "NPV 0";
            shown.thresholdRow = "NPV ≥ 0";
            shown.thresholdWords = "have an NPV of 0 or more";
            break;
        case Metric::MinDSCR: {
            const QString target = QString::fromStdString(IndexText(report.targetDSCR));
            shown.scale = 1;
            shown.singleBinWidth = 0.01;
            shown.name = "Minimum DSCR";
            shown.axisLabel = "Minimum DSCR of the debt, finance view";
            shown.baseWord = "DSCR";
            shown.having = "a DSCR";
            shown.line = report.targetDSCR;
            shown.lineCaption = "Target " + target;
            shown.thresholdRow = "Reaching " + target;
            shown.thresholdWords = "reach the target DSCR of " + target;
            break;
        }
        case Metric::BreakEvenPrice:
        case Metric::ScheduleBreakEvenPrice:
            shown.scale = 1;
            shown.singleBinWidth = 0.001;
            shown.name = "Break-even price " + basis + " (USD/kWh)";
            shown.axisLabel = shown.name;
            shown.baseWord = "price";
            shown.having = "a price";
            // NaN stands for no line, since 0 would be a real position on the price axis. The
            // caption and threshold words stay empty to match.
            shown.line = std::numeric_limits<double>::quiet_NaN();
            shown.thresholdRow = "No threshold";
            break;
    }
    return shown;
}

QString OutcomeText(const ShownOutcome& shown, double value)
{
    // Must come before the formatters: a draw or tornado end without a figure arrives here as a
    // non-finite value.
    if (!std::isfinite(value)) return QStringLiteral("n/a");
    switch (shown.metric) {
        case Metric::RateOfReturn:
        case Metric::EquityRate:
            break;
        case Metric::MinDSCR:
            return QString::fromStdString(IndexText(value));
        case Metric::Npv:
        case Metric::ScheduleNpv:
            return QString::fromStdString(MoneyText(value));
        case Metric::BreakEvenPrice:
        case Metric::ScheduleBreakEvenPrice:
            return QString::fromStdString(PriceText(value));
    }
    return PercentText(value);
}

}  // namespace ventaro
