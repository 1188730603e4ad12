#include "runtime/io/file_loader.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <map>
#include <memory>
#include <string>
#include <sys/stat.h>
#include <utility>
#include <vector>

#include "runtime/core/liveness.h"
#include "runtime/core/loop.h"
#include "runtime/core/off_loop.h"
#include "runtime/io/join_path.h"

namespace rt {

namespace {

struct file_closer {
    void operator()(std::FILE* in_file) const { std::fclose(in_file); }
};
using file_ptr = std::unique_ptr<std::FILE, file_closer>;

// Opens a regular file for reading and tells its size; null, with the
// reason in out_error, when it cannot.
file_ptr open_regular(const std::filesystem::path& in_path, std::uint64_t& out_size, std::string& out_error) {
    file_ptr file(std::fopen(in_path.c_str(), "rb"));
    if (!file) {
        int err = errno;
        out_error = err == ENOENT ? "file not found: " + in_path.string()
                                  : "cannot open " + in_path.string() + ": " + std::strerror(err);
        return nullptr;
    }
    struct stat info {};
    if (::fstat(::fileno(file.get()), &info) != 0 || !S_ISREG(info.st_mode)) {
        out_error = "not a readable file: " + in_path.string();
        return nullptr;
    }
    out_size = static_cast<std::uint64_t>(info.st_size);
    return file;
}

// A file read whole off the loop and turned into the result its kind asks
// for (a picture decoded), with the bytes the file held.
struct whole_read {
    load_result result;
    std::uint64_t bytes = 0;
};

whole_read read_whole(const std::filesystem::path& in_path, load_kind in_kind) {
    whole_read out;
    std::string error;
    std::uint64_t size = 0;
    file_ptr file = open_regular(in_path, size, error);
    if (!file) {
        out.result = load_result::failure(std::move(error));
        return out;
    }
    std::vector<std::uint8_t> bytes;
    bytes.reserve(size);
    for (;;) {
        const std::size_t at = bytes.size();
        // No more room than the file has left: a small file read into a
        // whole chunk's room would allocate and clear a megabyte for it.
        std::size_t room = file_loader::CHUNK_BYTES;
        if (size > at) room = std::min<std::uint64_t>(room, size - at);
        bytes.resize(at + room);
        const std::size_t n = std::fread(bytes.data() + at, 1, room, file.get());
        bytes.resize(at + n);
        if (n < room || bytes.size() >= size) break;
    }
    if (std::ferror(file.get())) {
        out.result = load_result::failure("read error in " + in_path.string());
        return out;
    }
    out.bytes = bytes.size();
    out.result = make_load_result(in_kind, std::move(bytes));
    return out;
}

// One read of a file off the loop, shared by the loads of the same file as
// bytes or text asked for in one turn (a map asks for hundreds of copies of
// one clip's file at once): the thread reads it once, and each load gets
// its own copy, the last one the read itself.
class shared_read {
public:
    shared_read(const std::filesystem::path& in_path, load_kind in_kind)
        : work_([path = in_path, in_kind] { return read_whole(path, in_kind); }) {}

    // The read for one of its loads; in_last when no other load shares it.
    whole_read take(bool in_last) {
        if (work_.pending()) done_ = work_.take();
        return in_last ? std::move(done_) : done_;
    }

