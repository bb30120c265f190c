#include "PinnedCases.h"

#include <algorithm>
#include <atomic>
#include <thread>

namespace ventaro {
namespace {

// Fewer cases than this a thread are quicker run on one.
constexpr std::size_t kCasesPerThread = 16;

}  // namespace

std::vector<PinnedCase> RunPinnedCases(const std::vector<PinnedScenario>& pins)
{
    std::vector<PinnedCase> cases(pins.size());
    // The cases are independent: on every core, each thread taking the next case not yet taken.
    std::atomic<std::size_t> next{0};
    const auto work = [&] {
        for (std::size_t i; (i = next++) < pins.size();)
            cases[i] = {pins[i].name, pins[i].inputs, RunScenario(pins[i].inputs)};
    };
    const std::size_t threads =
        std::min<std::size_t>(std::max(1u, std::thread::hardware_concurrency()), pins.size() / kCasesPerThread);
    std::vector<std::thread> helpers;
    for (std::size_t t = 1; t < threads; ++t) helpers.emplace_back(work);
    work();
    for (std::thread& helper : helpers) helper.join();
    return cases;
}

std::string NextPinName(const std::vector<PinnedScenario>& pins)
{
    // With pins "Scenario 1" and "Scenario 3" the search starts at 3, finds it taken and returns
    // "Scenario 4".
    for (std::size_t n = pins.size() + 1;; ++n) {
        const std::string name = "Scenario " + std::to_string(n);
        if (std::none_of(pins.begin(), pins.end(), [&name](const PinnedScenario& pin) { return pin.name == name; }))
            return name;
    }
}

void PinCurrentCase(ProjectDocument& document, const std::string& name)
{
    // The inputs without the pins: a copy of them would cost every pin the memory of all the others.
    std::vector<PinnedScenario> pins = std::move(document.scenarios);
    PinnedScenario pin{name, document};
    document.scenarios = std::move(pins);
    document.scenarios.push_back(std::move(pin));
}

ProjectDocument CaseAsProject(const ProjectDocument& project, std::size_t pin)
{
    // at() throws std::out_of_range for an index past the last pin.
    ProjectDocument opened = project.scenarios.at(pin).inputs;
    opened.scenarios = project.scenarios;
    return opened;
}

}  // namespace ventaro
