#pragma once
// The headless backend. Every frame is traversed, batched and counted
// exactly as a window would draw it, but only recorded: SDL's software
// rasteriser costs a hundred times what the game does, and nobody looks at
// the frames of a test or a headless run. A picture is rasterised only when
// one is asked for (a capture), from the tree as it is then, by a software
// renderer made at the first capture.
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "runtime/render/renderer.h"

namespace rt {

class headless_renderer;

class recording_renderer : public renderer {
public:
    // One draw call as a backend receives it.
    struct batch {
        std::uint64_t texture_id = 0;  // 0: untextured fill
        bool blend = true;
        rt::smoothing smooth = rt::smoothing::bilinear;
        std::optional<scissor> clip;
        int vertex_count = 0;
        int index_count = 0;
        bool operator==(const batch&) const = default;
    };

    recording_renderer(int in_width_px, int in_height_px);
    ~recording_renderer() override;

    int width() const override { return width_px_; }
    int height() const override { return height_px_; }

    void begin_frame(std::uint32_t in_clear_rgb) override;
    void draw(const draw_state& in_state, const render_vertex* in_vertices, int in_vertex_count,
              const int* in_indices, int in_index_count) override;
    void end_frame() override;

    // Throws std::runtime_error when SDL cannot make the software renderer.
    void begin_capture() override;
    bitmap end_capture() override;

    // The draw calls since the last begin_frame, in order.
    const std::vector<batch>& batches() const { return batches_; }

private:
    int width_px_, height_px_;
    std::vector<batch> batches_;
    std::unique_ptr<headless_renderer> raster_;
    bool capturing_ = false;
};

}  // namespace rt
