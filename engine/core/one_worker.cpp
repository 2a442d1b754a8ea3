/*
 * Hands jobs to a single background thread through a queue guarded by a mutex. Add appends and
 * wakes the thread, and Run takes jobs from the front until the worker is ending and the queue is
 * empty.
 */
#include "engine/core/one_worker.h"

#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>
#include <utility>

namespace engine {
namespace {

class Worker {
public:
    Worker() : thread_([this] { Run(); }) {}
    ~Worker() {
        {
            const std::lock_guard<std::mutex> lock(mutex_);
            ending_ = true;
        }
        wake_.notify_one();
        thread_.join();
    }
    Worker(const Worker&) = delete;
    Worker& operator=(const Worker&) = delete;

    void Add(std::function<void()> job) {
        {
            const std::lock_guard<std::mutex> lock(mutex_);
            jobs_.push_back(std::move(job));
        }
        wake_.notify_one();
    }

private:
    void Run() {
        std::unique_lock<std::mutex> lock(mutex_);
        for (;;) {
            // The condition covers jobs added before the wait began, whose notification nobody
            // heard.
            wake_.wait(lock, [this] { return ending_ || !jobs_.empty(); });
            if (jobs_.empty()) {
                return;  // ending, with nothing left to do
            }
            std::function<void()> job = std::move(jobs_.front());
            jobs_.pop_front();
            // Unlocked while the job runs, so callers can queue more meanwhile. An exception
            // leaving the job would terminate the program.
            lock.unlock();
            job();
            lock.lock();
        }
    }

    std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<std::function<void()>> jobs_;
    bool ending_ = false;
    std::thread thread_;  // last: it starts once the rest is made
};

}  // namespace

void RunOnTheWorker(std::function<void()> job) {
    static Worker worker;
    worker.Add(std::move(job));
}

}  // namespace engine
