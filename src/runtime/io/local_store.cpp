#include "runtime/io/local_store.h"

#include <cerrno>
#include <cstdio>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <system_error>
#include <vector>

#include "runtime/io/file_roots.h"
#include "runtime/io/file_write.h"
#include "runtime/io/store_writer.h"

namespace rt {

namespace {
std::filesystem::path record_path_of(const std::string& in_name, const std::filesystem::path& in_directory) {
    return store_commit::record_path(in_directory, in_name).value_or(std::filesystem::path());
}

// The records whose newest text could not be written, by file, and whether
// the player has been told of them.
struct unsaved_books {
    std::map<std::filesystem::path, store_commit::record> records;
    std::function<void()> tell;
    bool told = false;
    // Held by the posted report alone, as the outcome watch holds its service.
    std::weak_ptr<char> report_posted;

    void report() {
        if (told || !report_posted.expired()) return;
        auto token = std::make_shared<char>();
        report_posted = token;
        loop::current().post([this, token] {
            report_posted.reset();
            if (records.empty() || told || !tell) return;
            told = true;
            tell();
        });
    }
};

// Never destroyed: stores closing at the end of the process may still write.
unsaved_books& unsaved() {
    static auto* books = new unsaved_books;
    return *books;
}

// Keeps the books of the writes that have ended.
void note_outcomes() {
    unsaved_books& books = unsaved();
    for (const store_writer::outcome& ended : store_writer::main().take_outcomes()) {
        const store_commit& commit = ended.commit;
        for (const store_commit::record& r : commit.records()) {
            const std::filesystem::path path = record_path_of(r.name, commit.directory());
            if (ended.result)
                books.records.erase(path);
            else
                books.records[path] = r;
        }
        if (ended.result) {
            if (books.records.empty()) books.told = false;
            continue;
        }
        // Once until the player has been told: a folder that cannot be
        // written fails every save.
        if (!books.told) std::fprintf(stderr, "local store: %s\n", ended.result.error.c_str());
        books.report();
    }
}

// Watches the writer every turn while it has work, so a write that failed
// is told without anyone asking. Held as turn-long hooks are: the token
// expires when the service ends or its loop was replaced, and the next
// write registers with the present loop.
struct outcome_watch {
    hook_handle service;
    std::weak_ptr<char> watching;

