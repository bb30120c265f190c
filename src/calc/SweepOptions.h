#pragma once
// The options of ventaro-calc --sweep: registered beside the others and read into the request.
#include <QCommandLineParser>
#include <QString>

namespace ventaro {

struct CalcRequest;

void AddSweepOptions(QCommandLineParser& parser);
// Reads --sweep and --shard into `request` and checks them against the other options; false with
// `error` set when they do not go together.
bool ReadSweepOptions(const QCommandLineParser& parser, CalcRequest& request, QString& error);

}  // namespace ventaro
