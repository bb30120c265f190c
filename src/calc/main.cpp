// ventaro-calc: the calculator without a window (see CalcRun.h).
#include <QCoreApplication>
#include <QFile>

#include <cstdio>

#include "CalcRun.h"

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName("ventaro-calc");
    QCoreApplication::setApplicationVersion(VENTARO_VERSION);
    QFile in;
    QFile out;
    QFile err;
    in.open(stdin, QIODevice::ReadOnly);
    out.open(stdout, QIODevice::WriteOnly);
    err.open(stderr, QIODevice::WriteOnly | QIODevice::Unbuffered);
    const int status = ventaro::RunCalc(QCoreApplication::arguments(), {in, out, err});
    out.flush();
    return status;
}
