#pragma once
// A project as the user sets it: every input as the text the window shows (never a reformatted
// number, so a reopened project gives the same figures bit for bit), the value sliders' and year
// sliders' positions and the construction duration. Plain data; no Qt.
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "Discounting.h"
#include "FinanceSettings.h"
#include "SteamFieldInputs.h"
#include "model.h"

namespace ventaro {

// A slider between two limit fields and the value text it shows beside it. The calculation reads
// the value text only; the window keeps it even when a limit is not a number, and so does this.
struct ValueRow {
    std::string min;
    std::string max;
    int position = 0;  // 0..10
    std::string value;
};

struct PinnedScenario;

struct ProjectDocument {
    ValueRow investment;  // M USD per MW      (Edit1, Edit2, ScrollBar1, Label1)
    ValueRow omCost;      // USD per kWh       (Edit3, Edit4, ScrollBar2, Label2)
    ValueRow elecPrice;   // USD per kWh       (Edit5, Edit6, ScrollBar3, Label3)
    ValueRow makeUpCost;  // M USD per well    (Edit7, Edit8, ScrollBar4, Label4)
    std::string wellsPerCampaign;       // Edit15
    std::string yearsBetweenCampaigns;  // Edit13
    std::string capacity;               // MW, Edit9
    std::string capacityFactor;         // Edit10
    std::string taxRate;                // Edit14
    std::string commercialPeriod;       // years, Edit11
    int constructionYears = 6;          // 6, 7 or 8: RadioButton1..3
    std::array<int, 8> yearSliders{};   // TrackBar1..8, 0 (Max) .. 16 (Min)
    std::string explorationPortion;     // Edit12
    std::string maxExplorationCost;     // M USD, Edit16
    // The investor's figures; no part of the cash flow.
    std::string discountRate;           // fraction per year
    Discounting discounting = Discounting::EndOfYear;
    // Cases kept beside the project to compare with it; no part of its calculation. A pin's own
    // inputs hold no pins.
    std::vector<PinnedScenario> scenarios;
    // The steam field's screening inputs; no part of the cash flow.
    SteamFieldSettings steamField;
    // The finance view's inputs; absent while the project does not use the finance view. No part
    // of the cash flow.
    std::optional<FinanceSettings> finance;
};

// A case the user kept under a name: its inputs only, since its results are recomputed from them.
struct PinnedScenario {
    std::string name;
    ProjectDocument inputs;
};

bool operator==(const PinnedScenario& a, const PinnedScenario& b);

bool operator==(const ValueRow& a, const ValueRow& b);
bool operator==(const ProjectDocument& a, const ProjectDocument& b);
inline bool operator!=(const ProjectDocument& a, const ProjectDocument& b) { return !(a == b); }

// The window's start-up state, control by control.
ProjectDocument DefaultProject();

// The document as the calculation sees the window: the same control names, the same texts.
// The disabled price escalation and inflation fields read "0.00", as in the window.
class DocumentInputs : public ProjectInputs {
public:
    explicit DocumentInputs(const ProjectDocument& document) : document_(document) {}
    std::string Text(const std::string& control) const override;
    bool Checked(const std::string& control) const override;
    int32_t Position(const std::string& control) const override;

private:
    const ProjectDocument& document_;
};

}  // namespace ventaro
