/*
 * Each thread loops in work(), and all share the queue, the running count and the stop flag under
 * one mutex. submit() wakes one thread; the last job to finish wakes wait().
 */
#include "worker_pool.h"

#include <algorithm>

namespace assetc {

worker_pool::worker_pool() {
    const unsigned count = std::max(1u, std::thread::hardware_concurrency());
    threads_.reserve(count);
    for (unsigned i = 0; i < count; ++i) threads_.emplace_back([this] { work(); });
}

worker_pool::~worker_pool() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    job_ready_.notify_all();
    for (std::thread& thread : threads_) thread.join();
}

void worker_pool::submit(std::function<void()> in_job) {
    {
        std::lock_guard lock(mutex_);
        jobs_.push_back(std::move(in_job));
    }
    job_ready_.notify_one();
}

// Must not be called from inside a job: that job counts as running, so the wait would never end.
void worker_pool::wait() {
    std::unique_lock lock(mutex_);
    all_done_.wait(lock, [this] { return jobs_.empty() && running_ == 0; });
}

void worker_pool::work() {
    std::unique_lock lock(mutex_);
    for (;;) {
        job_ready_.wait(lock, [this] { return stopping_ || !jobs_.empty(); });
        if (jobs_.empty()) return;  // stopping, and nothing is left to do
        std::function<void()> job = std::move(jobs_.front());
        jobs_.pop_front();
        // Counted before unlocking, or wait() could see an empty queue and return while this job
        // is still to run.
        ++running_;
        lock.unlock();
        job();
        lock.lock();
        --running_;
        if (jobs_.empty() && running_ == 0) all_done_.notify_all();
    }
}

}  // namespace assetc
