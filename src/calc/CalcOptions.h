#pragma once
// The command line of ventaro-calc: its options, and what a parsed command line asks for.
// A new mode is one more option here and one more branch in RunCalc.
#include <QCommandLineParser>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <optional>
#include <utility>

#include "RiskAnalysis.h"

namespace ventaro {

enum class OutputFormat { Text, Json, Csv };

struct CalcRequest {
    OutputFormat format = OutputFormat::Text;
    QStringList settings;  // "KEY=TEXT", in the order given
    std::optional<QString> file;  // none: the start-up defaults
    bool batch = false;
    std::optional<int64_t> riskDraws;  // --risk N: a risk analysis of N draws
    uint64_t seed = kDefaultSeed;
    std::optional<double> hurdle;  // fraction per year; none: the project's discount rate
    bool steamField = false;         // --steam-field: the steam field's schedule instead of the cash flow
    bool finance = false;            // --finance: the finance view's pro forma instead of the cash flow
    QStringList sweeps;             // --sweep "KEY=FROM:TO:STEPS", in the order given
    std::pair<int, int> shard{1, 1};  // --shard I/N
    bool help = false;
    bool keys = false;  // --keys: list the keys --set takes
    bool version = false;
};

void AddCalcOptions(QCommandLineParser& parser);

// What the parsed command line asks for, or nullopt with `error` saying what is wrong with it.
std::optional<CalcRequest> ReadCalcRequest(const QCommandLineParser& parser, QString& error);

}  // namespace ventaro
