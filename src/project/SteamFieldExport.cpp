/*
 * Turns a computed schedule into JSON, a delimited table and plain text for reading, without
 * calculating the schedule itself. The JSON and the table pass their real figures through Number
 * and so keep full double precision, while the plain text rounds to fixed decimals. The table's
 * header and rows come from two separate lists that must stay in the same order. The campaign
 * sentences are built once and reused by the plain text.
 */
#include "SteamFieldExport.h"

#include <QString>
#include <QStringList>

#include "RoundTripText.h"
#include "numtext.h"

namespace ventaro {
namespace {

// Narrows to double before writing, so the digits are those of the double and not of the wider
// long double.
QByteArray Number(long double value) { return QByteArray::fromStdString(RoundTripText(StoreDouble(value))); }

QByteArray YearList(const std::vector<int32_t>& years)
{
    QByteArray out = "[";
    for (std::size_t i = 0; i < years.size(); ++i) {
        if (i > 0) out += ", ";
        out += QByteArray::number(years[i]);
    }
    return out + ']';
}

// The first ten headers pair by position with the values of SteamFieldRow, and the eleventh with
// the yes or no that SteamFieldTable adds. A new column has to go into both lists at the same
// place. No header holds a comma, a quote or a tab, which is why the table writes them unquoted.
const char* const kColumns[] = {"Project year",         "Commercial year",      "Deliverability (MW)",
                                "Without make-up (MW)", "Output (MW)",          "Wells drilled",
                                "Dry wells",            "Injection wells",      "Make-up cost (M USD)",
                                "Energy (MWh)",         "Short of demand"};

}  // namespace

QByteArray SteamFieldJson(const SteamFieldSchedule& schedule)
{
    QByteArray out = "{\n  \"years\": [";
    for (std::size_t i = 0; i < schedule.years.size(); ++i) {
        const SteamFieldYear& y = schedule.years[i];
        out += i > 0 ? ",\n    " : "\n    ";
        out += "{\"year\": " + QByteArray::number(y.year) + ", \"projectYear\": " + QByteArray::number(y.projectYear) +
               ", \"deliverabilityMW\": " + Number(y.deliverabilityMW) +
               ", \"outputMW\": " + Number(y.outputMW) + ", \"wellsDrilled\": " + Number(y.wellsDrilled) +
               ", \"dryWells\": " + Number(y.dryWells) + ", \"makeUpCostMUSD\": " + Number(y.makeUpCostMUSD) +
               ", \"energyMWh\": " + Number(y.energyMWh) + '}';
    }
    out += "\n  ],\n  \"totals\": {\"wellsDrilled\": " + Number(schedule.wellsDrilled) +
           ", \"dryWells\": " + Number(schedule.dryWells) +
           ", \"makeUpCapitalMUSD\": " + Number(schedule.makeUpCapitalMUSD) +
           ", \"averageCapacityFactor\": " + Number(schedule.averageCapacityFactor) + "},\n";
    const UniformCampaign& best = schedule.bestCampaign;
    out += "  \"bestCampaign\": {\"wellsPerCampaign\": " + Number(best.wellsPerCampaign) +
           ", \"yearsBetweenCampaigns\": " + QByteArray::number(best.yearsBetweenCampaigns) +
           ", \"shortYears\": " + YearList(best.shortYears) +
           ", \"energyNotDeliveredMWh\": " + Number(best.energyShortMWh) + ", \"neverShort\": ";
    const UniformCampaign& enough = schedule.neverShort;
    // An interval below 1 year marks that no such campaign was found; SteamFieldText tests for it
    // in the same way.
    if (enough.yearsBetweenCampaigns < 1)
        out += "null";
    else
        out += "{\"wellsPerCampaign\": " + Number(enough.wellsPerCampaign) +
               ", \"yearsBetweenCampaigns\": " + QByteArray::number(enough.yearsBetweenCampaigns) + '}';
    // The first brace closes bestCampaign, so neverShort is a member of it and not its neighbour;
    // the second closes the whole object.
    out += "}\n}\n";
    return out;
}

QList<QByteArray> SteamFieldColumns()
{
    QList<QByteArray> columns;
    for (const char* column : kColumns) columns << column;
    return columns;
}

// Whole years are widened to long double to share one array with the figures; Number still writes
// them without decimals, 13 as "13".
std::array<long double, 10> SteamFieldRow(const SteamFieldYear& y)
{
    return {static_cast<long double>(y.projectYear), static_cast<long double>(y.year), y.deliverabilityMW,
            y.withoutMakeUpMW, y.outputMW, y.wellsDrilled, y.dryWells, y.injectionWells, y.makeUpCostMUSD,
            y.energyMWh};
}

QByteArray SteamFieldTable(const SteamFieldSchedule& schedule, char separator)
{
    const QByteArray end = separator == ',' ? "\r\n" : "\n";
    QByteArray out;
    for (const char* column : kColumns) {
        // Compares pointers, not text: only the first header goes without a separator before it.
        if (column != kColumns[0]) out += separator;
        out += column;
    }
    out += end;
    for (const SteamFieldYear& y : schedule.years) {
        for (const long double value : SteamFieldRow(y)) {
            out += Number(value);
            // Each of the ten figures is followed by a separator, because the yes or no column
            // still comes after the last of them.
            out += separator;
        }
        out += y.shortOfDemand ? "yes" : "no";
        out += end;
    }
    return out;
}

QString ShortnessText(const UniformCampaign& campaign, int32_t constructionYears)
{
    constexpr std::size_t kListed = 8;
    const std::vector<int32_t>& years = campaign.shortYears;
    if (years.empty()) return "never short";
    QStringList project;
    QStringList commercial;
    for (std::size_t i = 0; i < std::min(years.size(), kListed); ++i) {
        // Short years are stored as commercial years. With 6 construction years, commercial year 7
        // is listed as project year 13.
        project << QString::number(years[i] + constructionYears);
        commercial << QString::number(years[i]);
    }
    // Nine short years list the first eight and then the ellipsis, while the count in the sentence
    // still says 9.
    const QString more = years.size() > kListed ? QString(", …") : QString();
    const char* noun = years.size() == 1 ? "year" : "years";
    // The noun fills every %2 and the ellipsis both %4, so the two lists stay worded alike. The
    // share is a fraction: 0.0045 prints as 0.45 %.
    return QString("short in %1 %2 (project %2 %3%4; commercial %2 %5%4), %6 MWh not delivered, %7 % of the demand")
        .arg(years.size())
        .arg(noun)
        .arg(project.join(", "), more, commercial.join(", "))
        .arg(QString("%L1").arg(StoreDouble(campaign.energyShortMWh), 0, 'f', 0))
        .arg(QString::number(StoreDouble(campaign.energyShortShare * 100), 'f', 2));
}

QString CampaignText(const UniformCampaign& campaign, int32_t constructionYears)
{
    return QString("%1 wells every %2 years: %3")
        .arg(QString::number(StoreDouble(campaign.wellsPerCampaign), 'f', 0))
        .arg(campaign.yearsBetweenCampaigns)
        .arg(ShortnessText(campaign, constructionYears));
}

QByteArray SteamFieldText(const SteamFieldSchedule& schedule)
{
    const auto fixed = [](long double value, int decimals) {
        return QString::number(StoreDouble(value), 'f', decimals);
    };
    // The three texts go in with a single arg call, so a percent sign and digit inside
    // wellCostBasis is not taken for a placeholder.
    QString out = QString("Initial production wells: %1; one well costs %2 M USD (%3)\n\n")
                      .arg(fixed(schedule.initialWells, 0), fixed(schedule.wellCostMUSD, 3),
                           QString::fromStdString(schedule.wellCostBasis));
    // The field widths here, 10, 8, 10, 10, 8, 7, 8, 11 and 13, are repeated in the row format
    // below; change both together or the columns drift apart. Positive widths align to the right.
    out += QString("%1 %2 %3 %4 %5 %6 %7 %8 %9\n")
               .arg("Project yr", 10)
               .arg("Comm. yr", 8)
               .arg("Deliv. MW", 10)
               .arg("Output MW", 10)
               .arg("Drilled", 8)
               .arg("Dry", 7)
               .arg("Inject.", 8)
               .arg("Cost M USD", 11)
               .arg("Energy MWh", 13);
    // The tenth placeholder has no header: it adds the word "short" after the energy in years
    // below demand, and nothing otherwise.
    for (const SteamFieldYear& y : schedule.years)
        out += QString("%1 %2 %3 %4 %5 %6 %7 %8 %9%10\n")
                   .arg(y.projectYear, 10)
                   .arg(y.year, 8)
                   .arg(fixed(y.deliverabilityMW, 2), 10)
                   .arg(fixed(y.outputMW, 2), 10)
                   .arg(fixed(y.wellsDrilled, 0), 8)
                   .arg(fixed(y.dryWells, 2), 7)
                   .arg(fixed(y.injectionWells, 2), 8)
                   .arg(fixed(y.makeUpCostMUSD, 3), 11)
                   .arg(fixed(y.energyMWh, 0), 13)
                   .arg(y.shortOfDemand ? "  short" : "");
    out += QString("\nWells drilled: %1 (dry %2, injection %3)\nMake-up capital: %4 M USD\n"
                   "Average capacity factor: %5\n")
               .arg(fixed(schedule.wellsDrilled, 0), fixed(schedule.dryWells, 2), fixed(schedule.injectionWells, 2),
                    fixed(schedule.makeUpCapitalMUSD, 3), fixed(schedule.averageCapacityFactor, 4));
    out += "Closest uniform campaign: " + CampaignText(schedule.bestCampaign, schedule.constructionYears) + '\n';
    out += "Fewest wells never short: " +
           (schedule.neverShort.yearsBetweenCampaigns < 1
                ? QString("none: no uniform campaign keeps the field at demand")
                : CampaignText(schedule.neverShort, schedule.constructionYears)) +
           '\n';
    return out.toUtf8();
}

}  // namespace ventaro