    // The read of that file and kind asked for in this turn, shared when it
    // is bytes or text.
    static std::shared_ptr<shared_read> of(const std::filesystem::path& in_path, load_kind in_kind) {
        if (load_kind::image == in_kind) return std::make_shared<shared_read>(in_path, in_kind);
        struct this_turn {
            const loop* owner = nullptr;
            std::uint64_t turn = 0;
            std::map<std::pair<std::string, load_kind>, std::weak_ptr<shared_read>> reads;
        };
        static this_turn asked;
        const loop& now = loop::current();
        if (asked.owner != &now || asked.turn != now.turn()) asked = {&now, now.turn(), {}};
        std::weak_ptr<shared_read>& kept = asked.reads[{in_path.string(), in_kind}];
        std::shared_ptr<shared_read> read = kept.lock();
        if (!read) kept = read = std::make_shared<shared_read>(in_path, in_kind);
        return read;
    }

private:
    off_loop<whole_read> work_;
    whole_read done_;
};

// One file being loaded, polled once a turn as a loop service. The file is
// read (a picture decoded) off the loop from the moment it is asked for,
// and answered in the turns a read on the loop would have answered it,
// waiting for the thread should it not be done: the frames it arrives in
// pay for none of it, and when it arrives does not depend on the thread's
// speed. A picture answers in the next turn; other files one chunk a turn,
// each turn's progress reported as it would have arrived, so a big archive
// still reports progress while it comes.
class file_load_operation final : public load_operation {
public:
    // A non-empty in_refusal fails the load in its first turn instead of reading.
    file_load_operation(std::filesystem::path in_path, load_kind in_kind, load_callbacks in_callbacks,
                        std::string in_refusal = {})
        : refusal_(std::move(in_refusal)),
          kind_(in_kind),
          callbacks_(std::make_shared<load_callbacks>(std::move(in_callbacks))),
          start_turn_(loop::current().turn()),
          service_(loop::current().add_service([this] { poll(); })) {
        if (refusal_.empty()) read_ = shared_read::of(in_path, in_kind);
    }

    ~file_load_operation() override { alive_.end(); }

    bool finished() const override { return finished_; }

private:
    void poll() {
        // Started during this turn: the answer waits for a later one.
        if (loop::current().turn() == start_turn_) return;
        if (!refusal_.empty()) {
            complete(load_result::failure(std::move(refusal_)));
            return;
        }
        if (read_) {
            read_done_ = read_->take(1 == read_.use_count());
            read_.reset();
            if (!read_done_.result.ok) {
                complete(std::move(read_done_.result));
                return;
            }
        }
        const std::uint64_t total = read_done_.bytes;
        // A picture arrives whole; other files a chunk a turn.
        const std::uint64_t arrived =
            load_kind::image == kind_ ? total : std::min<std::uint64_t>(total, ++turns_ * file_loader::CHUNK_BYTES);
        if (arrived > 0 && callbacks_->on_progress) {
            // The requester may drop its handle inside the callback.
            liveness_watch alive = alive_.watch();
            auto callbacks = callbacks_;
            callbacks->on_progress(arrived, total);
            if (!alive) return;
        }
        if (arrived >= total) complete(std::move(read_done_.result));
    }

    // The last thing an operation does: the callback may destroy it.
    void complete(load_result in_result) {
        finished_ = true;
        service_.remove();
        auto callbacks = callbacks_;
        if (callbacks->on_complete) callbacks->on_complete(std::move(in_result));
    }

    std::string refusal_;
    load_kind kind_;
    std::shared_ptr<load_callbacks> callbacks_;
    liveness alive_;
    std::uint64_t start_turn_;
    // The read on the background queue; its loads hold the only lasting
    // shares of it, so dropping them drops the work.
    std::shared_ptr<shared_read> read_;
    whole_read read_done_;
    std::uint64_t turns_ = 0;
    bool finished_ = false;
    hook_handle service_;
};

}  // namespace

load_handle file_loader::load(const std::filesystem::path& in_path, load_kind in_kind, load_callbacks in_callbacks) {
    return load_handle(std::make_unique<file_load_operation>(in_path, in_kind, std::move(in_callbacks)));
}

load_handle file_loader::load(const std::filesystem::path& in_root, std::string_view in_relative, load_kind in_kind,
                              load_callbacks in_callbacks) {
    if (auto path = join_path(in_root, in_relative))
        return load(*path, in_kind, std::move(in_callbacks));
    return load_handle(std::make_unique<file_load_operation>(
        std::filesystem::path(), in_kind, std::move(in_callbacks),
        "file not found: refused name \"" + std::string(in_relative) + "\""));
}

}  // namespace rt
