/*
 * Runs work on a second thread while the calling thread waits in short steps and lets Python's
 * signal handlers run between them. `done` passes under the mutex, and the worker's exception is
 * read only after the join.
 */
#include "Interruptible.h"

#include <chrono>
#include <condition_variable>
#include <exception>
#include <mutex>
#include <thread>

namespace ventaro::python {
namespace py = pybind11;
namespace {

constexpr std::chrono::milliseconds kPoll{100};

// True when a signal handler raised, the exception then set; called without the GIL.
bool SignalRaised()
{
    py::gil_scoped_acquire gil;
    return PyErr_CheckSignals() != 0;
}

}  // namespace

void RunInterruptibly(const std::function<void(const std::atomic<bool>& cancelled)>& work)
{
    std::atomic<bool> cancelled{false};
    bool raised = false;
    std::exception_ptr failure;
    {
        py::gil_scoped_release released;
        std::mutex mutex;
        std::condition_variable finished;
        bool done = false;
        std::thread worker([&] {
            try {
                work(cancelled);
            } catch (...) {
                failure = std::current_exception();
            }
            std::lock_guard<std::mutex> lock(mutex);
            done = true;
            finished.notify_one();
        });
        std::unique_lock<std::mutex> lock(mutex);
        while (!finished.wait_for(lock, kPoll, [&] { return done; })) {
            if (raised) continue;
            // The worker needs this mutex to report its end, so it is not held while waiting for
            // the GIL or running a handler.
            lock.unlock();
            raised = SignalRaised();
            if (raised) cancelled.store(true);
            lock.lock();
        }
        lock.unlock();
        worker.join();
    }
    // The GIL is held again here. A raised signal goes before a failure of the work, which is then
    // dropped.
    if (raised) throw py::error_already_set();
    if (failure) std::rethrow_exception(failure);
}

}  // namespace ventaro::python
