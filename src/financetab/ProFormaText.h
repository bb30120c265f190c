#pragma once
// The pro forma's yearly rows as text: a header naming each column with its unit, then a row a
// year with every column of ProFormaYear. Every number is the shortest text that reads back to the
// double it rounds to, "." decimals whatever the locale; a DSCR there is none of is an empty cell.
#include <QByteArray>
#include <QStringList>

#include <vector>

#include "ProForma.h"

namespace ventaro {

// "Year", "Investment (nominal M USD)", ..., "DSCR", "Equity flow (nominal M USD)".
QStringList ProFormaHeader();

// The columns of one year as doubles, in the header's order.
std::vector<double> ProFormaCells(const ProFormaYear& year);

// RFC 4180, CRLF line ends, with `separator` ','; tab-separated with "\n" line ends for the
// clipboard with '\t'.
QByteArray ProFormaTable(const std::vector<ProFormaYear>& years, char separator = ',');

}  // namespace ventaro
