// Runs startup_probe (beside this program) repeatedly, the kinds of window in turn, and prints
// medians: process start to the first painted window for a bare Qt window, the same with one label,
// and Ventaro, and a "Calculate" click to the repainted chart. Needs a display (Xvfb will do) or
// QT_QPA_PLATFORM=offscreen.
#include <spawn.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <stdexcept>
#include <string>
#include <vector>

extern char** environ;

namespace {

long long MonotonicNanoseconds()
{
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return now.tv_sec * 1000000000LL + now.tv_nsec;
}

// Starts the probe and returns what it printed, and the moment just before it was started.
long long RunProbe(const std::string& probe, const char* mode, long long& started)
{
    int out[2];
    if (pipe(out) != 0) throw std::runtime_error("pipe");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, out[0]);
    char* argv[] = {const_cast<char*>(probe.c_str()), const_cast<char*>(mode), nullptr};
    pid_t pid = 0;
    started = MonotonicNanoseconds();
    if (posix_spawn(&pid, probe.c_str(), &actions, nullptr, argv, environ) != 0)
        throw std::runtime_error("cannot start " + probe);
    posix_spawn_file_actions_destroy(&actions);
    close(out[1]);
    std::string text;
    char buffer[64];
    for (ssize_t n; (n = read(out[0], buffer, sizeof buffer)) > 0;) text.append(buffer, n);
    close(out[0]);
    int status = 0;
    waitpid(pid, &status, 0);
    if (text.empty()) throw std::runtime_error(std::string("probe printed nothing in mode ") + mode);
    return std::stoll(text);
}

double MedianMilliseconds(std::vector<long long> samples)
{
    std::sort(samples.begin(), samples.end());
    return samples[samples.size() / 2] / 1e6;
}

}  // namespace

int main(int argc, char* argv[])
{
    const std::string self = argv[0];
    const std::string probe = self.substr(0, self.rfind('/') + 1) + "startup_probe";
    const int runs = argc > 1 ? std::stoi(argv[1]) : 15;
    std::vector<long long> bare, label, ventaro, calculate;
    long long started = 0;
    for (int i = 0; i < runs; ++i) {
        bare.push_back(RunProbe(probe, "bare", started) - started);
        label.push_back(RunProbe(probe, "label", started) - started);
        ventaro.push_back(RunProbe(probe, "ventaro", started) - started);
        calculate.push_back(RunProbe(probe, "calculate", started));
    }
    const double bareMs = MedianMilliseconds(bare), labelMs = MedianMilliseconds(label),
                 ventaroMs = MedianMilliseconds(ventaro);
    std::printf(
        "start to first paint, medians of %d: bare window %.1f ms, with a label %.1f ms, Ventaro %.1f ms\n",
        runs, bareMs, labelMs, ventaroMs);
    std::printf("Ventaro: %.2f x the window with a label, %.2f x the bare window\n", ventaroMs / labelMs,
                ventaroMs / bareMs);
    std::printf("Calculate click to repainted chart, median of %d: %.2f ms\n", runs,
                MedianMilliseconds(calculate));
    return 0;
}
