/*
 * Feeds a queue to a single thread: Run appends under the mutex and wakes Work, which takes jobs
 * from the front until the destructor has set ending_ and the queue is empty.
 */
#include "engine/core/one_worker.h"

#include <utility>

namespace engine {

OneWorker::~OneWorker() {
    {
        const std::lock_guard<std::mutex> lock(mutex_);
        ending_ = true;
    }
    wake_.notify_one();
    if (thread_.joinable()) {
        thread_.join();
    }
}

void OneWorker::Run(std::function<void()> job) {
    {
        const std::lock_guard<std::mutex> lock(mutex_);
        jobs_.push_back(std::move(job));
        if (!thread_.joinable()) {
            thread_ = std::thread([this] { Work(); });
        }
    }
    wake_.notify_one();
}

void OneWorker::Work() {
    std::unique_lock<std::mutex> lock(mutex_);
    for (;;) {
        wake_.wait(lock, [this] { return ending_ || !jobs_.empty(); });
        if (jobs_.empty()) {
            return;  // ending, with nothing left to do
        }
        std::function<void()> job = std::move(jobs_.front());
        jobs_.pop_front();
        // The job runs unlocked, so Run can queue more meanwhile, even from inside the job.
        lock.unlock();
        job();
        lock.lock();
    }
}

}  // namespace engine
