/*
 * Turns the ranges a user asks for into a checked grid, and a cell's index back into the document
 * to run. MakeSweepPlan names each input for messages and has MakeSweepAxis check its range and
 * compute its step texts, so a bad request fails with SweepError before a cell is run. LayCell
 * then asks StepOf for each axis's step and lays that text into the document. The plan is only
 * read after it is built, so several threads can lay cells from it, each into its own document.
 */
#include "SweepGrid.h"

#include "DecimalSteps.h"

namespace ventaro {
namespace {

std::string Quoted(const std::string& text) { return '"' + text + '"'; }

// Checks the computed steps, not just the ends: 6 to 8 in 3 steps gives 6, 7 and 8, but in 5 steps
// gives 6.5 and is refused.
void CheckWholeSteps(const SweepAxis& axis, const SweepRange& range, const std::string& field)
{
    for (const std::string& text : axis.texts) {
        if (!IsWholeDecimalText(text))
            throw SweepError(field + " takes whole numbers, but " + range.from + " to " + range.to + " in " +
                             std::to_string(range.steps) + " steps gives " + text);
        // The length test comes first so that std::stoi never sees a number too long for an int,
        // which would throw std::out_of_range instead of SweepError.
        if (IsConstructionYears(*axis.input) &&
            (text.size() > 2 || std::stoi(text) < kFewestConstructionYears ||
             std::stoi(text) > kMostConstructionYears))
            throw SweepError(field + " is " + std::to_string(kFewestConstructionYears) + ", 7 or " +
                             std::to_string(kMostConstructionYears) + " years, not " + text);
    }
}

}  // namespace

int64_t SweepPlan::CellCount() const
{
    int64_t count = 1;
    for (const SweepAxis& axis : axes) count *= static_cast<int64_t>(axis.texts.size());
    return count;
}

// Divides by the number of cells in the axes after this one, then wraps at this axis's own length.
// In a 3 x 4 grid, cell 6 takes step 6 / 4 % 3 = 1 of the first axis and 6 / 1 % 4 = 2 of the
// second.
int SweepPlan::StepOf(int64_t index, int axis) const
{
    int64_t later = 1;
    for (std::size_t a = static_cast<std::size_t>(axis) + 1; a < axes.size(); ++a)
        later *= static_cast<int64_t>(axes[a].texts.size());
    return static_cast<int>(index / later % static_cast<int64_t>(axes[static_cast<std::size_t>(axis)].texts.size()));
}

// Writes the swept inputs only, but every one of them on each call, so a document that began as a
// copy of the plan's can be reused from cell to cell.
void SweepPlan::LayCell(int64_t index, ProjectDocument& cell) const
{
    for (std::size_t a = 0; a < axes.size(); ++a) {
        const SweepAxis& axis = axes[a];
        LaySweptText(cell, *axis.input, axis.texts[static_cast<std::size_t>(StepOf(index, static_cast<int>(a)))]);
    }
}

SweepAxis MakeSweepAxis(const SweepRange& range, const std::string& field)
{
    SweepAxis axis;
    axis.input = FindSweepInput(range.key);
    if (!axis.input)
        throw SweepError("unknown key " + Quoted(range.key) + " (did you mean " +
                         Quoted(NearestSweepKey(range.key)) + "?)");
    if (const std::string problem = DecimalTextProblem(range.from); !problem.empty())
        throw SweepError(field + ": the start " + Quoted(range.from) + ' ' + problem);
    if (const std::string problem = DecimalTextProblem(range.to); !problem.empty())
        throw SweepError(field + ": the end " + Quoted(range.to) + ' ' + problem);
    // Has to come before the steps are computed, since their formula divides by steps - 1.
    if (range.steps < kMinSweepSteps || range.steps > kMaxSweepSteps)
        throw SweepError(field + ": the steps must be from " + std::to_string(kMinSweepSteps) + " to " +
                         std::to_string(kMaxSweepSteps) + ", not " + std::to_string(range.steps));
    axis.texts = DecimalStepTexts(range.from, range.to, range.steps);
    if (axis.input->wholeNumber) CheckWholeSteps(axis, range, field);
    return axis;
}

SweepPlan MakeSweepPlan(const ProjectDocument& document, const std::vector<SweepRange>& ranges, bool namedByLabel)
{
    if (ranges.empty() || ranges.size() > static_cast<std::size_t>(kMaxSweepAxes))
        throw SweepError("a sweep varies one or two inputs, not " + std::to_string(ranges.size()));
    SweepPlan plan{document, {}};
    for (const SweepRange& range : ranges) {
        // An unknown key gives null here and is named by its key; it matches no axis already in
        // the plan, and MakeSweepAxis then refuses it.
        const SweepInput* input = FindSweepInput(range.key);
        const std::string field = input && namedByLabel ? SweepInputLabel(*input) : range.key;
        // Two axes on one input would both write the same place in LayCell, and the second would
        // hide the first.
        for (const SweepAxis& axis : plan.axes)
            if (axis.input == input) throw SweepError(field + " is swept twice");
        plan.axes.push_back(MakeSweepAxis(range, field));
    }
    return plan;
}

}  // namespace ventaro
