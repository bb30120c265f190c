#pragma once
// What Ventaro keeps for its user between runs (recent projects, the risk window's size), all in
// one file: ~/.config/ventaro/ventaro.conf on Linux.
#include <QSettings>

namespace ventaro {

QSettings UserSettings();

}  // namespace ventaro
