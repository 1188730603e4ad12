#include "runtime/text/glyph_blit.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>

namespace rt::glyph_blit {

namespace {

struct rgba {
    float r, g, b, a;  // 0..255, straight alpha
};

rgba texel(const bitmap& in_source, int in_x, int in_y) {
    const std::uint8_t* p = in_source.data() + (std::size_t(in_y) * in_source.width() + in_x) * 4;
    return {float(p[0]), float(p[1]), float(p[2]), float(p[3])};
}

void blend_over(bitmap& io_target, int in_x, int in_y, const rgba& in_c) {
    if (in_c.a <= 0) return;
    std::uint8_t* d = io_target.data() + (std::size_t(in_y) * io_target.width() + in_x) * 4;
    float sa = in_c.a / 255.f, da = d[3] / 255.f;
    float out_a = sa + da * (1 - sa);
    if (out_a <= 0) return;
    auto mix = [&](float s, std::uint8_t dv) {
        return static_cast<std::uint8_t>(std::lround((s * sa + dv * da * (1 - sa)) / out_a));
    };
    d[0] = mix(in_c.r, d[0]);
    d[1] = mix(in_c.g, d[1]);
    d[2] = mix(in_c.b, d[2]);
    d[3] = static_cast<std::uint8_t>(std::lround(out_a * 255));
}

// A rectangle edge or a sample position as a whole pixel: held well inside
// int's range (NaN reads 0), since a glyph's rectangles come from a font
// file and a scale; the result is then clipped to the pictures.
int whole_px(double in_value) {
    constexpr double LIMIT = 1 << 30;
    if (std::isnan(in_value)) return 0;
    return static_cast<int>(std::clamp(in_value, -LIMIT, LIMIT));
}

}  // namespace

void draw(bitmap& io_target, const bitmap& in_source, int in_x, int in_y) {
    if (in_source.empty() || io_target.empty()) return;
    int x0 = std::max(0, in_x), y0 = std::max(0, in_y);
    int x1 = std::min(io_target.width(), in_x + in_source.width());
    int y1 = std::min(io_target.height(), in_y + in_source.height());
    for (int y = y0; y < y1; ++y) {
        const std::uint8_t* s = in_source.data() + (std::size_t(y - in_y) * in_source.width() + (x0 - in_x)) * 4;
        std::uint8_t* d = io_target.data() + (std::size_t(y) * io_target.width() + x0) * 4;
        for (int x = x0; x < x1; ++x, s += 4, d += 4) {
            if (0 == s[3]) continue;
            // Over a clear pixel, or opaque, blending gives the texel itself;
            // only where ink meets ink is there anything to mix.
            if (0 == d[3] || 255 == s[3]) std::memcpy(d, s, 4);
            else blend_over(io_target, x, y, texel(in_source, x - in_x, y - in_y));
        }
    }
}

void draw_scaled(bitmap& io_target, const bitmap& in_source, const rect& in_src, const rect& in_dst) {
    if (in_source.empty() || io_target.empty() || in_src.empty() || in_dst.empty()) return;
    int x0 = std::max(0, whole_px(std::floor(in_dst.x))), y0 = std::max(0, whole_px(std::floor(in_dst.y)));
    int x1 = std::min(io_target.width(), whole_px(std::ceil(in_dst.right())));
    int y1 = std::min(io_target.height(), whole_px(std::ceil(in_dst.bottom())));
    double kx = in_src.width / in_dst.width, ky = in_src.height / in_dst.height;
    // Samples stay inside the source rectangle so neighbouring glyphs of a
    // sheet never bleed in.
    int sl = std::max(0, whole_px(in_src.x)), st = std::max(0, whole_px(in_src.y));
    int sr = std::min(in_source.width(), whole_px(std::ceil(in_src.right()))) - 1;
    int sb = std::min(in_source.height(), whole_px(std::ceil(in_src.bottom()))) - 1;
    if (sr < sl || sb < st) return;
    for (int y = y0; y < y1; ++y) {
        double v = in_src.y + (y + 0.5 - in_dst.y) * ky - 0.5;
        if (y + 0.5 < in_dst.y || y + 0.5 > in_dst.bottom()) continue;
        int ty = whole_px(std::floor(v));
        float fy = float(std::clamp(v - ty, 0.0, 1.0));
        int ya = std::clamp(ty, st, sb), yb = std::clamp(ty + 1, st, sb);
        for (int x = x0; x < x1; ++x) {
            if (x + 0.5 < in_dst.x || x + 0.5 > in_dst.right()) continue;
            double u = in_src.x + (x + 0.5 - in_dst.x) * kx - 0.5;
            int tx = whole_px(std::floor(u));
            float fx = float(std::clamp(u - tx, 0.0, 1.0));
            int xa = std::clamp(tx, sl, sr), xb = std::clamp(tx + 1, sl, sr);
            rgba c00 = texel(in_source, xa, ya), c10 = texel(in_source, xb, ya);
            rgba c01 = texel(in_source, xa, yb), c11 = texel(in_source, xb, yb);
            // Weighted by alpha so transparent texels add no dark fringe.
            float w[4] = {(1 - fx) * (1 - fy) * c00.a, fx * (1 - fy) * c10.a, (1 - fx) * fy * c01.a, fx * fy * c11.a};
            float wa = w[0] + w[1] + w[2] + w[3];
            if (wa <= 0) continue;
            rgba c{(w[0] * c00.r + w[1] * c10.r + w[2] * c01.r + w[3] * c11.r) / wa,
                   (w[0] * c00.g + w[1] * c10.g + w[2] * c01.g + w[3] * c11.g) / wa,
                   (w[0] * c00.b + w[1] * c10.b + w[2] * c01.b + w[3] * c11.b) / wa, wa};
            blend_over(io_target, x, y, c);
        }
    }
}

}  // namespace rt::glyph_blit
