#include "runtime/render/painter.h"

#include <algorithm>
#include <cmath>
#include <memory>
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

// A clip in pixels with its edges on the pixels the scissor keeps.
rect whole_pixels(const rect& in_r) {
    const double l = std::lround(in_r.x), t = std::lround(in_r.y);
    return {l, t, std::lround(in_r.right()) - l, std::lround(in_r.bottom()) - t};
}

std::uint8_t channel_product(std::uint32_t in_a, std::uint32_t in_b) {
    return static_cast<std::uint8_t>((in_a * in_b + 127) / 255);
}
}  // namespace

struct painter::impl {
    explicit impl(painter& in_owner) : owner(in_owner) {}
    painter& owner;
    draw_state state;
    // The output in pixels; cuts[i] is clips[i] in whole pixels within it.
    rect output;
    std::vector<rect> cuts;
    // The batch's vertices; grown by hand, as resizing a vector would first
    // clear the four vertices every quad then writes.
    std::unique_ptr<render_vertex[]> vertex_store;
    // Every quad uses the same six indices offset by four per quad, so one
    // pattern long enough for the largest batch serves every draw call. Both
    // triangles share the top-left to bottom-right diagonal: SDL's software
    // renderer then recognises an axis-aligned quad and copies it texel-exact.
    std::vector<int> indices;
    std::vector<matrix_level> matrices;
    std::vector<color_matrix> chain;  // the non-identity matrices in force, outermost first
    std::vector<rect> clips;
    filtered_copy_cache filtered;

    // Quads held in a free-order span (defined below, after the quad they hold).
    struct held_quad;
    struct held_run;
    int free_depth = 0;
    std::vector<held_quad> held;
    // release_held's working lists, kept from frame to frame so that a
    // frame in free order allocates nothing.
    std::vector<held_quad> releasing;
    std::vector<held_run> runs;
    std::vector<std::size_t> next_in_run;

    void reset(const rect& in_output) {
        state = {};
        owner.batch_texture_ = nullptr;
        owner.batch_has_forced_opaque_ = owner.batch_has_blended_ = false;
        owner.vertex_count_ = 0;
        owner.filtering_ = false;
        ++owner.clip_serial_;
        matrices.clear();
        chain.clear();
        clips.clear();
        cuts.clear();
        free_depth = 0;
        held.clear();
        output = in_output;
        owner.cut_ = output;
    }
    void clips_changed() {
        ++owner.clip_serial_;
        owner.cut_ = cuts.empty() ? output : cuts.back();
    }

    render_vertex* four_more_vertices() {
        if (owner.vertex_count_ + 4 > owner.vertex_capacity_) {
            const std::size_t grown = std::max<std::size_t>(owner.vertex_capacity_ * 2, 1024);
            auto bigger = std::make_unique<render_vertex[]>(grown);
            std::copy(vertex_store.get(), vertex_store.get() + owner.vertex_count_, bigger.get());
            vertex_store = std::move(bigger);
            owner.vertices_ = vertex_store.get();
            owner.vertex_capacity_ = grown;
        }
        render_vertex* out = owner.vertices_ + owner.vertex_count_;
        owner.vertex_count_ += 4;
        return out;
    }

    // A quad ready for the renderer: cut, rounded, texture and colour final.
    struct ready_quad {
        texture_source* texture;
        double x[4], y[4];
        double u0, v0, u1, v1;  // texture pixels at corners 0 and 3
        std::uint32_t tint;
        float alpha;
        bool forced_opaque;
        bool opaque_texels;
        rt::smoothing smooth;
        const rect* clip;
    };

    // A quad held in a free-order span, with what it needs to be drawn later.
    struct held_quad {
        ready_quad quad;
        bool must_blend;
        std::optional<rect> clip;
        // The pixels the quad may touch, a pixel wider on every side than its
        // corners: quads whose boxes are apart share no pixel.
        double l, t, r, b;

        bool same_batch_as(const held_quad& in_o) const {
            return quad.texture == in_o.quad.texture && quad.smooth == in_o.quad.smooth &&
                   quad.forced_opaque == in_o.quad.forced_opaque && same_clip(clip, in_o.clip ? &*in_o.clip : nullptr);
        }
        bool overlaps(double in_l, double in_t, double in_r, double in_b) const {
            return l < in_r && in_l < r && t < in_b && in_t < b;
        }
    };

    // A run of held quads of one texture and state that draw together, in
    // the order they were held: a list through next_in_run.
    struct held_run {
        static constexpr std::size_t END = static_cast<std::size_t>(-1);
        std::size_t first, last;
        double l, t, r, b;  // the members' boxes together

