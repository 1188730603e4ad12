#pragma once
// Collects the quads of one frame in draw order and hands consecutive quads
// that share a texture and state to the renderer as one draw call. It never
// reorders. Colour matrices (filters) are applied by drawing from a cached
// filtered copy of the picture's region.
#include <cstdint>
#include <optional>
#include <vector>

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
    bool blend = true;
    rt::smoothing smooth = rt::smoothing::bilinear;
};

class painter {
public:
    explicit painter(renderer& in_renderer);
    ~painter();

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

    void draw_quad(const quad& in_quad);
    // Sends the pending batch to the renderer.
    void flush();

private:
    struct impl;
    renderer& renderer_;
    impl* impl_;
};

}  // namespace rt
