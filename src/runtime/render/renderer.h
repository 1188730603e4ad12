#pragma once
// What the painter hands to a backend: triangles of one texture with one
// blend and smoothing state, under an optional scissor. Two backends share
// SDL's renderer: a window (sdl_window_renderer) and a software surface
// (headless_renderer); headless runs record frames (recording_renderer)
// and rasterise only the pictures asked for.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "runtime/render/bitmap.h"
#include "runtime/render/geometry.h"

namespace rt {

class texture_source;

struct render_vertex {
    float x, y;                  // pixels
    std::uint8_t r, g, b, a;     // vertex colour, multiplied with the texel
    float u, v;                  // 0..1 over the texture source
};

enum class smoothing { none, bilinear };

// A clip as the backends apply it: the pixel edges nearest to the clip's
// edges, so clips that meet neither overlap nor leave a gap.
struct scissor {
    int x = 0, y = 0, w = 0, h = 0;
    // Nothing shows through an empty scissor (SDL may read one as no clip at all).
    bool empty() const { return w <= 0 || h <= 0; }
    bool operator==(const scissor&) const = default;
};
std::optional<scissor> scissor_of(const std::optional<rect>& in_clip_px);

struct draw_state {
    texture_source* texture = nullptr;
    bool blend = true;                 // false: opaque drawing, blending off
    rt::smoothing smooth = rt::smoothing::bilinear;
    std::optional<rect> clip;          // pixels
    bool operator==(const draw_state& in_o) const {
        bool same_clip = clip.has_value() == in_o.clip.has_value() &&
                         (!clip || (clip->x == in_o.clip->x && clip->y == in_o.clip->y &&
                                    clip->width == in_o.clip->width && clip->height == in_o.clip->height));
        return texture == in_o.texture && blend == in_o.blend && smooth == in_o.smooth && same_clip;
    }
};

class renderer {
public:
    virtual ~renderer() = default;

    // Output size in pixels.
    virtual int width() const = 0;
    virtual int height() const = 0;

    virtual void begin_frame(std::uint32_t in_clear_rgb) = 0;
    // One draw call: indexed triangles of one texture in one state.
    virtual void draw(const draw_state& in_state, const render_vertex* in_vertices, int in_vertex_count,
                      const int* in_indices, int in_index_count) = 0;
    virtual void end_frame() = 0;

    // Redirects drawing into an off-screen picture of the output's size
    // (screenshots of the tree as it is now); end_capture returns it.
    virtual void begin_capture() = 0;
    virtual bitmap end_capture() = 0;

    // Draw calls since the last begin_frame.
    int draw_calls() const { return draw_calls_; }
    std::uint64_t id() const { return id_; }

protected:
    renderer();
    int draw_calls_ = 0;

private:
    std::uint64_t id_;
};

}  // namespace rt