        bool overlaps(const std::vector<held_quad>& in_quads, const std::vector<std::size_t>& in_next,
                      const held_quad& in_q) const {
            if (!(l < in_q.r && in_q.l < r && t < in_q.b && in_q.t < b)) return false;
            for (std::size_t m = first; m != END; m = in_next[m])
                if (in_quads[m].overlaps(in_q.l, in_q.t, in_q.r, in_q.b)) return true;
            return false;
        }
    };

    void append(const ready_quad& in_q) {
        // Blending may stay off for a picture without transparency drawn as
        // it is; anything faded, tinted or filtered blends.
        const bool may_skip_blend =
            in_q.opaque_texels && in_q.alpha >= 1 && in_q.tint == 0xFFFFFF && chain.empty();
        const bool must_blend = !in_q.forced_opaque && !may_skip_blend;
        if (0 == free_depth) {
            put(in_q, must_blend);
            return;
        }
        if (chain.empty()) {
            hold(in_q, must_blend);
            return;
        }
        // A filtered copy lives only while its source keeps its pixels, which
        // a label drawn later in the frame may replace: a filtered quad is
        // drawn at once, after everything held, and nothing moves past it.
        release_held();
        put(in_q, must_blend);
        owner.batch_texture_ = nullptr;
    }

    void hold(const ready_quad& in_q, bool in_must_blend);
    void release_held();

    void put(const ready_quad& in_q, bool must_blend) {
        const bool same_target = owner.vertex_count_ > 0 && in_q.texture == state.texture &&
                                 in_q.smooth == state.smooth && same_clip(state.clip, in_q.clip);
        // Blending on is right for every quad but one asked to draw opaque, so
        // a batch turns it on as soon as one of its quads needs it.
        bool& has_forced = owner.batch_has_forced_opaque_;
        bool& has_blended = owner.batch_has_blended_;
        const bool joins = same_target && (in_q.forced_opaque ? !has_blended : (!must_blend || !has_forced));
        if (!joins) {
            flush();
            state.texture = in_q.texture;
            state.smooth = in_q.smooth;
            if (in_q.clip)
                state.clip = *in_q.clip;
            else
                state.clip.reset();
            has_forced = has_blended = false;
            owner.inv_w_ = owner.inv_h_ = 0;
            if (in_q.texture && in_q.texture->width() > 0 && in_q.texture->height() > 0) {
                owner.inv_w_ = 1.f / static_cast<float>(in_q.texture->width());
                owner.inv_h_ = 1.f / static_cast<float>(in_q.texture->height());
            }
        }
        has_forced = has_forced || in_q.forced_opaque;
        has_blended = has_blended || must_blend;
        // The quads that follow may continue this batch the inline way.
        owner.batch_texture_ = in_q.texture;
        owner.batch_smooth_ = in_q.smooth;
        owner.batch_clip_serial_ = owner.clip_serial_;

        const float u0 = static_cast<float>(in_q.u0) * owner.inv_w_, u1 = static_cast<float>(in_q.u1) * owner.inv_w_;
        const float v0 = static_cast<float>(in_q.v0) * owner.inv_h_, v1 = static_cast<float>(in_q.v1) * owner.inv_h_;
        const std::uint8_t r = std::uint8_t(in_q.tint >> 16), g = std::uint8_t(in_q.tint >> 8), b = std::uint8_t(in_q.tint);
        const std::uint8_t a = vertex_alpha(in_q.alpha);
        render_vertex* out = four_more_vertices();
        out[0] = {static_cast<float>(in_q.x[0]), static_cast<float>(in_q.y[0]), r, g, b, a, u0, v0};
        out[1] = {static_cast<float>(in_q.x[1]), static_cast<float>(in_q.y[1]), r, g, b, a, u1, v0};
        out[2] = {static_cast<float>(in_q.x[2]), static_cast<float>(in_q.y[2]), r, g, b, a, u0, v1};
        out[3] = {static_cast<float>(in_q.x[3]), static_cast<float>(in_q.y[3]), r, g, b, a, u1, v1};
    }

    void flush() {
        if (owner.vertex_count_ == 0) return;
        state.blend = owner.batch_has_blended_;
        const std::size_t quads = owner.vertex_count_ / 4;
        grow_indices(quads);
        owner.renderer_.draw(state, owner.vertices_, static_cast<int>(owner.vertex_count_), indices.data(),
                             static_cast<int>(quads * 6));
        owner.vertex_count_ = 0;
    }

    void grow_indices(std::size_t in_quads) {
        for (std::size_t q = indices.size() / 6; q < in_quads; ++q) {
            const int b = static_cast<int>(q * 4);
            indices.insert(indices.end(), {b, b + 1, b + 3, b, b + 3, b + 2});
        }
    }
};

