#pragma once
// ventaro-calc run inside the test through RunCalc, with its standard streams in memory.
#include <QBuffer>
#include <QByteArray>
#include <QStringList>

#include <string>

#include "CalcRun.h"

namespace ventaro::test {

struct CalcOutcome {
    int status = -1;
    std::string out;
    std::string err;
};

// `arguments` without the program's name; `input` is what standard input holds.
inline CalcOutcome RunCalcInProcess(QStringList arguments, const QByteArray& input = {})
{
    arguments.prepend("ventaro-calc");
    QByteArray inBytes = input;
    QBuffer in(&inBytes);
    QBuffer out;
    QBuffer err;
    in.open(QIODevice::ReadOnly);
    out.open(QIODevice::WriteOnly);
    err.open(QIODevice::WriteOnly);
    CalcOutcome outcome;
    outcome.status = RunCalc(arguments, {in, out, err});
    outcome.out = out.data().toStdString();
    outcome.err = err.data().toStdString();
    return outcome;
}

}  // namespace ventaro::test
