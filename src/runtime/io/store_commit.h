#pragma once
// New texts for several records of one storage directory, put on disk in
// one step: after a kill at any moment either every record of the commit
// holds its new text or every one still holds its old text.
//
// The steps: the new texts are first written together into one journal
// beside the records (JOURNAL_FILENAME, put in place by an atomic rename
// like any record, and forced to disk); each record is then replaced
// atomically; once they are forced to disk the journal goes. A kill before
// the journal's rename leaves every old record. A kill after it leaves the
// journal, and the next load or write in that directory completes it first
// (complete_left_journal: every record of the journal is written again and
// the journal removed). Writing a journal's records twice gives the same
// records, so a kill during that repair is repaired the same way. A commit
// of one record needs no journal: its own rename is already one step.
//
// A commit is a plain value: it may be made on the loop and run elsewhere,
// as long as the commits of one directory run in the order they were made.
#include <cstddef>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/io/file_write.h"

namespace rt {

class store_commit {
public:
    static constexpr const char* JOURNAL_FILENAME = "store_commit.journal";
    // A journal that cannot be read is kept here once, then dropped.
    static constexpr const char* BAD_JOURNAL_FILENAME = "store_commit.bad";

    struct record {
        std::string name;  // the record's file is <name>.json in the directory
        std::string text;
    };

    // Takes the step gate set now (see set_step_gate).
    explicit store_commit(std::filesystem::path in_directory);

    // Adds a record's new text, or replaces the text given before for it.
    void set(const std::string& in_name, std::string in_text);
    bool empty() const { return records_.empty(); }
    const std::vector<record>& records() const { return records_; }
    const std::filesystem::path& directory() const { return directory_; }

    // The disk steps, in order: the journal, each record, the journal's
    // removal; a single record is one step. Running all of them is the
    // commit; a kill after step k leaves what running the first k leaves.
    std::size_t step_count() const;
    write_result run_step(std::size_t in_step) const;
    // Completes a journal left in the directory, then runs every step,
    // stopping at the first that fails: a failure before the journal is in
    // place changes nothing, one after it leaves the journal to complete.
    write_result run() const;

    // When set, every commit made meanwhile asks it before each step its
    // run() takes, wherever and whenever it runs; a refused step and the
    // steps after it are not run, and the commit fails as a kill there would
    // leave it. A test sets one to stop the process's writes after a chosen
    // number of them.
    static void set_step_gate(std::function<bool()> in_gate);

    // Writes every record of a journal a kill left in in_directory, then
    // removes it. True when no journal is left; false when it could not be
    // completed, and then nothing else may be written there (the journal
    // could later put older texts back over it).
    static bool complete_left_journal(const std::filesystem::path& in_directory);

    // A record's file in a directory; none unless the name is a plain file name.
    static std::optional<std::filesystem::path> record_path(const std::filesystem::path& in_directory,
                                                            std::string_view in_name);

private:
    std::filesystem::path directory_;
    std::vector<record> records_;
    std::function<bool()> gate_;
};

}  // namespace rt
