/*
 * Callers add directories to a set under the mutex, and one worker thread, started by the first
 * request, takes the whole set and syncs it with the lock released.
 */
#include "runtime/io/disk_syncer.h"

#include "runtime/io/file_write.h"

namespace rt {

disk_syncer& disk_syncer::main() {
    static disk_syncer instance;
    return instance;
}

disk_syncer::~disk_syncer() {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_all();
    if (worker_.joinable()) worker_.join();
}

void disk_syncer::sync(const std::filesystem::path& in_directory) {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        queued_.insert(in_directory);
        if (!worker_.joinable()) worker_ = std::thread([this] { run(); });
    }
    wake_.notify_one();
}

void disk_syncer::wait_idle() {
    std::unique_lock<std::mutex> lock(mutex_);
    idle_.wait(lock, [this] { return queued_.empty() && !busy_; });
}

void disk_syncer::run() {
    std::unique_lock<std::mutex> lock(mutex_);
    for (;;) {
        // What was asked for is still synced when the process ends.
        wake_.wait(lock, [this] { return stopping_ || !queued_.empty(); });
        // An empty set here means stopping, so the destructor's join waits until the queued
        // directories have been handled.
        if (queued_.empty()) return;
        std::set<std::filesystem::path> batch = std::move(queued_);
        queued_.clear();
        // Set before the lock is released, so wait_idle does not take the emptied set for finished
        // work.
        busy_ = true;
        lock.unlock();
        for (const auto& d : batch) sync_file_system(d);
        lock.lock();
        busy_ = false;
        if (queued_.empty()) idle_.notify_all();
    }
}

}  // namespace rt
