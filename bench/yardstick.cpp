// A perfectly parallel program to hold the program's parallel runs against: units of arithmetic in
// registers (about 30 us each, as a sweep cell or a batch case), no memory and nothing shared but
// the counter that hands out groups of 8 units, as the sweep's does. Cut the same way as the run
// it measures (threads, or processes each given their share), its efficiency is what the cores give
// at that moment: their clock under load, other work on the machine.
//   yardstick UNITS [THREADS]   (THREADS 1 by default)
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <thread>
#include <vector>

namespace {

double Unit(double seed)
{
    double x = seed;
    for (int i = 0; i < 18000; ++i) x = x * 0.9999999 + 1e-9;
    return x;
}

}  // namespace

int main(int argc, char** argv)
{
    const long units = argc > 1 ? std::atol(argv[1]) : 100000;
    const int threads = argc > 2 ? std::atoi(argv[2]) : 1;
    std::atomic<long> next{0};
    std::atomic<long> checksum{0};
    const auto work = [&] {
        double sum = 0;
        for (long first; (first = next.fetch_add(8)) < units;)
            for (long unit = first; unit < first + 8 && unit < units; ++unit)
                sum += Unit(static_cast<double>(unit));
        checksum += static_cast<long>(sum);
    };
    std::vector<std::thread> helpers;
    for (int t = 1; t < threads; ++t) helpers.emplace_back(work);
    work();
    for (std::thread& helper : helpers) helper.join();
    std::printf("%ld\n", checksum.load());
    return 0;
}
