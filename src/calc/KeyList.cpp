/*
 * Measures the longest key first, then pads each key to that width plus two spaces, so the units
 * line up in one column.
 */
#include "KeyList.h"

#include <algorithm>

#include "ProjectFile.h"

namespace ventaro {

QByteArray KeyListText()
{
    const std::vector<ProjectKey> keys = ProjectKeys();
    qsizetype width = 0;
    for (const ProjectKey& key : keys) width = std::max(width, key.key.size());
    QString text = QStringLiteral("Keys for --set KEY=TEXT (TEXT as the window would show it):\n");
    for (const ProjectKey& key : keys) text += "  " + key.key.leftJustified(width + 2) + key.unit + '\n';
    return text.toUtf8();
}

}  // namespace ventaro
