#pragma once
// What a sweep keeps of one cell: every figure of its project run (NaN where there is none), or
// the message of the step that stopped it. Money in M USD, prices in USD per kWh, rates as
// fractions per year, years as fractions of a year. No Qt.
#include <array>
#include <cstddef>
#include <string>

#include "Scenario.h"

namespace ventaro {

enum class SweepMetric {
    ProjectIRR,
    ExplorationIRR,
    ProjectNPV,
    ExplorationNPV,
    Lcoe,
    BreakEvenPrice,
    ProjectPayback,
    ProjectDiscountedPayback,
    ExplorationPayback,
    ExplorationDiscountedPayback,
    ProjectProfitabilityIndex,
    ExplorationProfitabilityIndex,
    TotalInvestment,
    ExplorationCycle,
    // The finance view's, where the project uses it (NaN otherwise).
    EquityIRR,
    MinDSCR,
    FinanceLcoeNominal,
};
inline constexpr std::size_t kSweepMetricCount = 17;

struct SweepMetricInfo {
    const char* column;  // the table's column, unit included: "projectNPVMUSD"
    const char* name;    // for a reader: "Net present value of the project"
    const char* unit;    // "M USD"; "fraction per year" for a rate; empty for an index
};
const SweepMetricInfo& InfoOf(SweepMetric metric);

struct SweepCell {
    std::array<double, kSweepMetricCount> figures{};
    std::string error;  // empty when the run ended
    double Figure(SweepMetric metric) const { return figures[static_cast<std::size_t>(metric)]; }
};

// The figures as a --batch line of the same case writes them (the investment as the amount spent),
// the finance view's too where `document`, the case run, uses it; a finance field it refuses
// fails the cell, as it fails the line.
SweepCell CellOf(const ScenarioResult& result, const ProjectDocument& document);

}  // namespace ventaro
