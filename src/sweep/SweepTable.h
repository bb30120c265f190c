#pragma once
// A sweep's cells as a tidy table, one row a cell in the grid's order: the swept inputs' texts
// under their keys, every figure under its column (SweepCell.h), then the cell's error. CSV per
// RFC 4180 with CRLF line ends and an empty field for n/a; or JSON lines with null for n/a. Every
// figure is the shortest text that reads back to the double a --batch line of the cell writes.
#include <QByteArray>

#include <cstdint>

#include "SweepCell.h"
#include "SweepGrid.h"

namespace ventaro {

enum class SweepTableFormat { Csv, JsonLines };

// The CSV's header line; the JSON lines have none.
QByteArray SweepCsvHeader(const SweepPlan& plan);
// The rows of cells [begin, end), the first of them cell `first` of the grid's order, each with
// its line end.
QByteArray SweepRows(const SweepPlan& plan, int64_t first, const SweepCell* begin, const SweepCell* end,
                     SweepTableFormat format);

}  // namespace ventaro
