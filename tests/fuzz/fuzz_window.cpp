// Drives the window with seeded random user actions, sequence after sequence, until the time budget
// is spent; stops at the first sequence that breaks a check and prints its seed and its steps.
//   fuzz_window                 sequences from seed 1 on, for VENTARO_FUZZ_SECONDS (default 60)
//   fuzz_window --seed N        only the sequence of seed N: a replay
//   fuzz_window --seconds S --steps K
// Each sequence's seed is printed before it runs, so a crash names the sequence to replay.
#include <QApplication>
#include <QCommandLineParser>
#include <QElapsedTimer>

#include <cstdio>

#include "WindowFuzzer.h"

namespace {

int Replay(uint64_t seed)
{
    return std::printf("replay: fuzz_window --seed %llu\n", static_cast<unsigned long long>(seed));
}

}  // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QCommandLineParser parser;
    parser.addHelpOption();
    const QCommandLineOption seedOption("seed", "Run only the sequence of this seed.", "N");
    const QCommandLineOption secondsOption("seconds", "Time budget (default: VENTARO_FUZZ_SECONDS, else 60).",
                                           "S");
    const QCommandLineOption stepsOption("steps", "Steps per sequence (default 150).", "K", "150");
    parser.addOptions({seedOption, secondsOption, stepsOption});
    parser.process(app);

    const bool replay = parser.isSet(seedOption);
    const QString budget = parser.isSet(secondsOption) ? parser.value(secondsOption)
                                                       : qEnvironmentVariable("VENTARO_FUZZ_SECONDS", "60");
    const qint64 budgetMs = static_cast<qint64>(budget.toDouble() * 1000);
    const int steps = parser.value(stepsOption).toInt();
    uint64_t seed = replay ? parser.value(seedOption).toULongLong() : 1;

    QElapsedTimer clock;
    clock.start();
    int sequences = 0;
    do {
        std::printf("fuzz: sequence %llu\n", static_cast<unsigned long long>(seed));
        std::fflush(stdout);
        const ventaro::fuzz::SequenceResult result = ventaro::fuzz::RunSequence(seed, steps);
        ++sequences;
        if (!result.failure.isEmpty()) {
            std::printf("fuzz: FAILED, seed %llu: %s\nsteps:\n", static_cast<unsigned long long>(seed),
                        qPrintable(result.failure));
            for (const QString& step : result.steps) std::printf("  %s\n", qPrintable(step));
            Replay(seed);
            return 1;
        }
        ++seed;
    } while (!replay && clock.elapsed() < budgetMs);
    std::printf("fuzz: %d sequences of %d steps in %.1f s, every check held\n", sequences, steps,
                clock.elapsed() / 1000.0);
    return 0;
}
