#pragma once
// Long work that Ctrl+C stops: the work runs on a thread of its own while the calling thread,
// the GIL released, asks Python every tenth of a second whether a signal came. A KeyboardInterrupt
// sets the work's cancel flag, waits for the work to see it (the engine asks between small groups
// of cells or draws, well within a second) and is raised then, with nothing of the work left
// running, so the interpreter goes on as before. Called with the GIL held.
#include <pybind11/pybind11.h>

#include <atomic>
#include <functional>

namespace ventaro::python {

// Runs `work(cancelled)`; rethrows what it throws. Throws pybind11::error_already_set when a
// signal handler raised (the work was then asked to stop and has).
void RunInterruptibly(const std::function<void(const std::atomic<bool>& cancelled)>& work);

}  // namespace ventaro::python