    void start() {
        if (!watching.expired()) return;
        auto token = std::make_shared<char>();
        watching = token;
        service = loop::current().add_service([this, token] {
            note_outcomes();
            if (store_writer::main().has_work()) return;
            watching.reset();
            service.remove();
        });
    }
};

outcome_watch& watch() {
    static auto* instance = new outcome_watch;
    return *instance;
}

bool stands_unsaved(const std::filesystem::path& in_record) { return unsaved().records.count(in_record) != 0; }

local_store::group*& open_group() {
    static local_store::group* open = nullptr;
    return open;
}

// The temporary files of records and of the journal that a kill left,
// cut off before their rename: nothing ever reads them. They go at the
// first load in a directory, once the writes this process handed over
// there have ended, so none of them is a write still running.
void remove_left_temporaries_once(const std::filesystem::path& in_directory) {
    static auto* swept = new std::set<std::filesystem::path>;
    if (!swept->insert(store_directory_key(in_directory)).second) return;
    const std::string journal_temporary = temporary_path_for(store_commit::JOURNAL_FILENAME).string();
    const std::string record_temporary_tail = temporary_path_for(".json").string();
    std::error_code ec;
    std::vector<std::filesystem::path> left;
    for (const auto& entry : std::filesystem::directory_iterator(in_directory, ec)) {
        const std::string name = entry.path().filename().string();
        const bool of_record = name.size() > record_temporary_tail.size() && name.ends_with(record_temporary_tail) &&
                               store_commit::record_path(in_directory, name.substr(0, name.size() - record_temporary_tail.size()));
        if ((of_record || name == journal_temporary) && entry.is_regular_file(ec)) left.push_back(entry.path());
    }
    for (const auto& path : left) std::filesystem::remove(path, ec);
}

enum class read_outcome { read, missing, failed };

// The whole record. Plain stdio: a stream would throw on a record that
// turned out to be a directory or a bad disk block.
read_outcome read_record(const std::filesystem::path& in_path, std::string& out_bytes) {
    std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(std::fopen(in_path.c_str(), "rb"), &std::fclose);
    if (!file) return errno == ENOENT ? read_outcome::missing : read_outcome::failed;
    char buffer[16384];
    std::size_t n;
    while ((n = std::fread(buffer, 1, sizeof buffer, file.get())) > 0) out_bytes.append(buffer, n);
    return std::ferror(file.get()) ? read_outcome::failed : read_outcome::read;
}
}  // namespace

local_store::local_store(std::string in_name) : local_store(std::move(in_name), file_roots::current().storage_dir()) {}

local_store::local_store(std::string in_name, std::filesystem::path in_directory)
    : name_(std::move(in_name)), record_path_(record_path_of(name_, in_directory)) {
    if (record_path_.empty()) state_ = store_state::invalid_name;
}

local_store::~local_store() {
    // Its owner ends (a logout, the program closing): what it flushed is on disk after.
    store_writer::main().wait_for(written_ticket_);
}

bool local_store::load() {
    fields_ = value::object();
    if (record_path_.empty()) return false;
    // The writer is the only one to touch a directory while it writes there.
    store_writer::main().wait_for_directory(record_path_.parent_path());
    note_outcomes();
    store_commit::complete_left_journal(record_path_.parent_path());
    remove_left_temporaries_once(record_path_.parent_path());
    std::string bytes;
    switch (read_record(record_path_, bytes)) {
    case read_outcome::read:
        break;
    case read_outcome::missing:
        state_ = store_state::missing;
        return false;
    case read_outcome::failed:
        state_ = store_state::unreadable;
        return false;
    }
    auto parsed = value::parse(bytes, nullptr, false);
    if (parsed.is_discarded() || !parsed.is_object()) {
        // The next flush replaces the record: keep what the player had so
        // it can still be recovered.
        auto bad = record_path_.parent_path() / (name_ + ".bad");
        write_file(bad, bytes);
        state_ = store_state::corrupt;
        return false;
    }
    fields_ = std::move(parsed);
    state_ = store_state::loaded;
    return true;
}

bool local_store::has(const std::string& in_key) const { return fields_.contains(in_key); }

local_store::value local_store::get(const std::string& in_key) const {
    auto it = fields_.find(in_key);
    return it == fields_.end() ? value() : *it;
}

void local_store::set(const std::string& in_key, value in_value) { fields_[in_key] = std::move(in_value); }

void local_store::remove(const std::string& in_key) { fields_.erase(in_key); }

bool local_store::flush() {
    if (record_path_.empty()) return false;
    // Text that is not valid UTF-8 must not make the save fail or throw.
    auto text = fields_.dump(-1, ' ', false, value::error_handler_t::replace);
    const std::filesystem::path directory = record_path_.parent_path();
    if (group* gathering = open_group(); gathering && store_directory_key(gathering->commit_.directory()) ==
                                                          store_directory_key(directory)) {
        gathering->commit_.set(name_, std::move(text));
        return true;
    }
    store_commit one(directory);
    one.set(name_, std::move(text));
    written_ticket_ = write(std::move(one));
    note_outcomes();
    return !stands_unsaved(record_path_);
}

bool local_store::wait_written() {
    if (record_path_.empty()) return false;
    store_writer::main().wait_for(written_ticket_);
    note_outcomes();
    return !stands_unsaved(record_path_);
}

std::uint64_t local_store::write(store_commit in_commit) {
    if (in_commit.empty()) return 0;
    const std::uint64_t ticket = store_writer::main().hand(std::move(in_commit));
    watch().start();
    return ticket;
}

local_store::group::group(std::filesystem::path in_directory) : commit_(std::move(in_directory)) {
    if (open_group())
        joined_ = true;
    else
        open_group() = this;
}

local_store::group::~group() { commit(); }

void local_store::group::commit() {
    if (!open_) return;
    open_ = false;
    if (joined_) return;
    open_group() = nullptr;
    write(std::move(commit_));
    if (when_written_.empty()) return;
    // Those waiting may open groups of their own: the list is theirs no more.
    const std::vector<std::function<void()>> waiting = std::move(when_written_);
    when_written_.clear();
    wait_for_writes();
    for (const auto& then : waiting) then();
}

void local_store::when_written(std::function<void()> in_then) {
    if (group* outermost = open_group()) {
        outermost->when_written_.push_back(std::move(in_then));
        return;
    }
    wait_for_writes();
    in_then();
}

void local_store::set_write_failure_handler(std::function<void()> in_tell) { unsaved().tell = std::move(in_tell); }

bool local_store::retry_unsaved() {
    // The books hold the newest failed texts only once the writes handed
    // over before have ended.
    wait_for_writes();
    unsaved_books& books = unsaved();
    books.told = false;
    std::map<std::filesystem::path, store_commit> by_directory;
    for (auto it = books.records.begin(); it != books.records.end();) {
        const std::filesystem::path directory = it->first.parent_path();
        // A folder removed since (its player's data deleted) is not made again.
        std::error_code ec;
        if (!std::filesystem::is_directory(directory, ec)) {
            it = books.records.erase(it);
            continue;
        }
        by_directory.try_emplace(directory, directory).first->second.set(it->second.name, it->second.text);
        ++it;
    }
    for (auto& [directory, commit] : by_directory) write(std::move(commit));
    return wait_for_writes();
}

bool local_store::has_unsaved() { return !unsaved().records.empty(); }

bool local_store::wait_for_writes() {
    store_writer::main().wait_idle();
    note_outcomes();
    return !has_unsaved();
}

}  // namespace rt
