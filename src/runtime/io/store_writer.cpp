/*
 * Queues commits under one mutex and has a single worker thread run them in order with the lock
 * released. hand() gives each new job a rising ticket and wakes the worker; run() writes the front
 * job, moves done_ up, keeps the outcome and signals progress_, on which the wait functions sleep.
 * Directories written with success gather in unsynced_ and are synced once the queue is empty.
 * wait_for and wait_for_directory can therefore return before that sync, while wait_idle waits for
 * it too.
 */
#include "runtime/io/store_writer.h"

#include <algorithm>
#include <cstdlib>
#include <utility>

namespace rt {

std::filesystem::path store_directory_key(const std::filesystem::path& in_directory) {
    // "a/./b/" becomes "a/b/", which has no filename, so its parent "a/b" is the key. The work is
    // on the text alone: symbolic links are not resolved.
    std::filesystem::path key = in_directory.lexically_normal();
    return key.has_filename() ? key : key.parent_path();
}

store_writer& store_writer::main() {
    static store_writer* instance = [] {
        auto* made = new store_writer;
        // Static objects and exit() end the process without destroying it:
        // what was handed over still reaches the disk.
        std::atexit([] { main().wait_idle(); });
        return made;
    }();
    return *instance;
}

store_writer::~store_writer() {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_all();
    // No thread exists until a first commit is handed over, hence the joinable test.
    if (worker_.joinable()) worker_.join();
}

std::uint64_t store_writer::hand(store_commit in_commit) {
    std::uint64_t ticket = 0;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        std::filesystem::path key = store_directory_key(in_commit.directory());
        if (in_commit.records().size() == 1) {
            const std::string& name = in_commit.records().front().name;
            // The newest waiting write of the record, unless it is already running.
            const auto first_waiting = queue_.begin() + (running_ ? 1 : 0);
            // Searches from the newest job back. With x waiting and then x and y together, a newer
            // x stops at the pair and is queued behind it; changing the first x would let the pair
            // put its older text on top.
            for (auto it = queue_.end(); it != first_waiting;) {
                --it;
                if (it->directory_key != key) continue;
                const auto& records = it->commit.records();
                if (std::none_of(records.begin(), records.end(), [&](const auto& r) { return r.name == name; }))
                    continue;
                // Written together with other records it must stay as it is;
                // the newer text goes after it.
                if (records.size() != 1) break;
                it->commit.set(name, in_commit.records().front().text);
                // The waiting job now carries the newer text, so its older ticket is the one to
                // wait for.
                return it->ticket;
            }
        }
        ticket = ++handed_;
        queue_.push_back({std::move(in_commit), std::move(key), ticket});
        if (!worker_.joinable()) worker_ = std::thread([this] { run(); });
    }
    wake_.notify_one();
    return ticket;
}

void store_writer::wait_for(std::uint64_t in_ticket) {
    std::unique_lock<std::mutex> lock(mutex_);
    // Jobs end in ticket order, so done_ at 5 means 1 to 5 have all run, whether they succeeded or
    // failed.
    progress_.wait(lock, [&] { return done_ >= in_ticket; });
}

void store_writer::wait_for_directory(const std::filesystem::path& in_directory) {
    const std::filesystem::path key = store_directory_key(in_directory);
    std::unique_lock<std::mutex> lock(mutex_);
    progress_.wait(lock, [&] {
        // A running job stays in the queue until it ends, so it holds up this wait as well.
        return std::none_of(queue_.begin(), queue_.end(), [&](const job& j) { return j.directory_key == key; });
    });
}

void store_writer::wait_idle() {
    std::unique_lock<std::mutex> lock(mutex_);
    // syncing_ covers the time when unsynced_ has been emptied but its directories are still being
    // synced.
    progress_.wait(lock, [&] { return queue_.empty() && unsynced_.empty() && !syncing_; });
}

std::vector<store_writer::outcome> store_writer::take_outcomes() {
    std::lock_guard<std::mutex> lock(mutex_);
    return std::exchange(outcomes_, {});
}

bool store_writer::has_work() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return !queue_.empty() || !outcomes_.empty();
}

void store_writer::run() {
    std::unique_lock<std::mutex> lock(mutex_);
    for (;;) {
        wake_.wait(lock, [this] { return stopping_ || !queue_.empty() || !unsynced_.empty(); });
        if (!queue_.empty()) {
            running_ = true;
            // A copy: a newer text handed meanwhile goes to a later write.
            const store_commit commit = queue_.front().commit;
            const std::uint64_t ticket = queue_.front().ticket;
            lock.unlock();
            write_result result = commit.run();
            lock.lock();
            running_ = false;
            if (result) unsynced_.insert(queue_.front().directory_key);
            // While the lock was released hand() could only append, so the front is still the job
            // just run.
            queue_.pop_front();
            done_ = ticket;
            outcomes_.push_back({commit, std::move(result)});
        } else if (!unsynced_.empty()) {
            std::set<std::filesystem::path> directories = std::exchange(unsynced_, {});
            syncing_ = true;
            lock.unlock();
            for (const auto& d : directories) sync_file_system(d);
            lock.lock();
            syncing_ = false;
        } else {
            return;  // stopping, and everything is written
        }
        progress_.notify_all();
    }
}

}  // namespace rt
