#pragma once
// Writes the local store's commits on a thread of its own, in the order they
// were handed over, so no frame waits on the disk. Each commit keeps its own
// safety (every record replaced whole by a rename, several records through
// the commit's journal), so a kill at any moment leaves every record old or
// new; once the queue runs dry the file systems written are forced to disk
// against power loss, once however many records were written.
//
// The newest text wins: a record handed over again while its earlier
// single-record write still waits replaces that write's text, and is
// written once.
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <filesystem>
#include <mutex>
#include <set>
#include <thread>
#include <vector>

#include "runtime/io/store_commit.h"

namespace rt {

// A directory as the store compares them: "a/b/", "a/./b" and "a/b" are one.
std::filesystem::path store_directory_key(const std::filesystem::path& in_directory);

class store_writer {
public:
    struct outcome {
        store_commit commit;
        write_result result;
    };

    // The process's writer. Never destroyed (stores closing at the end of
    // the process may still wait on it); what it was given is written before
    // the process exits.
    static store_writer& main();

    store_writer() = default;
    // Writes what it was given, then stops.
    ~store_writer();
    store_writer(const store_writer&) = delete;
    store_writer& operator=(const store_writer&) = delete;

    // Hands a commit over; answers its ticket, which wait_for takes.
    std::uint64_t hand(store_commit in_commit);
    // Returns once the commit of the ticket, and every one handed before it, has run.
    void wait_for(std::uint64_t in_ticket);
    // Returns once no commit of the directory waits or runs.
    void wait_for_directory(const std::filesystem::path& in_directory);
    // Returns once every commit handed over has run and its file system is synced.
    void wait_idle();
    // The outcomes of the commits run since the last call, in the order they ran.
    std::vector<outcome> take_outcomes();
    // True while a commit waits or runs, or an outcome is not taken yet.
    bool has_work() const;

private:
    struct job {
        store_commit commit;
        std::filesystem::path directory_key;
        std::uint64_t ticket;
    };
    void run();

    mutable std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable progress_;
    // The front one is running while running_ is set.
    std::deque<job> queue_;
    bool running_ = false;
    std::set<std::filesystem::path> unsynced_;
    bool syncing_ = false;
    bool stopping_ = false;
    std::uint64_t handed_ = 0;
    std::uint64_t done_ = 0;
    std::vector<outcome> outcomes_;
    std::thread worker_;  // started by the first commit
};

}  // namespace rt
