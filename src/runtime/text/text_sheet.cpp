#include "runtime/text/text_sheet.h"

#include <algorithm>

namespace rt {

namespace {
bool power_of_two(int in_side) { return in_side > 0 && 0 == (in_side & (in_side - 1)); }
std::pair<int, int> corner(const rect& in_place) { return {static_cast<int>(in_place.x), static_cast<int>(in_place.y)}; }
}  // namespace

text_sheet::text_sheet(int in_width, int in_height)
    : pixels_(power_of_two(in_width) ? in_width : DEFAULT_SIDE, power_of_two(in_height) ? in_height : DEFAULT_SIDE, 0),
      source_(std::make_shared<texture_source>(pixels_)) {}

std::optional<rect> text_sheet::take(int in_w, int in_h) {
    // The smallest freed cut it fits in.
    auto best = free_.end();
    for (auto it = free_.begin(); it != free_.end(); ++it)
        if (it->width >= in_w && it->height >= in_h && (free_.end() == best || it->width * it->height < best->width * best->height))
            best = it;
    rect cut;
    if (free_.end() != best) {
        cut = *best;
        free_.erase(best);
    } else {
        if (shelf_x_ + in_w > pixels_.width()) {
            shelf_y_ += shelf_h_ + GAP;
            shelf_x_ = 0;
            shelf_h_ = 0;
        }
        if (in_w > pixels_.width() || shelf_y_ + in_h > pixels_.height()) return std::nullopt;
        cut = {static_cast<double>(shelf_x_), static_cast<double>(shelf_y_), static_cast<double>(in_w),
               static_cast<double>(in_h)};
        shelf_x_ += in_w + GAP;
        shelf_h_ = std::max(shelf_h_, in_h);
    }
    const rect at{cut.x, cut.y, static_cast<double>(in_w), static_cast<double>(in_h)};
    taken_[corner(at)] = cut;
    return at;
}

void text_sheet::release(const rect& in_place) {
    const auto found = taken_.find(corner(in_place));
    if (taken_.end() == found) return;
    const rect cut = found->second;
    taken_.erase(found);
    // Cleared, so that nothing of the old label shows at the edges of a smaller one.
    pixels_.copy_pixels(bitmap(static_cast<int>(cut.width), static_cast<int>(cut.height), 0), 0, 0,
                        static_cast<int>(cut.width), static_cast<int>(cut.height), static_cast<int>(cut.x),
                        static_cast<int>(cut.y));
    free_.push_back(cut);
}

std::optional<rect> text_sheet::place(const bitmap& in_pixels, const std::optional<rect>& in_place) {
    const int w = in_pixels.width(), h = in_pixels.height();
    std::optional<rect> at;
    if (in_place && static_cast<int>(in_place->width) == w && static_cast<int>(in_place->height) == h) {
        at = in_place;
    } else {
        if (in_place) release(*in_place);
        if (in_pixels.empty()) return std::nullopt;
        at = take(w, h);
        if (!at) return std::nullopt;
    }
    pixels_.copy_pixels(in_pixels, 0, 0, w, h, static_cast<int>(at->x), static_cast<int>(at->y));
    // The same storage as a new version: uploaded copies are made again.
    source_->replace(pixels_);
    return at;
}

}  // namespace rt
