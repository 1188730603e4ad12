#pragma once
// A fixed set of threads that run queued jobs, first queued first started, so
// the asset build draws, encodes and compresses its independent steps at
// once. Jobs must not throw; each reports its own outcome.
#include <condition_variable>
#include <cstddef>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace assetc {

class worker_pool {
public:
    // One thread per hardware thread (at least one).
    worker_pool();
    // Finishes the queued jobs, then ends the threads.
    ~worker_pool();
    worker_pool(const worker_pool&) = delete;
    worker_pool& operator=(const worker_pool&) = delete;

    void submit(std::function<void()> in_job);
    // Returns once every job submitted so far has finished; what the jobs
    // wrote is then visible to the caller.
    void wait();

private:
    void work();

    std::mutex mutex_;
    std::condition_variable job_ready_;
    std::condition_variable all_done_;
    std::deque<std::function<void()>> jobs_;
    std::size_t running_ = 0;
    bool stopping_ = false;
    std::vector<std::thread> threads_;
};

}  // namespace assetc
