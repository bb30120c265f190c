#pragma once
// The yearly listing on a page that may lie behind another. While its memo is hidden, clearing it
// and adding lines are kept and done when the memo is next shown, so a listing nobody looks at is
// never built or laid out; once shown it holds exactly what doing them at once would have left.
// Add checks the arrays at once, so a too short one throws std::out_of_range where it would have.
#include <QObject>

#include <cstdint>
#include <vector>

#include "MatInv.h"

class QPlainTextEdit;
class QStatusBar;

namespace ventaro {

class DeferredListing : public QObject {
public:
    // A long listing is built in steps when shown, `progress` (when given) counting them.
    explicit DeferredListing(QPlainTextEdit& memo, QStatusBar* progress = nullptr);

    void Clear();
    // As ListExplorationYearsAdd: one line per year 1..years after the lines already listed.
    void Add(const DArray& project, const DArray& exploration, int32_t years);
    // Does what is kept, at once.
    void BringUpToDate();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Lines {
        DArray project;
        DArray exploration;
        int32_t years;
    };

    // About a fifth of a second of listing (some 3.5 µs a line).
    static constexpr int32_t kLinesPerStep = 50000;

    void ListInSteps(const Lines& lines);

    QPlainTextEdit& memo_;
    QStatusBar* progress_;
    bool clearKept_ = false;
    std::vector<Lines> linesKept_;  // in the order they were added
};

}  // namespace ventaro
