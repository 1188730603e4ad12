/*
 * Textures here are rectangles over a shared pixel source: a bitmap gets a source of its own,
 * while a sub-texture keeps its parent's source and narrows the rectangle.
 */
#include "runtime/display/texture.h"

namespace rt {

texture::texture(std::shared_ptr<texture_source> in_source, rect in_region, std::optional<rect> in_frame)
    : source_(std::move(in_source)), region_(in_region), frame_(in_frame) {}

std::shared_ptr<texture> texture::from_bitmap(bitmap in_pixels) {
    if (in_pixels.empty()) return nullptr;
    rect r{0, 0, double(in_pixels.width()), double(in_pixels.height())};
    return std::make_shared<texture>(std::make_shared<texture_source>(std::move(in_pixels)), r);
}

std::shared_ptr<texture> texture::from_file(const std::string& in_path) { return from_bitmap(bitmap::load_file(in_path)); }

std::shared_ptr<texture> texture::sub(const std::shared_ptr<texture>& in_parent, rect in_region,
                                      std::optional<rect> in_frame) {
    if (!in_parent) return nullptr;
    // Clipping happens in the parent's coordinates, before its offset is added, so a view cannot
    // reach past its parent: in a parent at x 100, 50 wide, a region at x 40, 20 wide, ends up at
    // x 140, 10 wide.
    rect clipped = rect{0, 0, in_parent->region_.width, in_parent->region_.height}.intersection(in_region);
    rect r{in_parent->region_.x + clipped.x, in_parent->region_.y + clipped.y, clipped.width, clipped.height};
    // A disposed parent hands on its null source, so the view starts out disposed too.
    return std::make_shared<texture>(in_parent->source_, r, in_frame);
}

void texture::scan_opaque() const {
    const bitmap& px = source_->pixels();
    const bool whole = region_.x == 0 && region_.y == 0 && region_.width == px.width() && region_.height == px.height();
    opaque_ = {source_->version(), whole && px.is_opaque()};
}

}  // namespace rt
