#include "DeferredListing.h"

#include <QEvent>
#include <QPlainTextEdit>

#include <algorithm>
#include <cstddef>
#include <utility>

#include "ErrorReport.h"
#include "Presentation.h"

namespace ventaro {
namespace {

// Throws as listing the lines would: at the first year missing from either array, project first.
void CheckListedYears(const DArray& project, const DArray& exploration, int32_t years)
{
    const std::size_t first = std::max<std::size_t>(
        1, std::min({project.size(), exploration.size(), static_cast<std::size_t>(years) + 1}));
    if (first > static_cast<std::size_t>(years)) return;
    project.at(first);
    exploration.at(first);
}

// Years 0..years of a flow, the part a listing reads.
DArray ListedYears(const DArray& values, int32_t years)
{
    return DArray(values.begin(), values.begin() + years + 1);
}

}  // namespace

DeferredListing::DeferredListing(QPlainTextEdit& memo) : QObject(&memo), memo_(memo)
{
    memo_.installEventFilter(this);
}

void DeferredListing::Clear()
{
    linesKept_.clear();
    if (memo_.isVisible()) {
        clearKept_ = false;
        ListExplorationYearsClear(memo_);
    } else {
        clearKept_ = true;
    }
}

void DeferredListing::Add(const DArray& project, const DArray& exploration, int32_t years)
{
    if (memo_.isVisible()) {
        BringUpToDate();
        ListExplorationYearsAdd(memo_, project, exploration, years);
    } else if (years >= 1) {
        CheckListedYears(project, exploration, years);
        linesKept_.push_back(Lines{ListedYears(project, years), ListedYears(exploration, years), years});
    }
}

void DeferredListing::BringUpToDate()
{
    if (clearKept_) ListExplorationYearsClear(memo_);
    clearKept_ = false;
    std::vector<Lines> kept = std::exchange(linesKept_, {});
    for (const Lines& lines : kept)
        ListExplorationYearsAdd(memo_, lines.project, lines.exploration, lines.years);
}

bool DeferredListing::eventFilter(QObject* watched, QEvent* event)
{
    // Guarded like a handler: Qt's event delivery must not see an exception.
    if (watched == &memo_ && event->type() == QEvent::Show) RunGuarded([this] { BringUpToDate(); });
    return QObject::eventFilter(watched, event);
}

}  // namespace ventaro