void painter::impl::hold(const ready_quad& in_q, bool in_must_blend) {
    held_quad& h = held.emplace_back(
        held_quad{in_q, in_must_blend, in_q.clip ? std::optional<rect>(*in_q.clip) : std::nullopt, 0, 0, 0, 0});
    h.quad.clip = nullptr;
    h.l = *std::min_element(in_q.x, in_q.x + 4);
    h.r = *std::max_element(in_q.x, in_q.x + 4);
    h.t = *std::min_element(in_q.y, in_q.y + 4);
    h.b = *std::max_element(in_q.y, in_q.y + 4);
    h.l = std::floor(h.l) - 1, h.t = std::floor(h.t) - 1, h.r = std::ceil(h.r) + 1, h.b = std::ceil(h.b) + 1;
}


// Each held quad joins the latest run of its texture and state that no run
// after it overlaps, or starts a run of its own; the runs then draw in
// order. A quad only ever moves before quads it shares no pixel with, and
// quads that overlap keep their order, so the picture is the same.
void painter::impl::release_held() {
    // Far enough back for a screen's few textures; a quad that would have to
    // look further starts a run.
    constexpr std::size_t LOOKBACK = 48;
    releasing.swap(held);
    held.clear();
    runs.clear();
    next_in_run.assign(releasing.size(), held_run::END);
    for (std::size_t i = 0; i < releasing.size(); ++i) {
        const held_quad& q = releasing[i];
        held_run* joined = nullptr;
        for (std::size_t back = 0; back < runs.size() && back < LOOKBACK; ++back) {
            held_run& candidate = runs[runs.size() - 1 - back];
            if (releasing[candidate.first].same_batch_as(q)) {
                joined = &candidate;
                break;
            }
            if (candidate.overlaps(releasing, next_in_run, q)) break;
        }
        if (!joined) {
            runs.push_back(held_run{i, i, q.l, q.t, q.r, q.b});
            continue;
        }
        next_in_run[joined->last] = i;
        joined->last = i;
        joined->l = std::min(joined->l, q.l), joined->t = std::min(joined->t, q.t);
        joined->r = std::max(joined->r, q.r), joined->b = std::max(joined->b, q.b);
    }
    for (const held_run& each : runs) {
        for (std::size_t m = each.first; m != held_run::END; m = next_in_run[m]) {
            held_quad& q = releasing[m];
            q.quad.clip = q.clip ? &*q.clip : nullptr;
            put(q.quad, q.must_blend);
        }
    }
    releasing.clear();
}

painter::painter(renderer& in_renderer) : renderer_(in_renderer), impl_(new impl(*this)) {}

painter::~painter() { delete impl_; }

void painter::begin_frame(std::uint32_t in_clear_rgb) {
    impl_->reset({0, 0, double(renderer_.width()), double(renderer_.height())});
    renderer_.begin_frame(in_clear_rgb);
}

void painter::end_frame() {
    if (impl_->free_depth > 0) {
        impl_->free_depth = 0;
        impl_->release_held();
    }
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
    filtering_ = !impl_->chain.empty();
}

void painter::pop_color_matrix() {
    auto& levels = impl_->matrices;
    if (levels.empty()) return;
    if (levels.back().in_chain) impl_->chain.pop_back();
    levels.pop_back();
    filtering_ = !impl_->chain.empty();
}

void painter::push_clip(const rect& in_clip_px) {
    auto& clips = impl_->clips;
    clips.push_back(clips.empty() ? in_clip_px : clips.back().intersection(in_clip_px));
    impl_->cuts.push_back(whole_pixels(clips.back()).intersection(impl_->output));
    impl_->clips_changed();
}

void painter::pop_clip() {
    if (impl_->clips.empty()) return;
    impl_->clips.pop_back();
    impl_->cuts.pop_back();
    impl_->clips_changed();
}

std::optional<rect> painter::current_clip() const {
    if (impl_->clips.empty()) return std::nullopt;
    return impl_->clips.back();
}

