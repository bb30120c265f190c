#pragma once
// ventaro-calc --steam-field: the project's steam-field schedule and totals as text, JSON or the
// CSV of the yearly table. A bad steam-field or plant input, or one whose figures lie beyond a
// figure's range, is a calculation error (status 1) naming it.
#include <QByteArray>

#include <string>

#include "CalcOptions.h"
#include "ProjectDocument.h"

namespace ventaro {

struct SteamFieldOutput {
    QByteArray bytes;   // for standard output
    std::string error;  // one line naming the input; empty when there is output
};

SteamFieldOutput SteamFieldCommandOutput(const ProjectDocument& document, OutputFormat format);

}  // namespace ventaro
