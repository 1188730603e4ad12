/*
 * Draws a texture as a single quad stretched to the image's set size. Rendering works in frame
 * space, the picture before trimming: the crop narrows the stored region there, and only then do
 * the size and the transform to pixels apply.
 */
#include "runtime/display/image.h"

#include <algorithm>

#include "runtime/render/painter.h"

namespace rt {

image::image(std::shared_ptr<rt::texture> in_texture) : texture_(std::move(in_texture)) { readjust_size(); }

void image::set_texture(std::shared_ptr<rt::texture> in_texture) { texture_ = std::move(in_texture); }

// Without a texture the size becomes 0 by 0, which render skips.
void image::readjust_size() {
    size_w_ = texture_ ? texture_->width() : 0;
    size_h_ = texture_ ? texture_->height() : 0;
}

void image::set_smoothing(const std::string& in_name) {
    smoothing_ = in_name == "none" ? rt::smoothing::none : rt::smoothing::bilinear;
}

void image::render(painter& in_painter, const matrix2d& in_to_px, float in_alpha) {
    const rt::texture* tex = texture_.get();
    if (!tex || tex->disposed() || size_w_ <= 0 || size_h_ <= 0) return;
    const rect& region = tex->region();
    // The stored (trimmed) region sits inside the frame at (-frame.x, -frame.y).
    const double fw = tex->width(), fh = tex->height();
    double ox = 0, oy = 0;
    if (auto& f = tex->frame()) {
        // A frame.x of -4 puts the stored region 4 units in from the frame's left edge.
        ox = -f->x;
        oy = -f->y;
    }
    // Most pictures are drawn at their texture's size: no division then.
    const double sx = size_w_ == fw ? 1 : size_w_ / fw, sy = size_h_ == fh ? 1 : size_h_ / fh;
    // Visible window in frame space, intersected with the stored region.
    double wl = ox, wr = ox + region.width, wt = oy, wb = oy + region.height;
    if (cropped_) {
        // Crop shares count from the whole frame, not the stored region. With fw 100, ox 10 and a
        // region 80 wide, a left of 0.25 gives wl 25, so the texels start 15 into the region.
        wl = std::max(crop_.left * fw, ox), wr = std::min(crop_.right * fw, wr);
        wt = std::max(crop_.top * fh, oy), wb = std::min(crop_.bottom * fh, wb);
        // The crop shows only trimmed margin, so there is nothing to draw.
        if (wr <= wl || wb <= wt) return;
    }

    quad q;
    q.texture = tex->source();
    q.uv_px = {region.x + (wl - ox), region.y + (wt - oy), wr - wl, wb - wt};
    q.tint_rgb = color_;
    q.alpha = in_alpha;
    q.blend = blending_;
    q.opaque_texels = tex->opaque();
    q.smooth = smoothing_;
    // Pushed after the last early return, so each push meets its pop below.
    const bool filtered = push_filter(in_painter);
    const matrix2d& m = in_to_px;
    if (m.b == 0 && m.c == 0) {
        // Unturned, as nearly every picture is: two edges on each axis.
        in_painter.draw_unturned(q, m.a * (wl * sx) + m.tx, m.d * (wt * sy) + m.ty, m.a * (wr * sx) + m.tx,
                                 m.d * (wb * sy) + m.ty);
    } else {
        q.corners[0] = m.apply(wl * sx, wt * sy);
        q.corners[1] = m.apply(wr * sx, wt * sy);
        q.corners[2] = m.apply(wl * sx, wb * sy);
        q.corners[3] = m.apply(wr * sx, wb * sy);
        in_painter.draw_quad(q);
    }
    if (filtered) in_painter.pop_color_matrix();
}

void image::dispose_with(bool in_texture) {
    // Other holders of the texture lose it too; without in_texture only this image's reference
    // goes.
    if (in_texture && texture_) texture_->dispose();
    texture_.reset();
    display_object::dispose();
}

}  // namespace rt
