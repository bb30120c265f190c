#pragma once
// The finance view's ready-made settings: neutral (the defaults, under which the finance view's
// flows equal the project's cash flow) and a current case of a US project, each named with the
// assumptions it makes and when they were taken. No widgets.
#include <vector>

#include "FinanceSettings.h"

namespace ventaro {

struct FinancePreset {
    const char* name;         // as the Preset choice lists it
    const char* assumptions;  // one paragraph, dated
    FinanceSettings settings;
};

const std::vector<FinancePreset>& FinancePresets();

}  // namespace ventaro
