/*
 * Keeps the seed and the steps of the running fuzz sequence in memory and writes them to stderr,
 * with a replay command, when the process fails. InstallFailureLog hooks the ways of failing:
 * signals, an escaped exception, a sanitizer's report, and a thread that watches for hangs.
 * BeginSequenceLog starts a fresh log, then BeginStepLog and EndStepLog bracket each step. All
 * paths meet in WriteLog, where the first cause wins.
 */
#include "FailureLog.h"

#include <unistd.h>

#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <mutex>
#include <string>
#include <thread>

#if defined(__SANITIZE_ADDRESS__)
#define VENTARO_FUZZ_SANITIZED 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(undefined_behavior_sanitizer)
#define VENTARO_FUZZ_SANITIZED 1
#endif
#endif
#ifdef VENTARO_FUZZ_SANITIZED
#include <sanitizer/common_interface_defs.h>
#endif

namespace ventaro::fuzz {
namespace {

using Clock = std::chrono::steady_clock;

std::mutex logMutex;
std::string header;  // "fuzz: seed N"
std::string steps;   // one line a step
uint64_t seed = 0;
std::atomic<bool> inStep{false};
std::atomic<int64_t> stepStartedMs{0};
std::atomic<bool> written{false};

int64_t NowMs()
{
    return std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now().time_since_epoch()).count();
}

// A write may take only part of the text, so the rest is sent again; an error ends the attempt.
void WriteAll(const std::string& text)
{
    const char* data = text.data();
    std::size_t left = text.size();
    while (left > 0) {
        const ssize_t done = ::write(STDERR_FILENO, data, left);
        if (done <= 0) return;
        data += done;
        left -= static_cast<std::size_t>(done);
    }
}

// Written once, whichever way the process ends; only what was built before the failure is used,
// so that a signal handler may call it.
void WriteLog(const char* cause)
{
    // An abort that follows a hang or an escaped exception comes here again through OnSignal and
    // must not replace the first cause.
    if (written.exchange(true)) return;
    WriteAll(std::string("\nfuzz: FAILED, ") + header + ": " + cause + "\nsteps:\n");
    WriteAll(steps);
    WriteAll("replay: fuzz_window --seed " + std::to_string(seed) + "\n");
}

void OnSignal(int signal)
{
    WriteLog(signal == SIGSEGV ? "SIGSEGV" : signal == SIGABRT ? "aborted" : signal == SIGBUS ? "SIGBUS" : "SIGFPE");
    // With the default action back, the raise ends the process by the same signal instead of
    // entering this handler again.
    std::signal(signal, SIG_DFL);
    std::raise(signal);
}

void Watch(double limitSeconds)
{
    const auto limitMs = static_cast<int64_t>(limitSeconds * 1000);
    for (;;) {
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
        // Looks every 200 ms, so with a limit of 10 s a hang is told after 10 to about 10.2 s.
        if (!inStep || NowMs() - stepStartedMs < limitMs) continue;
        {
            std::lock_guard<std::mutex> lock(logMutex);
            char cause[96];
            std::snprintf(cause, sizeof cause, "the last step ran for more than %.0f s (a hang)", limitSeconds);
            WriteLog(cause);
        }
        std::abort();
    }
}

}  // namespace

void InstallFailureLog(double stepLimitSeconds)
{
    static std::once_flag once;
    std::call_once(once, [stepLimitSeconds] {
#ifdef VENTARO_FUZZ_SANITIZED
        // The sanitizer prints its report, then calls this before it ends the process; its own
        // SIGSEGV handler stays in place.
        __sanitizer_set_death_callback([] { WriteLog("a sanitizer report (above)"); });
#else
        for (int signal : {SIGSEGV, SIGBUS, SIGFPE}) std::signal(signal, OnSignal);
#endif
        std::signal(SIGABRT, OnSignal);
        std::set_terminate([] {
            WriteLog("an exception escaped");
            std::abort();
        });
        // Zero or less means no watching.
        if (stepLimitSeconds > 0) std::thread(Watch, stepLimitSeconds).detach();
    });
}

void BeginSequenceLog(uint64_t sequenceSeed)
{
    std::lock_guard<std::mutex> lock(logMutex);
    seed = sequenceSeed;
    header = "seed " + std::to_string(sequenceSeed);
    steps.clear();
    steps.reserve(1 << 16);
}

void BeginStepLog(const QString& step)
{
    {
        std::lock_guard<std::mutex> lock(logMutex);
        steps += "  " + step.toStdString() + "\n";
    }
    // The start time goes before the flag: otherwise Watch could measure a new step from the
    // previous one's start and report a false hang.
    stepStartedMs = NowMs();
    inStep = true;
}

void EndStepLog() { inStep = false; }

}  // namespace ventaro::fuzz
