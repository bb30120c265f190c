#pragma once
// The finance view's figures of pinned cases (or of the project alone) as rows beside the other
// compared figures, for Compare and the report: computed by FinanceOf, one text per case, empty
// for a case that does not use the finance view. No Qt.
#include <vector>

#include "Comparison.h"
#include "PinnedCases.h"

namespace ventaro {

// No rows when no case uses the finance view. Otherwise "Finance view" (used, not used, or the
// message that stopped it), the discount basis, both rates of return nominal and real, the minimum
// DSCR, the debt at the start of operation, the nominal levelised cost, the break-even price and
// the bridge's steps.
std::vector<ComparedRow> FinanceRows(const std::vector<PinnedCase>& cases);

}  // namespace ventaro
