/*
 * Breaks text greedily: a word joins the last line if both fit with a space between them, and
 * otherwise starts a new line.
 */
#include "BrokenLines.h"

#include <QFontMetrics>
#include <QStringList>

namespace ventaro {

QString BrokenToWidth(const QString& text, const QFont& font, int width)
{
    const QFontMetrics metrics(font);
    QStringList lines;
    // Blank text leaves no words and gives an empty string.
    for (const QString& word : QString(text).replace('\n', ' ').split(' ', Qt::SkipEmptyParts)) {
        if (!lines.isEmpty() && metrics.horizontalAdvance(lines.back() + ' ' + word) <= width)
            lines.back() += ' ' + word;
        else
            lines << word;
    }
    return lines.join('\n');
}

}  // namespace ventaro
