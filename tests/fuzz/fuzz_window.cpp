// Drives the window with seeded random user actions, sequence after sequence, until the time budget
// is spent; stops at the first sequence that breaks a check and prints its seed and its steps.
//   fuzz_window                 sequences from seed 1 on, for VENTARO_FUZZ_SECONDS (default 60)
//   fuzz_window --seed N        only the sequence of seed N: a replay
//   fuzz_window --from N        sequences from seed N on
//   fuzz_window --seconds S --steps K
//   fuzz_window --most-pins P   files of at most P pins (default 10000), to look beyond a known fault
//   fuzz_window --step-seconds L   a step running longer than L s (default 30) is a hang
// Each sequence's seed is printed before it runs; a crash, an escaping exception, a sanitizer's
// report or a hang prints the seed and the steps taken, the last the one that failed.
#include <QApplication>
#include <QCommandLineParser>
#include <QElapsedTimer>
#include <QSettings>
#include <QTemporaryDir>

#include <cstdio>

#include "FailureLog.h"
#include "WindowFuzzer.h"

namespace {

int Replay(uint64_t seed)
{
    return std::printf("replay: fuzz_window --seed %llu\n", static_cast<unsigned long long>(seed));
}

// The offscreen platform's notes on what it cannot do (raise a window, size hints) say nothing
// about the program and would bury the seeds and steps.
QtMessageHandler standardHandler = nullptr;

void DropPlatformNotes(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (message.startsWith("This plugin does not support")) return;
    standardHandler(type, context, message);
}

}  // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    standardHandler = qInstallMessageHandler(DropPlatformNotes);
    QApplication app(argc, argv);
    QCommandLineParser parser;
    parser.addHelpOption();
    const QCommandLineOption seedOption("seed", "Run only the sequence of this seed.", "N");
    const QCommandLineOption secondsOption("seconds", "Time budget (default: VENTARO_FUZZ_SECONDS, else 60).",
                                           "S");
    const QCommandLineOption stepsOption("steps", "Steps per sequence (default 150).", "K", "150");
    const QCommandLineOption stepLimitOption("step-seconds", "A step longer than this is a hang (default 30).", "L",
                                             "30");
    const QCommandLineOption fromOption("from", "The first sequence's seed (default 1).", "N", "1");
    const QCommandLineOption pinsOption("most-pins", "The most pins of a file opened (default 10000).", "P", "10000");
    parser.addOptions({seedOption, fromOption, pinsOption, secondsOption, stepsOption, stepLimitOption});
    parser.process(app);

    const bool replay = parser.isSet(seedOption);
    const QString budget = parser.isSet(secondsOption) ? parser.value(secondsOption)
                                                       : qEnvironmentVariable("VENTARO_FUZZ_SECONDS", "60");
    const qint64 budgetMs = static_cast<qint64>(budget.toDouble() * 1000);
    const int steps = parser.value(stepsOption).toInt();
    uint64_t seed = replay ? parser.value(seedOption).toULongLong() : parser.value(fromOption).toULongLong();
    ventaro::fuzz::InstallFailureLog(parser.value(stepLimitOption).toDouble());
    const QTemporaryDir folder;
    // What the window keeps (recent projects) stays out of the settings of the user running it.
    const QTemporaryDir settings;
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settings.path());
    // The budget also ends the last sequence early, so that a slow one keeps CI's time; a replay
    // runs its sequence whole.
    const ventaro::fuzz::FuzzOptions options{folder.path(), parser.value(pinsOption).toInt(),
                                             replay ? QDeadlineTimer(QDeadlineTimer::Forever) : QDeadlineTimer(budgetMs)};

    QElapsedTimer clock;
    clock.start();
    int sequences = 0;
    do {
        std::printf("fuzz: sequence %llu\n", static_cast<unsigned long long>(seed));
        std::fflush(stdout);
        const ventaro::fuzz::SequenceResult result = ventaro::fuzz::RunSequence(seed, steps, options);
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
