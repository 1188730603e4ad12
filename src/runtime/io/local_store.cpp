#include "runtime/io/local_store.h"

#include <cerrno>
#include <cstdio>
#include <map>
#include <memory>
#include <set>
#include <system_error>

#include "runtime/io/disk_syncer.h"
#include "runtime/io/file_roots.h"
#include "runtime/io/file_write.h"

namespace rt {

namespace {
std::filesystem::path record_path_of(const std::string& in_name, const std::filesystem::path& in_directory) {
    return store_commit::record_path(in_directory, in_name).value_or(std::filesystem::path());
}

// Every flush of a turn is made durable by one file-system sync, handed at
// the end of the turn to the disk syncer's thread, however many records
// were written: a burst of a dozen saves in one frame costs one sync, and
// the frame does not wait for the disk.
struct turn_sync {
    std::set<std::filesystem::path> directories;
    hook_handle hook;
    // Held by the registered hook alone: it expires when the hook has run or
    // when its loop was replaced before the turn ended, and then the next
    // flush registers a hook with the present loop.
    std::weak_ptr<char> hooked;

    void add(const std::filesystem::path& in_directory) {
        directories.insert(in_directory);
        if (!hooked.expired()) return;
        auto token = std::make_shared<char>();
        hooked = token;
        hook = loop::current().add_end_of_turn([this, token] { run(); });
    }
    void run() {
        auto dirs = std::move(directories);
        directories.clear();
        hooked.reset();
        hook.remove();
        for (auto& d : dirs) disk_syncer::main().sync(d);
    }
};

turn_sync& pending_syncs() {
    static turn_sync instance;
    return instance;
}

// The records whose newest text could not be written, by file, and whether
// the player has been told of them.
struct unsaved_books {
    std::map<std::filesystem::path, store_commit::record> records;
    std::function<void()> tell;
    bool told = false;
    // Held by the posted report alone, as turn_sync holds its hook.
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

// A directory as groups compare them: "a/b/", "a/./b" and "a/b" are one.
std::filesystem::path directory_key(const std::filesystem::path& in_directory) {
    std::filesystem::path key = in_directory.lexically_normal();
    return key.has_filename() ? key : key.parent_path();
}

local_store::group*& open_group() {
    static local_store::group* open = nullptr;
    return open;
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
    // No end of turn may come any more (the program is closing).
    if (sync_pending()) sync_now();
}

bool local_store::load() {
    fields_ = value::object();
    if (record_path_.empty()) return false;
    store_commit::complete_left_journal(record_path_.parent_path());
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
    if (group* gathering = open_group();
        gathering && directory_key(gathering->commit_.directory()) == directory_key(directory)) {
        gathering->commit_.set(name_, std::move(text));
        return true;
    }
    store_commit one(directory);
    one.set(name_, std::move(text));
    if (!write(one)) return false;
    sync_pending_ = true;
    sync_turn_ = loop::current().turn();
    return true;
}

bool local_store::write(const store_commit& in_commit) {
    if (in_commit.empty()) return true;
    unsaved_books& books = unsaved();
    const write_result written = in_commit.run();
    for (const store_commit::record& r : in_commit.records()) {
        const std::filesystem::path path = record_path_of(r.name, in_commit.directory());
        if (written)
            books.records.erase(path);
        else
            books.records[path] = r;
    }
    if (!written) {
        // Once until the player has been told: a folder that cannot be
        // written fails every save.
        if (!books.told) std::fprintf(stderr, "local store: %s\n", written.error.c_str());
        books.report();
        return false;
    }
    if (books.records.empty()) books.told = false;
    pending_syncs().add(in_commit.directory());
    return true;
}

local_store::group::group(std::filesystem::path in_directory) : commit_(std::move(in_directory)) {
    if (open_group())
        joined_ = true;
    else
        open_group() = this;
}

local_store::group::~group() { commit(); }

bool local_store::group::commit() {
    if (!open_) return true;
    open_ = false;
    if (joined_) return true;
    open_group() = nullptr;
    return write(commit_);
}

void local_store::set_write_failure_handler(std::function<void()> in_tell) { unsaved().tell = std::move(in_tell); }

bool local_store::retry_unsaved() {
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
    bool all = true;
    for (const auto& [directory, commit] : by_directory) all = write(commit) && all;
    return all;
}

bool local_store::has_unsaved() { return !unsaved().records.empty(); }

bool local_store::sync_pending() const {
    return sync_pending_ && sync_turn_ == loop::current().turn() && !pending_syncs().directories.empty();
}

void local_store::sync_now() {
    sync_pending_ = false;
    sync_to_disk(record_path_);
}

}  // namespace rt
