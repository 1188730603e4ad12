/*
 * Cuts one texture into up to nine images, adds them as children and resizes the picture by moving
 * and stretching them. The constructor measures every edge twice, in the untrimmed picture and in
 * the stored pixels, and passes both to make_cell, which may decline a cell. A slot in cells_ can
 * therefore be null, and the resizing and smoothing calls test for that; after clear they do
 * nothing.
 */
#include "ui/util/scale9_image.h"

#include <algorithm>

#include "ui/util/gpu/util.h"

namespace ui::util {

scale9_image::scale9_image(const std::shared_ptr<rt::texture>& in_texture, const rt::rect& in_grid) {
    if (!in_texture) return;
    const double tw = in_texture->region().width;
    const double th = in_texture->region().height;
    // Without a frame the picture counts as untrimmed: l, t, r and b then equal L, T, R and B and
    // no cell gets a frame.
    const rt::rect f = in_texture->frame().value_or(rt::rect{0, 0, tw, th});

    // Edge sizes in the untrimmed picture, then inside the stored pixels.
    const double L = in_grid.x, C = in_grid.width, R = f.width - in_grid.width - in_grid.x;
    const double T = in_grid.y, M = in_grid.height, B = f.height - in_grid.height - in_grid.y;
    // A left trim shows as a negative f.x. With 90 stored pixels, frame x -10 and width 100, and a
    // grid at x 30 of width 40, L and R are 30, l is 30 - 10 = 20 and r is 30 - 10 + 10 = 30, so
    // only the left column needs a frame.
    const double l = L + f.x, t = T + f.y;
    const double r = R - (f.width - tw) - f.x, b = B - (f.height - th) - f.y;
    const bool trim_l = l != L, trim_t = t != T, trim_r = r != R, trim_b = b != B;

    using frame = std::optional<rt::rect>;
    auto when = [](bool in_trimmed, rt::rect in_frame) { return in_trimmed ? frame(in_frame) : frame(); };
    // Cells stand where they lie in the untrimmed picture (columns at 0, L
    // and L + C, rows at 0, T and T + M): placed at their stored offsets, a
    // picture trimmed on its left or top would show a seam at its centre.
    make_cell(TYPE_TOP_LEFT, in_texture, {0, 0, l, t}, when(trim_l || trim_t, {f.x, f.y, L, T}), {0, 0});
    make_cell(TYPE_TOP_CENTER, in_texture, {l, 0, C, t}, when(trim_t, {0, f.y, C, T}), {L, 0});
    make_cell(TYPE_TOP_RIGHT, in_texture, {l + C, 0, r, t}, when(trim_t || trim_r, {0, f.y, R, T}), {L + C, 0});
    make_cell(TYPE_MID_LEFT, in_texture, {0, t, l, M}, when(trim_l, {f.x, 0, L, M}), {0, T});
    // The centre never gets a frame, so the cut relies on the trimming staying within the outer
    // edges.
    make_cell(TYPE_MID_CENTER, in_texture, {l, t, C, M}, {}, {L, T});
    make_cell(TYPE_MID_RIGHT, in_texture, {l + C, t, r, M}, when(trim_r, {0, 0, R, M}), {L + C, T});
    make_cell(TYPE_BTM_LEFT, in_texture, {0, t + M, l, b}, when(trim_l || trim_b, {f.x, 0, L, B}), {0, T + M});
    make_cell(TYPE_BTM_CENTER, in_texture, {l, t + M, C, b}, when(trim_b, {0, 0, C, B}), {L, T + M});
    make_cell(TYPE_BTM_RIGHT, in_texture, {l + C, t + M, r, b}, when(trim_b || trim_r, {0, 0, R, B}),
              {L + C, T + M});
}

void scale9_image::make_cell(unsigned in_type, const std::shared_ptr<rt::texture>& in_texture,
                             const rt::rect& in_region, const std::optional<rt::rect>& in_frame,
                             const rt::point& in_place) {
    // A grid that starts at x 0 has no left column: those slots stay null and cell_width counts
    // them as 0.
    if (in_region.width <= 0 || in_region.height <= 0) return;
    if (in_frame && (in_frame->width <= 0 || in_frame->height <= 0)) return;
    auto cell = std::make_shared<rt::image>(rt::texture::sub(in_texture, in_region, in_frame));
    cell->set_position(in_place.x, in_place.y);
    add_child(cell);
    cells_[in_type] = std::move(cell);
}

double scale9_image::cell_width(unsigned in_type) const { return cells_[in_type] ? cells_[in_type]->width() : 0; }
double scale9_image::cell_height(unsigned in_type) const {
    return cells_[in_type] ? cells_[in_type]->height() : 0;
}

// The left column stays put and the centre keeps its x, so only the centre's width and the right
// column's x change. With edges of 30 each, a width of 200 gives a centre of 140 and the right
// column at 170; a width of 40 gives 0 and 10, so the right column overlaps the left.
void scale9_image::set_width(double in_value) {
    if (cleared_) return;
    const double lw = cell_width(TYPE_TOP_LEFT);
    const double rw = cell_width(TYPE_TOP_RIGHT);
    const double stretched = std::max(0.0, in_value - (lw + rw));
    for (unsigned type : {TYPE_TOP_CENTER, TYPE_MID_CENTER, TYPE_BTM_CENTER})
        if (cells_[type]) cells_[type]->set_width(stretched);
    for (unsigned type : {TYPE_TOP_RIGHT, TYPE_MID_RIGHT, TYPE_BTM_RIGHT})
        if (cells_[type]) cells_[type]->set_x(in_value - rw);
}

void scale9_image::set_height(double in_value) {
    if (cleared_) return;
    const double th = cell_height(TYPE_TOP_LEFT);
    const double bh = cell_height(TYPE_BTM_LEFT);
    const double stretched = std::max(0.0, in_value - (th + bh));
    for (unsigned type : {TYPE_MID_LEFT, TYPE_MID_CENTER, TYPE_MID_RIGHT})
        if (cells_[type]) cells_[type]->set_height(stretched);
    for (unsigned type : {TYPE_BTM_LEFT, TYPE_BTM_CENTER, TYPE_BTM_RIGHT})
        if (cells_[type]) cells_[type]->set_y(in_value - bh);
}

void scale9_image::set_smoothing(const std::string& in_smoothing) {
    if (cleared_) return;
    for (auto& cell : cells_)
        if (cell) cell->set_smoothing(in_smoothing);
}

bool scale9_image::clear(bool in_release_textures) {
    if (cleared_) return false;
    // Set before the cells go, so a second call returns early and releases nothing twice.
    cleared_ = true;
    for (auto& cell : cells_) cell = gpu::util::clear_img(cell, in_release_textures);
    return true;
}

}  // namespace ui::util
