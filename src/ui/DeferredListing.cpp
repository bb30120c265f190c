#include "DeferredListing.h"

#include <QCoreApplication>
#include <QEvent>
#include <QPlainTextEdit>

#include <algorithm>
#include <cstddef>
#include <utility>

#include "ErrorReport.h"
#include "Presentation.h"
#include "status/BusyNotice.h"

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

DeferredListing::DeferredListing(QPlainTextEdit& memo, QStatusBar* progress)
    : QObject(&memo), memo_(memo), progress_(progress)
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
    for (const Lines& lines : kept) ListInSteps(lines);
}

void DeferredListing::ListInSteps(const Lines& lines)
{
    if (lines.years <= kLinesPerStep || !progress_) {
        ListExplorationYearsAdd(memo_, lines.project, lines.exploration, lines.years);
        return;
    }
    // A long listing takes seconds: it grows step by step, the status bar counting the years
    // listed, and the window is drawn between steps. Clicks and keys wait until it is done, so
    // nothing changes the results while they are being listed.
    const auto listed = [&lines](int32_t last) {
        return QStringLiteral("Listing the years: %1 of %2").arg(YearCount(last), YearCount(lines.years));
    };
    BusyNotice busy(*progress_, listed(0));
    for (int32_t first = 1; first <= lines.years; first += kLinesPerStep) {
        const int32_t last = std::min(lines.years, first + (kLinesPerStep - 1));
        ListExplorationYearsAdd(memo_, lines.project, lines.exploration, first, last);
        busy.show(listed(last));
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    }
}

bool DeferredListing::eventFilter(QObject* watched, QEvent* event)
{
    // Guarded like a handler: Qt's event delivery must not see an exception.
    if (watched == &memo_ && event->type() == QEvent::Show) RunGuarded([this] { BringUpToDate(); });
    return QObject::eventFilter(watched, event);
}

}  // namespace ventaro
