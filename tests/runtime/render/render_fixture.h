#pragma once
// Small helpers of the render tests: solid pictures and axis-aligned quads
// over a whole texture source.
#include <cstdint>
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

inline int red(std::uint32_t in_rgba) { return int(in_rgba >> 24); }
inline int green(std::uint32_t in_rgba) { return int((in_rgba >> 16) & 0xFF); }
inline int blue(std::uint32_t in_rgba) { return int((in_rgba >> 8) & 0xFF); }

}  // namespace render_fixture
