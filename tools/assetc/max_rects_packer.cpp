/*
 * Fills a fixed-size bin one rectangle at a time, with no repacking of what is already placed. The
 * shared state is free_, a list of free rectangles that may overlap each other. Each insert picks
 * a room from that list, cuts the placed area out of every room it touches, then drops rooms that
 * lie inside others, so the next insert sees a list that matches the bin.
 */
#include "max_rects_packer.h"

#include <algorithm>
#include <limits>

namespace assetc {

namespace {
// Shared edges count as inside, so two equal rectangles contain each other; prune_free_rects has
// to allow for that.
bool contains(const pack_rect& in_outer, const pack_rect& in_inner) {
    return in_inner.x >= in_outer.x && in_inner.y >= in_outer.y &&
           in_inner.x + in_inner.width <= in_outer.x + in_outer.width &&
           in_inner.y + in_inner.height <= in_outer.y + in_outer.height;
}

// The comparisons are strict, so rectangles that merely touch along an edge do not intersect and a
// neighbouring room is kept whole.
bool intersects(const pack_rect& in_a, const pack_rect& in_b) {
    return in_a.x < in_b.x + in_b.width && in_b.x < in_a.x + in_a.width && in_a.y < in_b.y + in_b.height &&
           in_b.y < in_a.y + in_a.height;
}
}  // namespace

max_rects_packer::max_rects_packer(int in_width, int in_height) { free_.push_back({0, 0, in_width, in_height}); }

// On failure out_place and free_ stay as they were. Sizes are matched as given; a rectangle is
// never turned to fit.
bool max_rects_packer::insert(int in_width, int in_height, pack_rect& out_place) {
    int best_short = std::numeric_limits<int>::max();
    int best_long = std::numeric_limits<int>::max();
    bool found = false;
    for (const pack_rect& room : free_) {
        if (room.width < in_width || room.height < in_height) continue;
        const int left_x = room.width - in_width;
        const int left_y = room.height - in_height;
        const int short_side = std::min(left_x, left_y);
        const int long_side = std::max(left_x, left_y);
        // The smaller leftover decides and the larger one breaks ties. A 4x3 rectangle leaves 6
        // and 2 in a 10x5 room but 1 and 6 in a 5x9 room, so the second room wins.
        if (short_side < best_short || (short_side == best_short && long_side < best_long)) {
            best_short = short_side;
            best_long = long_side;
            out_place = {room.x, room.y, in_width, in_height};
            found = true;
        }
    }
    if (!found) return false;
    split_free_rects(out_place);
    prune_free_rects();
    return true;
}

void max_rects_packer::split_free_rects(const pack_rect& in_used) {
    std::vector<pack_rect> next;
    next.reserve(free_.size() + 4);
    for (const pack_rect& room : free_) {
        if (!intersects(room, in_used)) {
            next.push_back(room);
            continue;
        }
        // Up to four maximal pieces of the room remain around the used part.
        if (in_used.x > room.x) next.push_back({room.x, room.y, in_used.x - room.x, room.height});
        if (in_used.x + in_used.width < room.x + room.width)
            next.push_back({in_used.x + in_used.width, room.y, room.x + room.width - (in_used.x + in_used.width),
                            room.height});
        if (in_used.y > room.y) next.push_back({room.x, room.y, room.width, in_used.y - room.y});
        if (in_used.y + in_used.height < room.y + room.height)
            next.push_back({room.x, in_used.y + in_used.height, room.width,
                            room.y + room.height - (in_used.y + in_used.height)});
    }
    free_ = std::move(next);
}

void max_rects_packer::prune_free_rects() {
    std::vector<bool> dead(free_.size(), false);
    for (std::size_t i = 0; i < free_.size(); ++i) {
        if (dead[i]) continue;
        for (std::size_t j = 0; j < free_.size(); ++j) {
            // Skipping dead rooms keeps one of two equal rooms: the first is dropped for the
            // second, which then no longer sees the first.
            if (i == j || dead[j]) continue;
            if (contains(free_[j], free_[i])) {
                dead[i] = true;
                break;
            }
        }
    }
    std::vector<pack_rect> kept;
    kept.reserve(free_.size());
    for (std::size_t i = 0; i < free_.size(); ++i)
        if (!dead[i]) kept.push_back(free_[i]);
    free_ = std::move(kept);
}

}  // namespace assetc
