/*
 * Packs many small pictures into one shared texture and hands out the rectangles they occupy.
 * place() reuses a rectangle of the same size or releases it and has take() search for another,
 * then copies the pixels in. taken_ is the only record of what is in use, so a caller must keep
 * its rectangle unchanged to give it back.
 */
#include "runtime/text/text_sheet.h"

#include <algorithm>
#include <utility>

namespace rt {

namespace {
// 64 & 63 is 0, but 96 & 95 is 64. Zero needs its own test, as it would pass the mask.
bool power_of_two(int in_side) { return in_side > 0 && 0 == (in_side & (in_side - 1)); }
}  // namespace

text_sheet::text_sheet(int in_width, int in_height)
    : source_(std::make_shared<texture_source>(bitmap(power_of_two(in_width) ? in_width : DEFAULT_SIDE,
                                                      power_of_two(in_height) ? in_height : DEFAULT_SIDE, 0))) {}

bool text_sheet::is_free(int in_x, int in_y, int in_w, int in_h) const {
    if (in_x < 0 || in_y < 0 || in_x + in_w > source_->width() || in_y + in_h > source_->height()) return false;
    return std::none_of(taken_.begin(), taken_.end(), [&](const rect& in_used) {
        // The gap is kept between places, not at the sheet's edges. After a place ending at x 10,
        // the next may start at 12.
        return in_x < in_used.right() + GAP && in_used.x < in_x + in_w + GAP && in_y < in_used.bottom() + GAP &&
               in_used.y < in_y + in_h + GAP;
    });
}

std::optional<rect> text_sheet::take(int in_w, int in_h) {
    // The first free spot lies at the corner, right of a place in use or below one.
    std::vector<std::pair<int, int>> spots{{0, 0}};
    // With 100x20 in use at the corner, the spots are (0,0), (102,0) and (0,22). A 50x20 picture
    // takes (102,0); one 450 wide would pass 512 there and takes (0,22).
    for (const rect& used : taken_) {
        const int right = static_cast<int>(used.right()) + GAP, below = static_cast<int>(used.bottom()) + GAP;
        spots.emplace_back(right, static_cast<int>(used.y));
        spots.emplace_back(0, below);
        spots.emplace_back(static_cast<int>(used.x), below);
    }
    std::sort(spots.begin(), spots.end(), [](const auto& a, const auto& b) {
        return a.second != b.second ? a.second < b.second : a.first < b.first;
    });
    for (const auto& [x, y] : spots) {
        if (!is_free(x, y, in_w, in_h)) continue;
        const rect at{static_cast<double>(x), static_cast<double>(y), static_cast<double>(in_w),
                      static_cast<double>(in_h)};
        taken_.push_back(at);
        return at;
    }
    return std::nullopt;
}

void text_sheet::release(const rect& in_place) {
    const auto found = std::find_if(taken_.begin(), taken_.end(), [&](const rect& in_used) {
        return in_used.x == in_place.x && in_used.y == in_place.y && in_used.width == in_place.width &&
               in_used.height == in_place.height;
    });
    // The rectangle must match exactly; an unknown or already released one changes nothing.
    if (taken_.end() == found) return;
    taken_.erase(found);
    // Cleared, so that nothing of the old label shows at the edges of a later one.
    const int w = static_cast<int>(in_place.width), h = static_cast<int>(in_place.height);
    source_->edit([&](bitmap& io_pixels) {
        io_pixels.copy_pixels(bitmap(w, h, 0), 0, 0, w, h, static_cast<int>(in_place.x), static_cast<int>(in_place.y));
    });
}

std::optional<rect> text_sheet::place(const bitmap& in_pixels, const std::optional<rect>& in_place) {
    const int w = in_pixels.width(), h = in_pixels.height();
    std::optional<rect> at;
    // in_place is not looked up in taken_, so it must be a place the caller still holds.
    if (in_place && static_cast<int>(in_place->width) == w && static_cast<int>(in_place->height) == h) {
        at = in_place;
    } else {
        // Released before the search, so the new picture can use that room. When nothing is
        // returned, the old place is gone as well.
        if (in_place) release(*in_place);
        if (in_pixels.empty()) return std::nullopt;
        at = take(w, h);
        if (!at) return std::nullopt;
    }
    // The same storage as a new version: uploaded copies are made again.
    source_->edit([&](bitmap& io_pixels) {
        io_pixels.copy_pixels(in_pixels, 0, 0, w, h, static_cast<int>(at->x), static_cast<int>(at->y));
    });
    return at;
}

}  // namespace rt
