/*
 * Turns yearly rows into delimited text: ProFormaTable writes the names from ProFormaHeader, then
 * one line per year from ProFormaCells. The two lists are matched by position alone, so a column
 * added, dropped or moved in one needs the same change in the other.
 */
#include "ProFormaText.h"

#include <cmath>

#include "RoundTripText.h"
#include "numtext.h"

namespace ventaro {

QStringList ProFormaHeader()
{
    const char* const money[] = {"Investment",    "Revenue",        "O&M",          "Make-up",
                                 "Depreciation",  "Interest",       "Taxable income", "Loss carried",
                                 "Tax",           "Credits",        "CFADS",        "Draw",
                                 "Construction interest", "Debt service", "Debt balance"};
    QStringList header{QStringLiteral("Year")};
    for (const char* column : money) header << QStringLiteral("%1 (nominal M USD)").arg(QString::fromUtf8(column));
    header << QStringLiteral("DSCR") << QStringLiteral("Project flow (nominal M USD)")
           << QStringLiteral("Equity flow (nominal M USD)");
    return header;
}

// Nineteen cells to match the header: the year, fifteen money columns, the DSCR and two flows. A
// NaN stays NaN here; ProFormaTable decides how it looks.
std::vector<double> ProFormaCells(const ProFormaYear& y)
{
    std::vector<double> cells{static_cast<double>(y.year)};
    for (const long double value :
         {y.investmentMUSD, y.revenueMUSD, y.omMUSD, y.makeUpMUSD, y.depreciationMUSD, y.interestMUSD,
          y.taxableIncomeMUSD, y.lossCarriedMUSD, y.taxMUSD, y.creditsMUSD, y.cfadsMUSD, y.drawMUSD,
          y.constructionInterestMUSD, y.debtServiceMUSD, y.balanceMUSD, y.dscr, y.projectFlowMUSD, y.equityFlowMUSD})
        cells.push_back(StoreDouble(value));
    return cells;
}

QByteArray ProFormaTable(const std::vector<ProFormaYear>& years, char separator)
{
    const QByteArray end = separator == ',' ? "\r\n" : "\n";
    const QStringList header = ProFormaHeader();
    QByteArray out;
    // An empty `out` marks the first column, which works because "Year" is not empty.
    for (const QString& column : header) {
        // No name holds a comma or a quote, so none needs quoting.
        if (!out.isEmpty()) out += separator;
        out += column.toUtf8();
    }
    out += end;
    for (const ProFormaYear& year : years) {
        const std::vector<double> cells = ProFormaCells(year);
        for (std::size_t i = 0; i < cells.size(); ++i) {
            if (i > 0) out += separator;
            // The separator is already out, so a NaN leaves an empty cell and later cells keep
            // their columns.
            if (!std::isnan(cells[i])) out += QByteArray::fromStdString(RoundTripText(cells[i]));
        }
        out += end;
    }
    return out;
}

}  // namespace ventaro
