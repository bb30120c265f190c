#pragma once
// A steam-field schedule as text for other programs and readers. Every number is the shortest text
// that reads back to the double it rounds to, "." decimals whatever the locale. MW, MWh, M USD,
// commercial years from 1.
#include <QByteArray>

#include "SteamFieldSchedule.h"

namespace ventaro {

// {"years": [{"year", "deliverabilityMW", "outputMW", "wellsDrilled", "dryWells",
// "makeUpCostMUSD", "energyMWh"}], "totals": {"wellsDrilled", "dryWells", "makeUpCapitalMUSD",
// "averageCapacityFactor"}, "bestCampaign": {"wellsPerCampaign", "yearsBetweenCampaigns",
// "shortYears": [...]}}, indented, with a final newline.
QByteArray SteamFieldJson(const SteamFieldSchedule& schedule);

// RFC 4180, CRLF line ends: a header line, then one row per commercial year; `separator` ',' for a
// file, '\t' (with "\n" line ends) for the clipboard.
QByteArray SteamFieldTable(const SteamFieldSchedule& schedule, char separator = ',');

// The yearly table in columns, then the totals and the best campaign, for a reader.
QByteArray SteamFieldText(const SteamFieldSchedule& schedule);

}  // namespace ventaro
