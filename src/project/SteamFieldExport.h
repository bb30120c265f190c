#pragma once
// A steam-field schedule as text for other programs and readers. Every number is the shortest text
// that reads back to the double it rounds to, "." decimals whatever the locale. MW, MWh, M USD,
// years both from the start of construction (project years, as the other pages count) and of
// operation (commercial years from 1).
#include <QByteArray>
#include <QList>
#include <QString>

#include <array>

#include "SteamFieldSchedule.h"

namespace ventaro {

// {"years": [{"year", "projectYear", "deliverabilityMW", "outputMW", "wellsDrilled", "dryWells",
// "makeUpCostMUSD", "energyMWh"}], "totals": {"wellsDrilled", "dryWells", "makeUpCapitalMUSD",
// "averageCapacityFactor"}, "bestCampaign": {"wellsPerCampaign", "yearsBetweenCampaigns",
// "shortYears": [...], "energyNotDeliveredMWh", "neverShort": {"wellsPerCampaign",
// "yearsBetweenCampaigns"}}}, indented, with a final newline. "shortYears" are commercial years;
// "neverShort" is null when no uniform campaign keeps the field at demand.
QByteArray SteamFieldJson(const SteamFieldSchedule& schedule);

// The yearly table's column headers, and a year's figures in their order (the last column, "Short
// of demand", is the year's shortOfDemand as "yes" or "no").
QList<QByteArray> SteamFieldColumns();
std::array<long double, 10> SteamFieldRow(const SteamFieldYear& year);

// RFC 4180, CRLF line ends: a header line, then one row per commercial year; `separator` ',' for a
// file, '\t' (with "\n" line ends) for the clipboard.
QByteArray SteamFieldTable(const SteamFieldSchedule& schedule, char separator = ',');

// A uniform campaign for a reader: "3 wells every 4 years: never short", or "2 wells every 5
// years: short in 9 years (project years 13, 17, …; commercial years 7, 11, …), 1,234 MWh not
// delivered, 0.45 % of the demand". The first few short years are listed.
QString CampaignText(const UniformCampaign& campaign, int32_t constructionYears);
// Its part after the terms: "never short", or "short in 9 years (…), … of the demand".
QString ShortnessText(const UniformCampaign& campaign, int32_t constructionYears);

// The yearly table in columns, then the totals and the best campaign, for a reader.
QByteArray SteamFieldText(const SteamFieldSchedule& schedule);

}  // namespace ventaro
