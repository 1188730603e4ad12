#include "runtime/io/file_loader.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>
#include <sys/stat.h>
#include <vector>

#include "runtime/core/liveness.h"
#include "runtime/core/loop.h"
#include "runtime/io/join_path.h"

namespace rt {

namespace {

struct file_closer {
    void operator()(std::FILE* in_file) const { std::fclose(in_file); }
};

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
          service_(loop::current().add_service([this] { poll(); })) {}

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
        if (!file_ && !open()) return;
        read_chunk();
    }

    bool open() {
        file_.reset(std::fopen(path_.c_str(), "rb"));
        if (!file_) {
            int err = errno;
            fail(err == ENOENT ? "file not found: " + path_.string()
                               : "cannot open " + path_.string() + ": " + std::strerror(err));
            return false;
        }
        struct stat info {};
        if (::fstat(::fileno(file_.get()), &info) != 0 || !S_ISREG(info.st_mode)) {
            fail("not a readable file: " + path_.string());
            return false;
        }
        total_ = static_cast<std::uint64_t>(info.st_size);
        bytes_.reserve(total_);
        return true;
    }

    void read_chunk() {
        std::size_t old_size = bytes_.size();
        bytes_.resize(old_size + file_loader::CHUNK_BYTES);
        std::size_t n = std::fread(bytes_.data() + old_size, 1, file_loader::CHUNK_BYTES, file_.get());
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
    std::unique_ptr<std::FILE, file_closer> file_;
    std::uint64_t total_ = 0;
    std::vector<std::uint8_t> bytes_;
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
