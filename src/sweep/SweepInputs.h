#pragma once
// The inputs a sweep can vary: every numeric input of the project format, by its key there, with
// the name and unit the window gives it; the finance view's numbers by "finance.<member>". A swept text is laid into the document as a batch line's
// key lays it ({"capacityMW": "80"}): a value row's value, a plain input's text, the construction
// years as a whole number. No Qt.
#include <optional>
#include <string>
#include <vector>

#include "ProjectDocument.h"

namespace ventaro {

struct SweepInput {
    const char* key;   // as in the project format: "capacityMW"
    const char* name;  // as the window names it: "Capacity"
    const char* unit;  // "MW"; empty for a count
    bool wholeNumber;  // read as an integer: a step must not leave a fraction
    ValueRow ProjectDocument::*row;    // a value row's value, or null
    std::string ProjectDocument::*text;  // a plain input, or null (neither: the construction years)
    // A finance view's number ("tenorYears", key "finance.tenorYears"), or null. Laid in, it makes
    // the project use the finance view, as a batch line's {"finance": {...}} does.
    const char* financeKey = nullptr;
};

// The construction years: neither a value row, a plain input nor a finance number.
inline bool IsConstructionYears(const SweepInput& input) { return !input.row && !input.text && !input.financeKey; }

// In the order the window shows them.
const std::vector<SweepInput>& SweepInputs();
const SweepInput* FindSweepInput(const std::string& key);
// The key nearest to `key` by edit distance (case ignored), for "did you mean" in a message.
std::string NearestSweepKey(const std::string& key);
// "Capacity, MW", "Wells per make-up campaign".
std::string SweepInputLabel(const SweepInput& input);

// The input's text as the document holds it.
std::string SweptText(const ProjectDocument& document, const SweepInput& input);
// Lays `text` into the document; the construction years take a whole number, which the grid
// checks before any cell runs.
void LaySweptText(ProjectDocument& document, const SweepInput& input, const std::string& text);

struct SweepRange;
// A range around the project's value: a value row's slider limits; half to one and a half times
// the value otherwise (whole numbers rounded, 0 to 1 for a value of 0); the construction years 6
// to 8. 21 steps, fewer where a whole number has fewer in that range. Texts that are no number
// give the same texts, which the grid refuses.
SweepRange SuggestedRange(const ProjectDocument& document, const SweepInput& input);

// The construction years the project format takes.
inline constexpr int kFewestConstructionYears = 6;
inline constexpr int kMostConstructionYears = 8;

}  // namespace ventaro
