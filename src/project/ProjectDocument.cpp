/*
 * Holds the project document's comparison, its start-up values and its view as a set of window
 * controls. DocumentInputs answers the calculation's questions by control name: ControlNumber
 * splits a name into stem and number, and the number picks the field. A name outside the known
 * ones throws std::out_of_range instead of yielding a default. DocumentInputs refers to the
 * document without copying it, so the document must outlive it.
 */
#include "ProjectDocument.h"

#include <stdexcept>

namespace ventaro {
namespace {

// The number after a control's name stem ("Edit12" -> 12), or 0 when the name has another stem.
int ControlNumber(const std::string& control, const char* stem, std::size_t stemLength)
{
    if (control.compare(0, stemLength, stem) != 0 || control.size() == stemLength) return 0;
    int number = 0;
    for (std::size_t i = stemLength; i < control.size(); ++i) {
        const char c = control[i];
        // The test before the multiplication caps the result at 999 and keeps the int from
        // overflowing: "Edit1000" gives 0 at its fourth digit. No control has the number 0, so 0
        // can stand for "no match".
        if (c < '0' || c > '9' || number > 99) return 0;
        number = number * 10 + (c - '0');
    }
    return number;
}

[[noreturn]] void NoSuchControl(const std::string& control)
{
    throw std::out_of_range("no control " + control + " in a project document");
}

}  // namespace

bool operator==(const ValueRow& a, const ValueRow& b)
{
    // Texts are compared as typed, so "0.10" and "0.1" count as different.
    return a.min == b.min && a.max == b.max && a.position == b.position && a.value == b.value;
}

bool operator==(const ProjectDocument& a, const ProjectDocument& b)
{
    // A field added to the document must be added here as well, or a change to it goes unnoticed.
    // Comparing the scenarios comes back to this operator for each pin's inputs; it ends because
    // those hold no pins.
    return a.investment == b.investment && a.omCost == b.omCost && a.elecPrice == b.elecPrice &&
           a.makeUpCost == b.makeUpCost && a.wellsPerCampaign == b.wellsPerCampaign &&
           a.yearsBetweenCampaigns == b.yearsBetweenCampaigns && a.capacity == b.capacity &&
           a.capacityFactor == b.capacityFactor && a.taxRate == b.taxRate &&
           a.commercialPeriod == b.commercialPeriod && a.constructionYears == b.constructionYears &&
           a.yearSliders == b.yearSliders && a.explorationPortion == b.explorationPortion &&
           a.maxExplorationCost == b.maxExplorationCost && a.discountRate == b.discountRate &&
           a.discounting == b.discounting && a.steamField == b.steamField && a.finance == b.finance && a.scenarios == b.scenarios;
}

bool operator==(const PinnedScenario& a, const PinnedScenario& b)
{
    return a.name == b.name && a.inputs == b.inputs;
}

ProjectDocument DefaultProject()
{
    // The steam field keeps its own defaults, and finance and the scenarios stay empty.
    ProjectDocument document;
    document.investment = {"4", "5.5", 0, "4"};
    document.omCost = {"0.008", "0.01", 0, "0.008"};
    document.elecPrice = {"0.09", "0.1", 0, "0.09"};
    document.makeUpCost = {"7", "9", 0, "7"};
    document.wellsPerCampaign = "2";
    document.yearsBetweenCampaigns = "5";
    document.capacity = "55";
    document.capacityFactor = "0.95";
    document.taxRate = "0.34";
    document.commercialPeriod = "30";
    document.constructionYears = 6;
    document.yearSliders = {16, 14, 14, 3, 0, 3, 16, 16};
    document.explorationPortion = "0.1";
    document.maxExplorationCost = "35";
    document.discountRate = "0.08";
    document.discounting = Discounting::EndOfYear;
    return document;
}

std::string DocumentInputs::Text(const std::string& control) const
{
    // The calculation reads these for every run; a table of names would cost a search each time.
    switch (ControlNumber(control, "Label", 5)) {
        case 1:
            return document_.investment.value;
        case 2:
            return document_.omCost.value;
        case 3:
            return document_.elecPrice.value;
        case 4:
            return document_.makeUpCost.value;
        default:
            break;
    }
    // Reached for names that are not Label1 to Label4; a number without a case falls through to
    // the throw at the end.
    switch (ControlNumber(control, "Edit", 4)) {
        case 9:
            return document_.capacity;
        case 10:
            return document_.capacityFactor;
        case 11:
            return document_.commercialPeriod;
        case 12:
            return document_.explorationPortion;
        case 13:
            return document_.yearsBetweenCampaigns;
        case 14:
            return document_.taxRate;
        case 15:
            return document_.wellsPerCampaign;
        case 16:
            return document_.maxExplorationCost;
        case 17:
        case 18:
            return "0.00";  // price escalation and inflation: disabled in the window
        default:
            break;
    }
    NoSuchControl(control);
}

bool DocumentInputs::Checked(const std::string& control) const
{
    const int button = ControlNumber(control, "RadioButton", 11);
    if (button < 1 || button > 3) NoSuchControl(control);
    // The three buttons stand for 6, 7 and 8 years: RadioButton2 is checked when constructionYears
    // is 5 + 2 = 7.
    return document_.constructionYears == 5 + button;
}

int32_t DocumentInputs::Position(const std::string& control) const
{
    const int slider = ControlNumber(control, "TrackBar", 8);
    if (slider < 1 || slider > 8) NoSuchControl(control);
    // Controls count from 1 and the array from 0; the range check above keeps the index within 0
    // to 7.
    return document_.yearSliders[static_cast<std::size_t>(slider - 1)];
}

}  // namespace ventaro
