#include "runtime/io/file_loader.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <future>
#include <memory>
#include <string>
#include <sys/stat.h>
#include <vector>

#include "runtime/core/background_queue.h"
#include "runtime/core/liveness.h"
#include "runtime/core/loop.h"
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

// A picture read whole and decoded, and the bytes the file held.
struct picture_read {
    load_result result;
    std::uint64_t bytes = 0;
};

picture_read read_picture(const std::filesystem::path& in_path) {
    picture_read out;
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
        bytes.resize(at + file_loader::CHUNK_BYTES);
        const std::size_t n = std::fread(bytes.data() + at, 1, file_loader::CHUNK_BYTES, file.get());
        bytes.resize(at + n);
        if (n < file_loader::CHUNK_BYTES) break;
    }
    if (std::ferror(file.get())) {
        out.result = load_result::failure("read error in " + in_path.string());
        return out;
    }
    out.bytes = bytes.size();
    out.result = make_load_result(load_kind::image, std::move(bytes));
    return out;
}

// One file being read, polled once a turn as a loop service.
class file_load_operation final : public load_operation {
public:
    // A non-empty in_refusal fails the load in its first turn instead of reading.
    file_load_operation(std::filesystem::path in_path, load_kind in_kind, load_callbacks in_callbacks,
                        std::string in_refusal = {})
        : path_(std::move(in_path)),
          refusal_(std::move(in_refusal)),
          kind_(in_kind),
          callbacks_(std::make_shared<load_callbacks>(std::move(in_callbacks))),
          start_turn_(loop::current().turn()),
          service_(loop::current().add_service([this] { poll(); })) {
        if (refusal_.empty() && kind_ == load_kind::image) start_picture();
    }

    ~file_load_operation() override { alive_.end(); }

    bool finished() const override { return finished_; }

private:
    void poll() {
        // Started during this turn: the answer waits for a later one.
        if (loop::current().turn() == start_turn_) return;
        if (!refusal_.empty()) {
            fail(std::move(refusal_));
            return;
        }
        if (picture_.valid()) {
            deliver_picture();
            return;
        }
        if (!file_ && !open()) return;
        read_chunk();
    }

    // A picture is read and decoded off the loop from the moment it is
    // asked for, and answered in the turn its read on the loop would have
    // answered (waiting for the decode should it not be over yet): the
    // frame it arrives in pays for neither, and when it shows does not
    // depend on the thread's speed.
    void start_picture() {
        auto promise = std::make_shared<std::promise<picture_read>>();
        picture_ = promise->get_future();
        background_queue::main().post([path = path_, wanted = std::weak_ptr(promise)] {
            if (wanted.expired()) return;  // cancelled before its turn came
            picture_read read = read_picture(path);
            if (auto promise = wanted.lock()) promise->set_value(std::move(read));
        });
        picture_promise_ = std::move(promise);
    }

    void deliver_picture() {
        picture_read read = picture_.get();
        picture_promise_.reset();
        if (read.bytes > 0 && callbacks_->on_progress) {
            liveness_watch alive = alive_.watch();
            auto callbacks = callbacks_;
            callbacks->on_progress(read.bytes, read.bytes);
            if (!alive) return;
        }
        complete(std::move(read.result));
    }

    bool open() {
        std::string error;
        file_ = open_regular(path_, total_, error);
        if (!file_) {
            fail(std::move(error));
            return false;
        }
        bytes_.reserve(total_);
        return true;
    }

    void read_chunk() {
        std::size_t old_size = bytes_.size();
        // No more room than the file has left: a small file read into a
        // whole chunk's room would allocate and clear a megabyte for it.
        std::size_t room = file_loader::CHUNK_BYTES;
        if (total_ > old_size) room = std::min<std::uint64_t>(room, total_ - old_size);
        bytes_.resize(old_size + room);
        std::size_t n = std::fread(bytes_.data() + old_size, 1, room, file_.get());
        bytes_.resize(old_size + n);
        if (std::ferror(file_.get())) {
            fail("read error in " + path_.string());
            return;
        }
        bool done = n < file_loader::CHUNK_BYTES || bytes_.size() >= total_;
        if (n > 0 && callbacks_->on_progress) {
            // The requester may drop its handle inside the callback.
            liveness_watch alive = alive_.watch();
            auto callbacks = callbacks_;
            callbacks->on_progress(bytes_.size(), std::max<std::uint64_t>(total_, bytes_.size()));
            if (!alive) return;
        }
        if (done) {
            file_.reset();
            complete(make_load_result(kind_, std::move(bytes_)));
        }
    }

    void fail(std::string in_error) {
        file_.reset();
        complete(load_result::failure(std::move(in_error)));
    }

    // The last thing an operation does: the callback may destroy it.
    void complete(load_result in_result) {
        finished_ = true;
        service_.remove();
        auto callbacks = callbacks_;
        if (callbacks->on_complete) callbacks->on_complete(std::move(in_result));
    }

    std::filesystem::path path_;
    std::string refusal_;
    load_kind kind_;
    std::shared_ptr<load_callbacks> callbacks_;
    liveness alive_;
    std::uint64_t start_turn_;
    file_ptr file_;
    std::uint64_t total_ = 0;
    std::vector<std::uint8_t> bytes_;
    bool finished_ = false;
    // A picture's read on the background queue; the load holds the only
    // lasting share of the promise, so dropping the load drops the work.
    std::shared_ptr<std::promise<picture_read>> picture_promise_;
    std::future<picture_read> picture_;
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
