#include "runtime/display/image.h"

#include <algorithm>

#include "runtime/render/painter.h"

namespace rt {

image::image(std::shared_ptr<rt::texture> in_texture) : texture_(std::move(in_texture)) { readjust_size(); }

void image::set_texture(std::shared_ptr<rt::texture> in_texture) { texture_ = std::move(in_texture); }

void image::readjust_size() {
    size_w_ = texture_ ? texture_->width() : 0;
    size_h_ = texture_ ? texture_->height() : 0;
}

void image::set_smoothing(const std::string& in_name) {
    smoothing_ = in_name == "none" ? rt::smoothing::none : rt::smoothing::bilinear;
}

void image::render(painter& in_painter, const matrix2d& in_to_px, float in_alpha) {
    if (!texture_ || texture_->disposed() || size_w_ <= 0 || size_h_ <= 0) return;
    const rect& region = texture_->region();
    // The stored (trimmed) region sits inside the frame at (-frame.x, -frame.y).
    double fw = texture_->width(), fh = texture_->height();
    double ox = 0, oy = 0;
    if (auto& f = texture_->frame()) {
        ox = -f->x;
        oy = -f->y;
    }
    double sx = size_w_ / fw, sy = size_h_ / fh;
    crop part = visible_part();
    // Visible window in frame space, intersected with the stored region.
    double wl = std::max(part.left * fw, ox), wr = std::min(part.right * fw, ox + region.width);
    double wt = std::max(part.top * fh, oy), wb = std::min(part.bottom * fh, oy + region.height);
    if (wr <= wl || wb <= wt) return;

    quad q;
    q.texture = texture_->source();
    q.uv_px = {region.x + (wl - ox), region.y + (wt - oy), wr - wl, wb - wt};
    q.corners[0] = in_to_px.apply(wl * sx, wt * sy);
    q.corners[1] = in_to_px.apply(wr * sx, wt * sy);
    q.corners[2] = in_to_px.apply(wl * sx, wb * sy);
    q.corners[3] = in_to_px.apply(wr * sx, wb * sy);
    q.tint_rgb = color_;
    q.alpha = in_alpha;
    q.blend = blending_;
    q.smooth = smoothing_;
    bool filtered = push_filter(in_painter);
    in_painter.draw_quad(q);
    if (filtered) in_painter.pop_color_matrix();
}

void image::dispose_with(bool in_texture) {
    if (in_texture && texture_) texture_->dispose();
    texture_.reset();
    display_object::dispose();
}

}  // namespace rt
