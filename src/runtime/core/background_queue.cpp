#include "runtime/core/background_queue.h"

#include <algorithm>

namespace rt {

background_queue& background_queue::main() {
    static background_queue* instance = new background_queue;
    return *instance;
}

background_queue::~background_queue() {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_all();
    if (worker_.joinable()) worker_.join();
}

background_queue::ticket background_queue::post(std::function<void()> in_job, std::uint64_t in_group) {
    ticket number = 0;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        number = ++posted_;
        jobs_.push_back({number, in_group, std::move(in_job)});
        unfinished_.insert(number);
        if (!worker_.joinable()) worker_ = std::thread([this] { run(); });
    }
    wake_.notify_one();
    return number;
}

void background_queue::wait(ticket in_ticket) {
    std::unique_lock<std::mutex> lock(mutex_);
    if (!unfinished_.contains(in_ticket)) return;
    // The job is running or waiting; the group's jobs posted after it come
    // along (a job of no group among them runs after them all).
    ticket last = in_ticket;
    std::uint64_t group = running_ == in_ticket ? running_group_ : NO_GROUP;
    for (const job& waiting : jobs_) {
        if (waiting.number < in_ticket) continue;
        if (waiting.number == in_ticket) {
            group = waiting.group;
            continue;
        }
        if (NO_GROUP == group) break;
        if (NO_GROUP == waiting.group) continue;
        if (waiting.group != group) break;
        last = waiting.number;
    }
    ++waiters_;
    awaited_ = last;
    // A group's jobs end in the order they were posted: its last done, all are.
    done_cv_.wait(lock, [&] { return !unfinished_.contains(last); });
    --waiters_;
}

void background_queue::run() {
    std::unique_lock<std::mutex> lock(mutex_);
    for (;;) {
        wake_.wait(lock, [this] { return stopping_ || !jobs_.empty(); });
        if (jobs_.empty()) return;
        auto first = std::find_if(jobs_.begin(), jobs_.end(), [](const job& in_job) { return NO_GROUP != in_job.group; });
        if (first == jobs_.end()) first = jobs_.begin();
        job next = std::move(*first);
        jobs_.erase(first);
        running_ = next.number;
        running_group_ = next.group;
        lock.unlock();
        next.fn();
        next.fn = nullptr;  // what it captured goes before the next job
        lock.lock();
        unfinished_.erase(next.number);
        running_ = 0;
        running_group_ = NO_GROUP;
        // Told once what it waits for is done, or when nothing is left.
        if (waiters_ > 0 && (!unfinished_.contains(awaited_) || jobs_.empty())) done_cv_.notify_all();
    }
}

}  // namespace rt
