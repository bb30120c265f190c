/*
 * Writes a sweep's cells as bytes, in CSV or JSON lines. Both formats go through the axes, then
 * the metrics in enum order, then the error; SweepCsvHeader and AppendCsvRow must keep the same
 * order or the columns no longer match their names. SweepRows takes a block of cells and the grid
 * index of its first, so a table can be written in pieces.
 */
#include "SweepTable.h"

#include <cmath>

#include "JsonText.h"
#include "RoundTripText.h"

namespace ventaro {
namespace {

void AppendNumber(QByteArray& out, double value, const char* none)
{
    if (std::isnan(value)) {
        out += none;
        return;
    }
    // WriteRoundTrip returns the end of the text it wrote, so the difference is the length and no
    // terminating zero is needed.
    RoundTripDigits digits;
    out.append(digits, WriteRoundTrip(value, digits) - digits);
}

// A field is quoted only when it must be: a comma, a quote or a line break in it.
void AppendCsvField(QByteArray& out, const std::string& text)
{
    if (text.find_first_of(",\"\r\n") == std::string::npos) {
        out += QByteArray::fromStdString(text);
        return;
    }
    out += '"';
    for (const char c : text) {
        // A quote inside a quoted field is doubled: say "no" becomes "say ""no""".
        if (c == '"') out += '"';
        out += c;
    }
    out += '"';
}

void AppendCsvRow(QByteArray& out, const SweepPlan& plan, int64_t index, const SweepCell& cell)
{
    for (std::size_t a = 0; a < plan.axes.size(); ++a) {
        out += plan.axes[a].texts[static_cast<std::size_t>(plan.StepOf(index, static_cast<int>(a)))];
        out += ',';
    }
    // Every figure is followed by a comma, the last one too, because the error field always comes
    // after it. With two axes a row has 2 + 14 + 1 = 17 fields.
    for (const double figure : cell.figures) {
        AppendNumber(out, figure, "");
        out += ',';
    }
    AppendCsvField(out, cell.error);
    out += "\r\n";
}

// The swept inputs as numbers: each text is a plain decimal, which is a JSON number as it stands.
void AppendJsonLine(QByteArray& out, const SweepPlan& plan, int64_t index, const SweepCell& cell)
{
    // The first separator opens the object and later ones are commas. This needs at least one
    // axis, which MakeSweepPlan guarantees.
    char separator = '{';
    for (std::size_t a = 0; a < plan.axes.size(); ++a) {
        out += separator;
        AppendJsonString(out, plan.axes[a].input->key);
        out += ':';
        out += plan.axes[a].texts[static_cast<std::size_t>(plan.StepOf(index, static_cast<int>(a)))];
        separator = ',';
    }
    for (std::size_t m = 0; m < kSweepMetricCount; ++m) {
        out += ",\"";
        out += InfoOf(static_cast<SweepMetric>(m)).column;
        out += "\":";
        AppendNumber(out, cell.figures[m], "null");
    }
    out += ",\"error\":";
    if (cell.error.empty())
        out += "null";
    else
        AppendJsonString(out, cell.error);
    out += "}\n";
}

}  // namespace

QByteArray SweepCsvHeader(const SweepPlan& plan)
{
    QByteArray out;
    for (const SweepAxis& axis : plan.axes) out += QByteArray(axis.input->key) + ',';
    for (std::size_t m = 0; m < kSweepMetricCount; ++m) out += QByteArray(InfoOf(static_cast<SweepMetric>(m)).column) + ',';
    out += "error\r\n";
    return out;
}

QByteArray SweepRows(const SweepPlan& plan, int64_t first, const SweepCell* begin, const SweepCell* end,
                     SweepTableFormat format)
{
    QByteArray out;
    // 320 bytes a row is only a reservation; longer rows make the array grow.
    out.reserve(static_cast<qsizetype>(end - begin) * 320);
    // The grid index advances with the cell, because StepOf needs the place in the grid and not in
    // the block.
    for (const SweepCell* cell = begin; cell != end; ++cell, ++first) {
        if (format == SweepTableFormat::Csv)
            AppendCsvRow(out, plan, first, *cell);
        else
            AppendJsonLine(out, plan, first, *cell);
    }
    return out;
}

}  // namespace ventaro
