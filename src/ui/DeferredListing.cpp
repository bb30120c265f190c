#include "DeferredListing.h"

#include <QEvent>
#include <QPlainTextEdit>

#include <utility>

#include "ErrorReport.h"
#include "Presentation.h"

namespace ventaro {
namespace {

// Years 0..years of a flow, the part a listing reads.
DArray ListedYears(const DArray& values, int32_t years)
{
    values.at(years);  // too short throws here, as listing the lines would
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
