// The yardstick for ventaro-calc's start-up: a QCoreApplication program that only exits.
#include <QCoreApplication>

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    return 0;
}
