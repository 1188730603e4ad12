#pragma once
// Small helpers of the render tests: solid pictures, pictures framed on a
// sheet, and axis-aligned quads over them.
#include <cstdint>
#include <cstring>
#include <memory>

#include "runtime/render/painter.h"
#include "runtime/render/texture_source.h"

namespace render_fixture {

inline std::unique_ptr<rt::texture_source> solid(int in_w, int in_h, std::uint32_t in_rgba) {
    return std::make_unique<rt::texture_source>(rt::bitmap(in_w, in_h, in_rgba));
}

// A quad drawing the whole of in_texture at (x, y) with size w × h.
inline rt::quad box(rt::texture_source* in_texture, double in_x, double in_y, double in_w, double in_h) {
    rt::quad q;
    q.texture = in_texture;
    q.corners[0] = {in_x, in_y};
    q.corners[1] = {in_x + in_w, in_y};
    q.corners[2] = {in_x, in_y + in_h};
    q.corners[3] = {in_x + in_w, in_y + in_h};
    if (in_texture) q.uv_px = {0, 0, double(in_texture->width()), double(in_texture->height())};
    q.smooth = rt::smoothing::none;
    return q;
}

// A picture of one colour as it sits on a sheet, framed by transparent
// texels: it is drawn as a texture, where a picture that is one colour
// through and through is drawn as a fill.
struct on_sheet {
    std::unique_ptr<rt::texture_source> source;
    rt::rect region;
};

inline on_sheet framed(int in_w, int in_h, std::uint32_t in_rgba) {
    rt::bitmap pixels(in_w + 2, in_h + 2, 0);
    for (int y = 0; y < in_h; ++y)
        for (int x = 0; x < in_w; ++x) pixels.set_pixel(x + 1, y + 1, in_rgba);
    return {std::make_unique<rt::texture_source>(pixels), {1, 1, double(in_w), double(in_h)}};
}

// A quad drawing the framed picture (not its frame) at (x, y) with size w × h.
inline rt::quad box(const on_sheet& in_picture, double in_x, double in_y, double in_w, double in_h) {
    rt::quad q = box(in_picture.source.get(), in_x, in_y, in_w, in_h);
    q.uv_px = in_picture.region;
    return q;
}

inline bool same_pixels(const rt::bitmap& in_a, const rt::bitmap& in_b) {
    return in_a.byte_size() == in_b.byte_size() && std::memcmp(in_a.data(), in_b.data(), in_a.byte_size()) == 0;
}

inline int red(std::uint32_t in_rgba) { return int(in_rgba >> 24); }
inline int green(std::uint32_t in_rgba) { return int((in_rgba >> 16) & 0xFF); }
inline int blue(std::uint32_t in_rgba) { return int((in_rgba >> 8) & 0xFF); }

}  // namespace render_fixture
