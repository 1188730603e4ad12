/*
 * Keeps the entries in one list whose order is their recency: a hit moves its node to the front,
 * and room is made by dropping from the back. Entries leave singly through drop or together
 * through clear, so bytes_ stays the sum of the sizes they were entered with.
 */
#include "runtime/render/picture_cache.h"

#include <algorithm>
#include <system_error>

namespace rt {

std::optional<picture_cache::file_stamp> picture_cache::stamp_of(const std::filesystem::path& in_file) {
    std::error_code error;
    if (!std::filesystem::is_regular_file(in_file, error)) return std::nullopt;
    file_stamp stamp;
    stamp.size = std::filesystem::file_size(in_file, error);
    if (error) return std::nullopt;
    stamp.written = std::filesystem::last_write_time(in_file, error);
    if (error) return std::nullopt;
    return stamp;
}

std::list<picture_cache::entry>::iterator picture_cache::find_entry(const std::filesystem::path& in_file) {
    const std::filesystem::path file = in_file.lexically_normal();
    return std::find_if(entries_.begin(), entries_.end(), [&](const entry& in_entry) { return in_entry.file == file; });
}

void picture_cache::drop(std::list<entry>::iterator in_entry) {
    bytes_ -= in_entry->bytes;
    entries_.erase(in_entry);
}

std::shared_ptr<texture_source> picture_cache::find(const std::filesystem::path& in_file) {
    const auto found = find_entry(in_file);
    if (found == entries_.end()) return nullptr;
    // A file that is gone or cannot be read gives no stamp, which equals no kept stamp, so its
    // entry is dropped as well.
    if (stamp_of(in_file) != found->stamp) {
        drop(found);
        return nullptr;
    }
    entries_.splice(entries_.begin(), entries_, found);
    return found->picture;
}

void picture_cache::keep(const std::filesystem::path& in_file, const file_stamp& in_stamp,
                         std::shared_ptr<texture_source> in_picture) {
    // The old entry goes before the null check, so keeping a null picture just removes what was
    // held.
    if (const auto old = find_entry(in_file); old != entries_.end()) drop(old);
    if (!in_picture) return;
    const std::size_t bytes = in_picture->pixels().byte_size();
    // This check lets the loop below end, at the latest with the list empty. With a budget of 100,
    // 80 held and 30 coming, it drops entries until at most 70 are held.
    if (bytes > budget_) return;
    while (bytes_ + bytes > budget_) drop(std::prev(entries_.end()));
    entries_.push_front({in_file.lexically_normal(), in_stamp, std::move(in_picture), bytes});
    bytes_ += bytes;
}

void picture_cache::forget(const texture_source* in_picture) {
    for (auto it = entries_.begin(); it != entries_.end();) {
        // Taken before drop, which invalidates it; the walk goes on after a match because several
        // paths may hold one picture.
        const auto next = std::next(it);
        if (it->picture.get() == in_picture) drop(it);
        it = next;
    }
}

void picture_cache::clear() {
    entries_.clear();
    bytes_ = 0;
}

}  // namespace rt
