#pragma once
// Collects the quads of one frame in draw order and hands consecutive quads
// that share a texture and state to the renderer as one draw call. It keeps
// the draw order, except inside a free-order span (begin_free_order): there
// a quad may join an earlier batch of its texture and state when no quad
// drawn between them reaches any pixel near it, which cannot change a pixel
// of the picture. Colour matrices (filters) are applied by drawing from a cached
// filtered copy of the picture's region. What the renderer draws is kept
// small: axis-aligned quads are cut to the output (and the clip), a picture
// of one colour becomes an untextured fill, and opaque pictures drawn as
// they are go without blending where that splits no batch.
//
// Most quads of a frame continue the batch before them, whole on the
// output and unfiltered; they take an inline way that writes their four
// vertices at once. Everything else goes the general way.
#include <cstdint>
#include <memory>
#include <optional>

#include "runtime/render/color_matrix.h"
#include "runtime/render/geometry.h"
#include "runtime/render/renderer.h"

namespace rt {

struct quad {
    texture_source* texture = nullptr;
    point corners[4];              // pixels: top-left, top-right, bottom-left, bottom-right
    rect uv_px;                    // the region of the texture source, in its pixels
    std::uint32_t tint_rgb = 0xFFFFFF;
    float alpha = 1;
    // False draws the picture opaque whatever its texels (asked for).
    bool blend = true;
    // The region has no transparent texel: while the quad is drawn at full
    // alpha, untinted and unfiltered, blending may be left off.
    bool opaque_texels = false;
    rt::smoothing smooth = rt::smoothing::bilinear;
};

class painter {
public:
    explicit painter(renderer& in_renderer);
    ~painter();
    painter(const painter&) = delete;
    painter& operator=(const painter&) = delete;

    renderer& target() { return renderer_; }

    void begin_frame(std::uint32_t in_clear_rgb = 0x000000);
    void end_frame();

    // The colour matrix in force for the quads that follow (filters compose
    // down the tree; the display tree pushes and pops them).
    void push_color_matrix(const color_matrix& in_matrix);
    void pop_color_matrix();
    // Scissor in pixels, intersected with the one in force.
    void push_clip(const rect& in_clip_px);
    void pop_clip();
    // The clip in force, if any (hit tests and culling may use it).
    std::optional<rect> current_clip() const;
    // What a quad can still reach, in pixels: the output, or the clip in
    // force within it.
    const rect& visible_area() const { return cut_; }

    void draw_quad(const quad& in_quad) {
        const point* c = in_quad.corners;
        const bool unturned = c[1].y == c[0].y && c[2].y == c[3].y && c[2].x == c[0].x && c[1].x == c[3].x;
        if (!unturned || !continue_batch(in_quad, c[0].x, c[0].y, c[3].x, c[3].y)) draw_quad_generally(in_quad);
    }
    // An unturned picture, the common case: the quad's corners are the pixel
    // rectangle from (l, t) to (r, b), written into it only when needed (r < l
    // or b < t mirrors the picture).
    void draw_unturned(quad& io_quad, double in_l, double in_t, double in_r, double in_b) {
        if (continue_batch(io_quad, in_l, in_t, in_r, in_b)) return;
        io_quad.corners[0] = {in_l, in_t};
        io_quad.corners[1] = {in_r, in_t};
        io_quad.corners[2] = {in_l, in_b};
        io_quad.corners[3] = {in_r, in_b};
        draw_quad_generally(io_quad);
    }
    // Sends the pending batch to the renderer.
    void flush();

    // The quads drawn until the matching end_free_order may be drawn out of
    // order where they do not overlap (spans nest; the outermost decides).
    // The frame's end closes a span left open.
    void begin_free_order();
    void end_free_order();

private:
    struct impl;
    friend struct impl;

    // The inline way for an unturned quad over the pixel rectangle (l, t)–
    // (r, b): true when it continued the batch.
    bool continue_batch(const quad& in_quad, double in_l, double in_t, double in_r, double in_b);
    void draw_quad_generally(const quad& in_quad);

    renderer& renderer_;
    impl* impl_;

    // What the inline way needs to know, kept up to date by the general way.
    texture_source* batch_texture_ = nullptr;  // null: no textured batch open
    rt::smoothing batch_smooth_ = rt::smoothing::bilinear;
    // The clip level the batch was opened or last joined under; a push or
    // pop moves the level, so a quad after one takes the general way.
    std::uint64_t batch_clip_serial_ = 0, clip_serial_ = 0;
    bool batch_has_forced_opaque_ = false;
    bool batch_has_blended_ = false;
    bool filtering_ = false;  // a colour matrix is in force
    float inv_w_ = 0, inv_h_ = 0;  // 1 / the batch texture's size
    rect cut_;                     // the output, or the clip in whole pixels within it
    render_vertex* vertices_ = nullptr;
    std::size_t vertex_count_ = 0, vertex_capacity_ = 0;
};

// std::round of a value that is not negative, without the library call.
inline double round_half_up(double in_v) { return static_cast<double>(static_cast<long long>(in_v + 0.5)); }

inline std::uint8_t vertex_alpha(float in_alpha) {
    const float a = in_alpha < 0 ? 0.f : (in_alpha > 1 ? 1.f : in_alpha);
    return static_cast<std::uint8_t>(a * 255.f + 0.5f);
}

inline bool painter::continue_batch(const quad& in_q, double l, double t, double r, double b) {
    if (in_q.texture != batch_texture_ || !batch_texture_ || in_q.smooth != batch_smooth_ ||
        clip_serial_ != batch_clip_serial_ || filtering_ || !in_q.blend || batch_has_forced_opaque_ ||
        vertex_count_ + 4 > vertex_capacity_)
        return false;
    // Unmirrored and whole on the output (or clip): nothing to cut.
    if (!(l < r && t < b && l >= cut_.x && t >= cut_.y && r <= cut_.x + cut_.width && b <= cut_.y + cut_.height))
        return false;
    // Edges land on whole pixels, so pictures that meet leave no seam.
    double rl = round_half_up(l), rr = round_half_up(r), rt = round_half_up(t), rb = round_half_up(b);
    if (!(rr > rl && rb > rt)) rl = l, rr = r, rt = t, rb = b;
    const bool must_blend = !(in_q.opaque_texels && in_q.alpha >= 1 && in_q.tint_rgb == 0xFFFFFF);
    batch_has_blended_ = batch_has_blended_ || must_blend;

    const rect& uv = in_q.uv_px;
    const float u0 = static_cast<float>(uv.x) * inv_w_, u1 = static_cast<float>(uv.x + uv.width) * inv_w_;
    const float v0 = static_cast<float>(uv.y) * inv_h_, v1 = static_cast<float>(uv.y + uv.height) * inv_h_;
    const std::uint8_t cr = std::uint8_t(in_q.tint_rgb >> 16), cg = std::uint8_t(in_q.tint_rgb >> 8),
                       cb = std::uint8_t(in_q.tint_rgb);
    const std::uint8_t ca = vertex_alpha(in_q.alpha);
    const float x0 = static_cast<float>(rl), x1 = static_cast<float>(rr);
    const float y0 = static_cast<float>(rt), y1 = static_cast<float>(rb);
    render_vertex* out = vertices_ + vertex_count_;
    out[0] = {x0, y0, cr, cg, cb, ca, u0, v0};
    out[1] = {x1, y0, cr, cg, cb, ca, u1, v0};
    out[2] = {x0, y1, cr, cg, cb, ca, u0, v1};
    out[3] = {x1, y1, cr, cg, cb, ca, u1, v1};
    vertex_count_ += 4;
    return true;
}

}  // namespace rt
