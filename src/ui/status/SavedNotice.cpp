#include "status/SavedNotice.h"

#include <QFileInfo>
#include <QStatusBar>

namespace ventaro {

SavedNotice::SavedNotice(QStatusBar& bar) : QObject(&bar), bar_(bar), timer_(this)
{
    timer_.setSingleShot(true);
    connect(&timer_, &QTimer::timeout, this, &SavedNotice::restore);
}

void SavedNotice::saved(const QString& path)
{
    if (path.isEmpty()) return;
    // A second save while the first is still said keeps the message from before both.
    if (!timer_.isActive()) before_ = bar_.currentMessage();
    shown_ = tr("Saved %1").arg(QFileInfo(path).fileName());
    bar_.showMessage(shown_);
    timer_.start(kShownMs);
}

void SavedNotice::restore()
{
    if (bar_.currentMessage() == shown_) bar_.showMessage(before_);
}

}  // namespace ventaro
