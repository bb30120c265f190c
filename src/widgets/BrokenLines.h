#pragma once
// A caption broken between words into lines that fit a width in the font it is drawn in: a chart's
// axis title or legend note that would otherwise be cut off at the chart's edge.
#include <QFont>
#include <QString>

namespace ventaro {

// The text's line breaks replaced by breaks where the lines, in `font`, stay within `width`
// pixels; a word wider than that stands on a line of its own.
QString BrokenToWidth(const QString& text, const QFont& font, int width);

}  // namespace ventaro
