/*
 * Opens, checks and maps a regular file in the constructor and unmaps it in the destructor; a
 * failure at any step leaves data_ null and size_ 0, which is what empty() reports.
 */
#include "runtime/io/mapped_file.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

namespace rt {

mapped_file::mapped_file(const std::filesystem::path& in_path) {
    const int fd = ::open(in_path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return;
    struct stat info {};
    // mmap refuses a length of 0, so an empty file stops here.
    if (::fstat(fd, &info) == 0 && S_ISREG(info.st_mode) && info.st_size > 0) {
        void* at = ::mmap(nullptr, static_cast<std::size_t>(info.st_size), PROT_READ, MAP_PRIVATE, fd, 0);
        if (at != MAP_FAILED) {
            data_ = static_cast<const std::uint8_t*>(at);
            size_ = static_cast<std::size_t>(info.st_size);
        }
    }
    // The mapping keeps the file's pages; the descriptor is not needed.
    ::close(fd);
}

mapped_file::~mapped_file() {
    if (data_) ::munmap(const_cast<std::uint8_t*>(data_), size_);
}

}  // namespace rt