void painter::draw_quad_generally(const quad& in_quad) {
    impl& s = *impl_;
    const rect& cut = cut_;
    if (cut.empty()) return;

    impl::ready_quad q;
    q.texture = in_quad.texture;
    q.tint = in_quad.tint_rgb;
    q.alpha = in_quad.alpha;
    q.forced_opaque = !in_quad.blend;
    q.opaque_texels = in_quad.opaque_texels;
    q.smooth = in_quad.smooth;
    q.clip = s.clips.empty() ? nullptr : &s.clips.back();
    rect uv{in_quad.uv_px.x, in_quad.uv_px.y, in_quad.uv_px.width, in_quad.uv_px.height};

    // An untextured quad is a fill of its tint; a picture of one colour needs
    // no texture either: it is a fill of that colour times the tint (unless
    // it is asked to replace what lies below, translucent texels and all, or
    // a filter changes its texels).
    if (q.texture && in_quad.blend && s.chain.empty()) {
        if (auto solid = q.texture->solid_rgba()) {
            const std::uint32_t c = *solid;
            q.tint = (std::uint32_t(channel_product(q.tint >> 16 & 0xFF, c >> 24)) << 16) |
                     (std::uint32_t(channel_product(q.tint >> 8 & 0xFF, c >> 16 & 0xFF)) << 8) |
                     channel_product(q.tint & 0xFF, c >> 8 & 0xFF);
            q.texture = nullptr;
            const std::uint8_t texel_alpha = c & 0xFF;
            if (texel_alpha != 255) q.alpha *= static_cast<float>(texel_alpha) / 255.f;
            q.opaque_texels = texel_alpha == 255;
        }
    } else if (!q.texture) {
        q.opaque_texels = true;
    }
    if (!s.chain.empty()) {
        if (q.texture) {
            auto copy = s.filtered.get(*q.texture, uv, s.chain, s.matrices.back().chain_hash, q.tint);
            if (!copy.texture) return;
            q.texture = copy.texture;
            uv = copy.uv_px;
            q.tint = 0xFFFFFF;
        } else {
            std::uint8_t px[4] = {std::uint8_t(q.tint >> 16), std::uint8_t(q.tint >> 8), std::uint8_t(q.tint), 255};
            for (auto m = s.chain.rbegin(); m != s.chain.rend(); ++m) m->apply(px);
            q.tint = (std::uint32_t(px[0]) << 16) | (std::uint32_t(px[1]) << 8) | px[2];
        }
    }

    const point* c = in_quad.corners;
    const double x0 = c[0].x, y0 = c[0].y, x1 = c[1].x, y1 = c[1].y;
    const double x2 = c[2].x, y2 = c[2].y, x3 = c[3].x, y3 = c[3].y;
    if (!(y0 == y1 && y2 == y3 && x0 == x2 && x1 == x3)) {
        // Turned or skewed: drawn as it is, the scissor cuts it.
        q.x[0] = x0, q.x[1] = x1, q.x[2] = x2, q.x[3] = x3;
        q.y[0] = y0, q.y[1] = y1, q.y[2] = y2, q.y[3] = y3;
        q.u0 = uv.x, q.v0 = uv.y, q.u1 = uv.x + uv.width, q.v1 = uv.y + uv.height;
        s.append(q);
        return;
    }

    // Axis-aligned: cut to the output or the clip, each edge in its own
    // direction (a mirrored picture runs from right to left).
    if (x0 == x1 || y0 == y2) return;
    double l = std::clamp(x0, cut.x, cut.right()), r = std::clamp(x1, cut.x, cut.right());
    double t = std::clamp(y0, cut.y, cut.bottom()), b = std::clamp(y2, cut.y, cut.bottom());
    if (l == r || t == b) return;
    if (l != x0 || r != x1) cut_axis(x0, x1, l, r, uv.x, uv.width);
    if (t != y0 || b != y2) cut_axis(y0, y2, t, b, uv.y, uv.height);
    q.u0 = uv.x, q.v0 = uv.y, q.u1 = uv.x + uv.width, q.v1 = uv.y + uv.height;
    // A mirrored picture goes to SDL left to right and top to bottom with its
    // texture coordinates reversed instead: SDL's software renderer copies
    // that texel-exact, but draws reversed corners a pixel off.
    if (r < l) {
        std::swap(l, r);
        std::swap(q.u0, q.u1);
    }
    if (b < t) {
        std::swap(t, b);
        std::swap(q.v0, q.v1);
    }
    // Neighbouring pictures that share an edge at a fractional place
    // (nine-slice cells, rows of tiles) must land on the same whole pixel, or
    // SDL leaves a seam between them. (Cut to the output, no edge is negative.)
    const double rl = round_half_up(l), rr = round_half_up(r), rt = round_half_up(t), rb = round_half_up(b);
    if (rr > rl && rb > rt) l = rl, r = rr, t = rt, b = rb;
    q.x[0] = l, q.x[1] = r, q.x[2] = l, q.x[3] = r;
    q.y[0] = t, q.y[1] = t, q.y[2] = b, q.y[3] = b;
    s.append(q);
}

void painter::flush() { impl_->flush(); }

void painter::begin_free_order() {
    // The quads that follow take the general way, which holds them.
    if (0 == impl_->free_depth++) batch_texture_ = nullptr;
}

void painter::end_free_order() {
    if (impl_->free_depth <= 0) return;
    if (0 == --impl_->free_depth) impl_->release_held();
}

}  // namespace rt
