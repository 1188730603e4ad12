/*
 * Turns a set of record texts into numbered disk steps, runs them in order, and replays a journal
 * that an interrupted run left behind. run() first calls complete_left_journal, then asks the gate
 * and calls run_step for each number below step_count. Normal steps and the replay share
 * write_record and remove_journal, so in both the records are synced before the journal goes. The
 * gate is one per process, but a commit copies it when constructed, so a later set_step_gate does
 * not reach commits already made.
 */
#include "runtime/io/store_commit.h"

#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <system_error>

#include <nlohmann/json.hpp>

#include "runtime/io/file_read.h"
#include "runtime/io/join_path.h"

namespace rt {

namespace {

using json = nlohmann::ordered_json;

constexpr const char* KEY_RECORDS = "records";
constexpr const char* KEY_NAME = "name";
constexpr const char* KEY_TEXT = "text";

std::function<bool()>& step_gate() {
    static std::function<bool()> gate;
    return gate;
}

std::filesystem::path journal_path(const std::filesystem::path& in_directory) {
    return in_directory / store_commit::JOURNAL_FILENAME;
}

std::string journal_text(const std::vector<store_commit::record>& in_records) {
    json records = json::array();
    for (const auto& r : in_records) records.push_back({{KEY_NAME, r.name}, {KEY_TEXT, r.text}});
    // Bytes that are not valid UTF-8 are written as the replacement character; by default dump
    // would throw on them.
    return json{{KEY_RECORDS, std::move(records)}}.dump(-1, ' ', false, json::error_handler_t::replace);
}

// The records of a journal's text; none unless every record has a plain
// name and a text.
std::optional<std::vector<store_commit::record>> parse_journal(const std::string& in_text) {
    // The false turns exceptions off: malformed text gives a discarded value, which is not an
    // object and so fails the next check.
    const json parsed = json::parse(in_text, nullptr, false);
    if (!parsed.is_object() || !parsed.contains(KEY_RECORDS) || !parsed[KEY_RECORDS].is_array()) return std::nullopt;
    std::vector<store_commit::record> records;
    for (const json& r : parsed[KEY_RECORDS]) {
        // One bad entry refuses the whole journal, so a part of a commit is not replayed as if it
        // were all of it.
        if (!r.is_object() || !r.contains(KEY_NAME) || !r.contains(KEY_TEXT) || !r[KEY_NAME].is_string() ||
            !r[KEY_TEXT].is_string() || !is_plain_file_name(r[KEY_NAME].get<std::string>()))
            return std::nullopt;
        records.push_back({r[KEY_NAME].get<std::string>(), r[KEY_TEXT].get<std::string>()});
    }
    return records;
}

write_result write_record(const std::filesystem::path& in_directory, const store_commit::record& in_record) {
    const std::optional<std::filesystem::path> path = store_commit::record_path(in_directory, in_record.name);
    if (!path) return {false, "not a record name: " + in_record.name};
    return write_file(*path, in_record.text);
}

// Once every record is on disk the journal may go; the removal itself is
// made durable with the turn's other writes.
write_result remove_journal(const std::filesystem::path& in_directory) {
    // If the removal survived a power loss and a record did not, nothing would be left to repair
    // that record from.
    sync_file_system(in_directory);
    const std::filesystem::path journal = journal_path(in_directory);
    // A journal that is already gone counts as removed.
    if (::unlink(journal.c_str()) != 0 && errno != ENOENT)
        return {false, "cannot remove " + journal.string() + ": " + std::strerror(errno)};
    return {true, {}};
}

}  // namespace

std::optional<std::filesystem::path> store_commit::record_path(const std::filesystem::path& in_directory,
                                                               std::string_view in_name) {
    if (!is_plain_file_name(in_name)) return std::nullopt;
    return join_path(in_directory, std::string(in_name) + ".json");
}

store_commit::store_commit(std::filesystem::path in_directory)
    : directory_(std::move(in_directory)), gate_(step_gate()) {}

void store_commit::set(const std::string& in_name, std::string in_text) {
    // A name set twice keeps its first place: setting a, b, then a again gives a, b, with the
    // newer text for a.
    auto it = std::find_if(records_.begin(), records_.end(), [&](const record& r) { return r.name == in_name; });
    if (it != records_.end())
        it->text = std::move(in_text);
    else
        records_.push_back({in_name, std::move(in_text)});
}

std::size_t store_commit::step_count() const {
    // No records give 0 steps, one gives 1, and three give 5: the journal, three records, the
    // removal.
    if (records_.size() < 2) return records_.size();
    return records_.size() + 2;
}

write_result store_commit::run_step(std::size_t in_step) const {
    // Also refuses every step of an empty commit, so front() below has a record to return.
    if (in_step >= step_count()) return {false, "no such step of the commit"};
    if (records_.size() == 1) return write_record(directory_, records_.front());
    if (in_step == 0) {
        const std::filesystem::path journal = journal_path(directory_);
        write_result written = write_file(journal, journal_text(records_));
        // The journal must be on disk before any record changes.
        if (written) sync_to_disk(journal);
        return written;
    }
    // With three records, steps 1 to 3 write records_[0] to records_[2], and step 4 falls through
    // to the removal.
    if (in_step <= records_.size()) return write_record(directory_, records_[in_step - 1]);
    return remove_journal(directory_);
}

write_result store_commit::run() const {
    // A commit of several records would replace the older journal with its own, losing texts that
    // had not reached their records yet.
    if (!complete_left_journal(directory_))
        return {false, "an earlier commit in " + directory_.string() + " could not be completed"};
    for (std::size_t step = 0; step < step_count(); ++step) {
        if (gate_ && !gate_()) return {false, "the writes in " + directory_.string() + " were stopped"};
        if (write_result done = run_step(step); !done) return done;
    }
    return {true, {}};
}

void store_commit::set_step_gate(std::function<bool()> in_gate) { step_gate() = std::move(in_gate); }

bool store_commit::complete_left_journal(const std::filesystem::path& in_directory) {
    const std::filesystem::path journal = journal_path(in_directory);
    std::error_code ec;
    // exists is false both for a missing file and for a failed check; ec tells them apart, and a
    // failed check counts as not completed.
    if (!std::filesystem::exists(journal, ec)) return !ec;
    const std::optional<std::string> text = read_text_file(journal);
    if (!text) return false;
    const std::optional<std::vector<record>> records = parse_journal(*text);
    if (!records) {
        // Written whole by one rename, so this is damage from outside: its
        // records cannot be trusted, but its bytes are kept.
        std::fprintf(stderr, "local store: %s cannot be read, kept as %s\n", journal.c_str(), BAD_JOURNAL_FILENAME);
        write_file(in_directory / BAD_JOURNAL_FILENAME, *text);
        return static_cast<bool>(remove_journal(in_directory));
    }
    // A failed write returns with the journal still in place, so a later call starts again from
    // its first record.
    for (const record& r : *records)
        if (!write_record(in_directory, r)) return false;
    return static_cast<bool>(remove_journal(in_directory));
}

}  // namespace rt
