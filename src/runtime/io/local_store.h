#pragma once
// A named record of JSON fields kept in the storage directory, the phone
// runtime's local store. A flush hands the record's text to the store's
// writer thread (store_writer), so a frame that saves a dozen times does not
// wait on the disk; a record flushed again before its write began is
// written once, with the newest text. Every write rewrites the whole record
// atomically (temporary file, then rename), so a crash or kill at any
// moment leaves the old record or the new one.
//
// A load waits for the writes still pending in its directory, so no reader
// sees an older text than was flushed. Where the process may end (exit,
// logout, going to the background) wait_for_writes waits until everything
// handed over is on disk.
//
// A change that spans several records is made in a group: the flushes made
// while it is open are written together as one store_commit, all or nothing
// on disk. Before a record is read or written, a commit that a kill cut
// short in its directory is completed.
//
// A record that could not be written stays unsaved: the player is told
// (the write-failure handler, in a later turn, once until the retry), and
// retry_unsaved writes the newest text of every unsaved record again.
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "runtime/core/loop.h"
#include "runtime/io/file_roots.h"
#include "runtime/io/store_commit.h"

namespace rt {

enum class store_state {
    not_loaded,    // load() not called yet
    loaded,        // the record was read and parsed
    missing,       // no record yet: a first launch
    corrupt,       // the record could not be parsed as a JSON object; its bytes are kept as <name>.bad
    unreadable,    // the record exists but could not be read
    invalid_name,  // the name is not a plain file name: nothing is read or written
};

class local_store {
public:
    using value = nlohmann::ordered_json;

    // A record in the process's storage directory.
    explicit local_store(std::string in_name);
    local_store(std::string in_name, std::filesystem::path in_directory);
    // Waits for the record's pending write.
    ~local_store();
    local_store(const local_store&) = delete;
    local_store& operator=(const local_store&) = delete;

    // Reads the record, once the writes pending in its directory are done.
    // False when it is missing, cannot be read or parsed, or the name is
    // refused (state() tells which); the fields are then empty. Never throws
    // on bad contents.
    bool load();
    store_state state() const { return state_; }

    bool has(const std::string& in_key) const;
    // The field, or null when absent.
    value get(const std::string& in_key) const;
    void set(const std::string& in_key, value in_value);
    void remove(const std::string& in_key);
    const value& fields() const { return fields_; }

    // Hands the whole record to the writer (an atomic replace, off the
    // loop). False when the name is refused, nothing then being written, or
    // while an earlier write of the record stands failed (the text is still
    // handed over); a write that fails on disk is told as every failure is
    // (has_unsaved, the write-failure handler). While a group of the
    // record's directory is open the text joins the group's commit instead.
    bool flush();
    // Waits for the record's last flush to be written; false when the name
    // is refused or the record stands unsaved.
    bool wait_written();

    const std::string& name() const { return name_; }
    // The record's file; empty when the name is refused.
    const std::filesystem::path& record_path() const { return record_path_; }

    // Gathers the flushes of the records of one directory, made while it is
    // open, into one commit, written when it is committed or closed: a
    // change of several records reaches the disk whole or not at all.
    // Records of other directories are written as usual. A group opened
    // while another is open joins it, and the outer one writes everything.
    // Reads made meanwhile see the disk, not the gathered texts.
    class group {
    public:
        explicit group(std::filesystem::path in_directory = file_roots::current().storage_dir());
        // Commits what is still gathered.
        ~group();
        group(const group&) = delete;
        group& operator=(const group&) = delete;

        // Hands what was gathered to the writer as one commit and closes the
        // group; later flushes are handed over one by one. A commit that
        // fails on disk leaves its records unsaved, told as every failure.
        void commit();

    private:
        friend class local_store;

        store_commit commit_;
        bool joined_ = false;
        bool open_ = true;
        // What waits for this (outermost) group's commit to be on disk.
        std::vector<std::function<void()>> when_written_;
    };

    // Runs in_then once every record flushed so far is on disk: at once,
    // after the writes handed over, while no group is open; otherwise when
    // the outermost open group commits, once that commit is written. What
    // must not go out before its record is kept (a request the server books)
    // is sent from here, however deep the group it was booked in.
    static void when_written(std::function<void()> in_then);

    // Who tells the player that records could not be written: called in a
    // later turn after a write failed, then not again until retry_unsaved
    // runs or every unsaved record has been written since.
    static void set_write_failure_handler(std::function<void()> in_tell);
    // Writes the newest text of every unsaved record again, one commit per
    // directory, and waits for the writes; true when nothing is left
    // unsaved. Records of a directory that is gone (its data removed
    // meanwhile) are dropped, not made again.
    static bool retry_unsaved();
    // Records whose newest text could not be written, as far as the writes
    // that have ended tell.
    static bool has_unsaved();
    // Returns once every record handed over is written and forced to disk;
    // true when nothing is left unsaved.
    static bool wait_for_writes();

private:
    // Hands a commit to the writer; its ticket.
    static std::uint64_t write(store_commit in_commit);

    std::string name_;
    std::filesystem::path record_path_;
    store_state state_ = store_state::not_loaded;
    value fields_ = value::object();
    std::uint64_t written_ticket_ = 0;
};

}  // namespace rt
