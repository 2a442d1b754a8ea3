#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

namespace engine {

// Runs jobs one after another, in the order given, on one thread of its own, so that background
// work handed over in a burst (the sounds synthesised at start-up) neither starts a thread per job
// nor holds the memory of all its jobs at once. The thread starts with the first job; the
// destructor runs the jobs still queued, then joins it. Needs threads.
class OneWorker {
public:
    OneWorker() = default;
    ~OneWorker();
    OneWorker(const OneWorker&) = delete;
    OneWorker& operator=(const OneWorker&) = delete;

    // Queues the job after those given before. Callable from any thread.
    void Run(std::function<void()> job);

private:
    void Work();

    std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<std::function<void()>> jobs_;
    bool ending_ = false;
    std::thread thread_;  // started by the first job
};

}  // namespace engine
