/*
 * Data goes to a temporary file in the target's folder, which is renamed over the target only
 * after the source has finished and both the writes and the close have succeeded. Both write_file
 * overloads end in write_file_in_pieces and so share its failure handling. Forcing data to disk is
 * left to separate calls, made after the write.
 */
#include "runtime/io/file_write.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <system_error>

namespace rt {

namespace {
write_result failed(const std::string& in_what, const std::filesystem::path& in_path, int in_errno) {
    return {false, in_what + " " + in_path.string() + ": " + std::strerror(in_errno)};
}

bool write_all(int in_fd, const std::uint8_t* in_data, std::size_t in_size) {
    while (in_size > 0) {
        ssize_t n = ::write(in_fd, in_data, in_size);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        // One write may take less than asked: if 4096 of 10000 bytes go out, the next pass starts
        // at byte 4096 with 5904 left.
        in_data += n;
        in_size -= static_cast<std::size_t>(n);
    }
    return true;
}

bool sync_path(const std::filesystem::path& in_path, int in_flags) {
    int fd = ::open(in_path.c_str(), in_flags | O_CLOEXEC);
    if (fd < 0) return false;
    bool ok = ::fsync(fd) == 0;
    ::close(fd);
    return ok;
}
}  // namespace

std::filesystem::path temporary_path_for(const std::filesystem::path& in_path) {
    auto tmp = in_path;
    // Appended, not swapped for the extension, so a.json and a.txt get different temporary files.
    tmp += ".tmp";
    return tmp;
}

write_result write_file_in_pieces(const std::filesystem::path& in_path,
                                  const std::function<bool(const piece_writer& in_write)>& in_source) {
    if (in_path.empty() || !in_path.has_filename()) return {false, "not a file path: " + in_path.string()};
    std::error_code ec;
    if (auto dir = in_path.parent_path(); !dir.empty()) {
        std::filesystem::create_directories(dir, ec);
        if (ec) return {false, "cannot create " + dir.string() + ": " + ec.message()};
    }
    auto tmp = temporary_path_for(in_path);
    int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) return failed("cannot create", tmp, errno);
    int write_error = 0;
    const piece_writer write = [fd, &write_error](std::span<const std::uint8_t> in_piece) {
        // The first error sticks: later pieces are skipped, and the failure is still seen below
        // when the source ignores the writer's false.
        if (write_error == 0 && !write_all(fd, in_piece.data(), in_piece.size())) write_error = errno;
        return write_error == 0;
    };
    const bool made = in_source(write);
    if (write_error != 0 || !made) {
        ::close(fd);
        ::unlink(tmp.c_str());
        if (write_error != 0) return failed("cannot write", tmp, write_error);
        return {false, "the contents of " + in_path.string() + " could not be made"};
    }
    // A delayed write error can surface at close, so the rename waits for its result.
    if (::close(fd) != 0) {
        // Saved first, because unlink may overwrite errno.
        int err = errno;
        ::unlink(tmp.c_str());
        return failed("cannot write", tmp, err);
    }
    if (std::rename(tmp.c_str(), in_path.c_str()) != 0) {
        int err = errno;
        ::unlink(tmp.c_str());
        return failed("cannot replace", in_path, err);
    }
    return {true, {}};
}

write_result write_file(const std::filesystem::path& in_path, std::span<const std::uint8_t> in_data) {
    return write_file_in_pieces(in_path, [in_data](const piece_writer& in_write) { return in_write(in_data); });
}

write_result write_file(const std::filesystem::path& in_path, std::string_view in_text) {
    return write_file(in_path, std::span(reinterpret_cast<const std::uint8_t*>(in_text.data()), in_text.size()));
}

bool sync_to_disk(const std::filesystem::path& in_path) {
    bool file_ok = sync_path(in_path, O_RDONLY);
    auto dir = in_path.parent_path();
    // The rename is a change to the directory, which needs its own fsync. A bare name such as
    // save.dat has an empty parent, so the current directory is synced.
    bool dir_ok = sync_path(dir.empty() ? "." : dir, O_RDONLY | O_DIRECTORY);
    return file_ok && dir_ok;
}

bool sync_file_system(const std::filesystem::path& in_directory) {
    int fd = ::open(in_directory.empty() ? "." : in_directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return false;
    bool ok = ::syncfs(fd) == 0;
    ::close(fd);
    return ok;
}

}  // namespace rt
