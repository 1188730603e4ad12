#include "runtime/render/painter.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "runtime/render/filtered_copy_cache.h"
#include "runtime/render/texture_source.h"

namespace rt {

namespace {
// One push of a colour matrix. Identity matrices change nothing and stay
// out of the chain; the hash names the chain in force for the copy cache.
struct matrix_level {
    bool in_chain = false;
    std::uint64_t chain_hash = 0;
};

bool same_clip(const std::optional<rect>& in_a, const rect* in_b) {
    if (!in_a) return in_b == nullptr;
    return in_b && in_a->x == in_b->x && in_a->y == in_b->y && in_a->width == in_b->width && in_a->height == in_b->height;
}
bool is_axis_aligned(const point* in_c) {
    return in_c[0].y == in_c[1].y && in_c[2].y == in_c[3].y && in_c[0].x == in_c[2].x && in_c[1].x == in_c[3].x;
}

// One axis of a cut: the visible span [in_na, in_nb] of the quad's span
// [in_a, in_b] and the texture span [io_u, io_u + io_w]. A cut edge lands on
// a whole texel: SDL's software renderer copies whole texels only, and
// truncating a fraction there could leave none (a stretched one-texel
// background cut in half drew garbage). At least one texel stays.
void cut_axis(double in_a, double in_b, double in_na, double in_nb, double& io_u, double& io_w) {
    const bool cut0 = in_na != in_a, cut1 = in_nb != in_b;
    if (!cut0 && !cut1) return;
    const double span = in_b - in_a;
    const double e0 = io_u + (in_na - in_a) / span * io_w;
    const double e1 = io_u + (in_nb - in_a) / span * io_w;
    double u0 = cut0 ? std::round(e0) : e0;
    double u1 = cut1 ? std::round(e1) : e1;
    if (u1 - u0 < 1) {
        // Less than a texel is visible: show the texels it touches.
        u0 = std::floor(e0);
        u1 = std::ceil(e1);
    }
    io_u = u0;
    io_w = u1 - u0;
}

// Cuts an axis-aligned quad (and its texture region) to the clip's whole
// pixels, the same ones the renderer's scissor keeps. SDL's software
// renderer loses a stretched picture that crosses a scissor edge (a 1×1
// white stretched into a clipped list's background draws nothing), so such
// quads never reach it uncut. False when nothing is left.
bool cut_to_clip(point* io_c, rect& io_uv, const rect& in_clip) {
    const double cl = std::lround(in_clip.x), cr = std::lround(in_clip.right());
    const double ct = std::lround(in_clip.y), cb = std::lround(in_clip.bottom());
    const double xa = io_c[0].x, xb = io_c[1].x, ya = io_c[0].y, yb = io_c[2].y;
    if (xa == xb || ya == yb) return false;
    const double nxa = std::clamp(xa, cl, cr), nxb = std::clamp(xb, cl, cr);
    const double nya = std::clamp(ya, ct, cb), nyb = std::clamp(yb, ct, cb);
    if (nxa == nxb || nya == nyb) return false;
    if (nxa == xa && nxb == xb && nya == ya && nyb == yb) return true;
    cut_axis(xa, xb, nxa, nxb, io_uv.x, io_uv.width);
    cut_axis(ya, yb, nya, nyb, io_uv.y, io_uv.height);
    io_c[0] = {nxa, nya};
    io_c[1] = {nxb, nya};
    io_c[2] = {nxa, nyb};
    io_c[3] = {nxb, nyb};
    return true;
}
}  // namespace

struct painter::impl {
    draw_state state;
    std::vector<render_vertex> vertices;
    // Every quad uses the same six indices offset by four per quad, so one
    // pattern long enough for the largest batch serves every draw call. Both
    // triangles share the top-left to bottom-right diagonal: SDL's software
    // renderer then recognises an axis-aligned quad and copies it texel-exact.
    std::vector<int> indices;
    std::vector<matrix_level> matrices;
    std::vector<color_matrix> chain;  // the non-identity matrices in force, outermost first
    std::vector<rect> clips;
    filtered_copy_cache filtered;

