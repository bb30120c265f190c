#pragma once
// While one lives, for work that keeps the window from drawing for more than a moment: a busy
// cursor, and the status bar saying what is being done, drawn at once. The status bar's message
// comes back as it was.
#include <QString>

#include <cstdint>

class QStatusBar;

namespace ventaro {

// Years from which a calculation or a listing takes long enough to say so (about half a second).
inline constexpr int64_t kBusyYears = 1000000;

class BusyNotice {
public:
    BusyNotice(QStatusBar& bar, const QString& text);
    ~BusyNotice();
    BusyNotice(const BusyNotice&) = delete;
    BusyNotice& operator=(const BusyNotice&) = delete;

    // Replaces the text, drawn at once.
    void show(const QString& text);

private:
    QStatusBar& bar_;
    QString before_;
};

// "1,000,000" for a count of years in a notice.
QString YearCount(int64_t years);

}  // namespace ventaro
