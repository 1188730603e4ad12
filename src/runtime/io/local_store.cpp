#include "runtime/io/local_store.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <memory>
#include <set>

#include "runtime/io/file_roots.h"
#include "runtime/io/file_write.h"
#include "runtime/io/join_path.h"

namespace rt {

namespace {
std::filesystem::path record_path_of(const std::string& in_name, const std::filesystem::path& in_directory) {
    if (!is_plain_file_name(in_name)) return {};
    return *join_path(in_directory, in_name + ".json");
}

// Every flush of a turn is made durable by one file-system sync at the end
// of the turn, however many records were written: a burst of a dozen saves
// in one frame costs one sync.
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
        for (auto& d : dirs) {
            int fd = ::open(d.empty() ? "." : d.c_str(), O_RDONLY | O_DIRECTORY);
            if (fd < 0) continue;
            ::syncfs(fd);
            ::close(fd);
        }
    }
};

turn_sync& pending_syncs() {
    static turn_sync instance;
    return instance;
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
    if (!write_file(record_path_, text)) return false;
    pending_syncs().add(record_path_.parent_path());
    sync_pending_ = true;
    sync_turn_ = loop::current().turn();
    return true;
}

bool local_store::sync_pending() const {
    return sync_pending_ && sync_turn_ == loop::current().turn() && !pending_syncs().directories.empty();
}

void local_store::sync_now() {
    sync_pending_ = false;
    sync_to_disk(record_path_);
}

}  // namespace rt
