#pragma once
// Forces file systems to disk on a thread of its own, so no frame waits on
// the disk. What the sync guards against is power loss only: records are
// already replaced whole by a rename before they are handed here, so a kill
// at any moment leaves each one old or new whether the sync has run or not.
// Directories asked for again before their sync has begun are synced once.
#include <condition_variable>
#include <filesystem>
#include <mutex>
#include <set>
#include <thread>

namespace rt {

class disk_syncer {
public:
    // The process's syncer; it finishes what it was given when the process ends.
    static disk_syncer& main();

    disk_syncer() = default;
    ~disk_syncer();
    disk_syncer(const disk_syncer&) = delete;
    disk_syncer& operator=(const disk_syncer&) = delete;

    // Syncs the file system of the directory soon, off the calling thread.
    void sync(const std::filesystem::path& in_directory);
    // Returns once everything asked for so far has been synced.
    void wait_idle();

private:
    void run();

    std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable idle_;
    std::set<std::filesystem::path> queued_;
    bool busy_ = false;
    bool stopping_ = false;
    std::thread worker_;  // started by the first sync
};

}  // namespace rt