    void reset() {
        state = {};
        vertices.clear();
        matrices.clear();
        chain.clear();
        clips.clear();
    }
    void grow_indices(std::size_t in_quads) {
        for (std::size_t q = indices.size() / 6; q < in_quads; ++q) {
            const int b = static_cast<int>(q * 4);
            indices.insert(indices.end(), {b, b + 1, b + 3, b, b + 3, b + 2});
        }
    }
};

painter::painter(renderer& in_renderer) : renderer_(in_renderer), impl_(new impl) {}

painter::~painter() { delete impl_; }

void painter::begin_frame(std::uint32_t in_clear_rgb) {
    impl_->reset();
    renderer_.begin_frame(in_clear_rgb);
}

void painter::end_frame() {
    flush();
    renderer_.end_frame();
    impl_->filtered.end_frame();
}

void painter::push_color_matrix(const color_matrix& in_matrix) {
    auto& levels = impl_->matrices;
    matrix_level next;
    next.chain_hash = levels.empty() ? 0 : levels.back().chain_hash;
    if (!in_matrix.is_identity()) {
        next.in_chain = true;
        next.chain_hash = (next.chain_hash ^ in_matrix.hash()) * 1099511628211ull;
        impl_->chain.push_back(in_matrix);
    }
    levels.push_back(next);
}

void painter::pop_color_matrix() {
    auto& levels = impl_->matrices;
    if (levels.empty()) return;
    if (levels.back().in_chain) impl_->chain.pop_back();
    levels.pop_back();
}

void painter::push_clip(const rect& in_clip_px) {
    auto& clips = impl_->clips;
    clips.push_back(clips.empty() ? in_clip_px : clips.back().intersection(in_clip_px));
}

void painter::pop_clip() {
    if (!impl_->clips.empty()) impl_->clips.pop_back();
}

std::optional<rect> painter::current_clip() const {
    if (impl_->clips.empty()) return std::nullopt;
    return impl_->clips.back();
}

void painter::draw_quad(const quad& in_quad) {
    impl& s = *impl_;
    const rect* clip = s.clips.empty() ? nullptr : &s.clips.back();
    if (clip && clip->empty()) return;

    texture_source* texture = in_quad.texture;
    rect uv = in_quad.uv_px;
    std::uint32_t tint = in_quad.tint_rgb;
    if (!s.chain.empty()) {
        if (texture) {
            auto copy = s.filtered.get(*texture, uv, s.chain, s.matrices.back().chain_hash, tint);
            if (!copy.texture) return;
            texture = copy.texture;
            uv = copy.uv_px;
            tint = 0xFFFFFF;
        } else {
            std::uint8_t px[4] = {std::uint8_t(tint >> 16), std::uint8_t(tint >> 8), std::uint8_t(tint), 255};
            for (auto m = s.chain.rbegin(); m != s.chain.rend(); ++m) m->apply(px);
            tint = (std::uint32_t(px[0]) << 16) | (std::uint32_t(px[1]) << 8) | px[2];
        }
    }

    point corners[4] = {in_quad.corners[0], in_quad.corners[1], in_quad.corners[2], in_quad.corners[3]};
    const bool aligned = is_axis_aligned(corners);
    if (clip && aligned && !cut_to_clip(corners, uv, *clip)) return;
    // A mirrored picture goes to SDL left to right and top to bottom with its
    // texture coordinates reversed instead: SDL's software renderer copies
    // that texel-exact, but draws reversed corners a pixel off.
    bool flip_u = false, flip_v = false;
    if (aligned && corners[1].x < corners[0].x) {
        std::swap(corners[0], corners[1]);
        std::swap(corners[2], corners[3]);
        flip_u = true;
    }
    if (aligned && corners[2].y < corners[0].y) {
        std::swap(corners[0], corners[2]);
        std::swap(corners[1], corners[3]);
        flip_v = true;
    }

    if (aligned) {
        // Neighbouring pictures that share an edge at a fractional place
        // (nine-slice cells, rows of tiles) must land on the same whole
        // pixel, or SDL leaves a seam between them.
        const double l = std::round(corners[0].x), r = std::round(corners[1].x);
        const double t = std::round(corners[0].y), b = std::round(corners[2].y);
        if (r > l && b > t) {
            corners[0] = {l, t};
            corners[1] = {r, t};
            corners[2] = {l, b};
            corners[3] = {r, b};
        }
    }

    draw_state& st = s.state;
    if (texture != st.texture || in_quad.blend != st.blend || in_quad.smooth != st.smooth || !same_clip(st.clip, clip)) {
        flush();
        st.texture = texture;
        st.blend = in_quad.blend;
        st.smooth = in_quad.smooth;
        if (clip)
            st.clip = *clip;
        else
            st.clip.reset();
    }

    float iu = 0, iv = 0;
    if (texture && texture->width() > 0 && texture->height() > 0) {
        iu = 1.f / static_cast<float>(texture->width());
        iv = 1.f / static_cast<float>(texture->height());
    }
    float u0 = static_cast<float>(uv.x) * iu, u1 = static_cast<float>(uv.x + uv.width) * iu;
    float v0 = static_cast<float>(uv.y) * iv, v1 = static_cast<float>(uv.y + uv.height) * iv;
    if (flip_u) std::swap(u0, u1);
    if (flip_v) std::swap(v0, v1);
    const std::uint8_t r = std::uint8_t(tint >> 16), g = std::uint8_t(tint >> 8), b = std::uint8_t(tint);
    const std::uint8_t a = static_cast<std::uint8_t>(std::lround(std::clamp(in_quad.alpha, 0.f, 1.f) * 255.f));
    const float us[4] = {u0, u1, u0, u1};
    const float vs[4] = {v0, v0, v1, v1};

    const std::size_t at = s.vertices.size();
    s.vertices.resize(at + 4);
    render_vertex* out = s.vertices.data() + at;
    for (int i = 0; i < 4; ++i)
        out[i] = {static_cast<float>(corners[i].x), static_cast<float>(corners[i].y), r, g, b, a, us[i], vs[i]};
}

void painter::flush() {
    impl& s = *impl_;
    if (s.vertices.empty()) return;
    const std::size_t quads = s.vertices.size() / 4;
    s.grow_indices(quads);
    renderer_.draw(s.state, s.vertices.data(), static_cast<int>(s.vertices.size()), s.indices.data(),
                   static_cast<int>(quads * 6));
    s.vertices.clear();
}

}  // namespace rt
