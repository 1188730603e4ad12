#pragma once
// Decoded pictures kept by the file they were read from, so that a screen
// opened again (a popup's sheet) neither reads nor decodes its file: the
// picture comes back as the same texture source, so what was made from it
// (filtered copies, uploaded textures) still serves. A kept picture answers
// only while its file has the size and write time it had when it was read.
// The cache holds at most its byte budget, the least recently used pictures
// leaving first, and never a picture larger than the whole budget. Sources
// handed out are shared: nobody may edit their pixels.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <list>
#include <memory>
#include <optional>

#include "runtime/render/texture_source.h"

namespace rt {

class picture_cache {
public:
    // What tells one version of a file from the next.
    struct file_stamp {
        std::uintmax_t size = 0;
        std::filesystem::file_time_type written;
        bool operator==(const file_stamp&) const = default;
    };
    // The stamp of a regular file as it is now; none when there is none.
    static std::optional<file_stamp> stamp_of(const std::filesystem::path& in_file);

    explicit picture_cache(std::size_t in_budget_bytes) : budget_(in_budget_bytes) {}

    // The picture kept for the file, now the most recently used, while the
    // file is as it was read; else null (and a changed file's picture goes).
    std::shared_ptr<texture_source> find(const std::filesystem::path& in_file);
    // Keeps the picture read from the file, which had in_stamp before it was
    // read (so a file changed while it was read is read again next time).
    void keep(const std::filesystem::path& in_file, const file_stamp& in_stamp,
              std::shared_ptr<texture_source> in_picture);
    // Lets go of the picture wherever it is kept: its pixels are about to go.
    void forget(const texture_source* in_picture);
    void clear();

    std::size_t bytes() const { return bytes_; }
    std::size_t size() const { return entries_.size(); }

private:
    struct entry {
        std::filesystem::path file;
        file_stamp stamp;
        std::shared_ptr<texture_source> picture;
        std::size_t bytes = 0;
    };
    std::list<entry>::iterator find_entry(const std::filesystem::path& in_file);
    void drop(std::list<entry>::iterator in_entry);

    std::size_t budget_;
    std::size_t bytes_ = 0;
    std::list<entry> entries_;  // the most recently used first
};

}  // namespace rt
