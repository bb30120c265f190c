#include "files/UserSettings.h"

namespace ventaro {

// Named here rather than by the application's organisation, which would also move its data folders.
QSettings UserSettings() { return QSettings(QStringLiteral("ventaro"), QStringLiteral("ventaro")); }

}  // namespace ventaro
