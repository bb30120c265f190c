#pragma once
// The status bar's word that a save or an export has finished ("Saved plant80.csv"), for a few
// seconds; then the message it replaced comes back, unless something else has been said since.
#include <QObject>
#include <QString>
#include <QTimer>

class QStatusBar;

namespace ventaro {

class SavedNotice : public QObject {
    Q_OBJECT
public:
    static constexpr int kShownMs = 5000;

    explicit SavedNotice(QStatusBar& bar);

    // Nothing for an empty path (nothing was written).
    void saved(const QString& path);

private:
    void restore();

    QStatusBar& bar_;
    QTimer timer_;
    QString before_;
    QString shown_;
};

}  // namespace ventaro
