#pragma once
// `ventaro-calc --keys`: every key that --set takes, one a line with its unit, from the project
// format itself.
#include <QByteArray>

namespace ventaro {

QByteArray KeyListText();

}  // namespace ventaro
