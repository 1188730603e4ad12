#include "runtime/render/renderer.h"

#include <cmath>

#include "runtime/render/texture_source.h"

namespace rt {

// Renderer ids key the uploaded copies kept in texture sources, so they come
// from the same counter as every other key of those handles.
renderer::renderer() : id_(texture_source::new_handle_key()) {}

std::optional<scissor> scissor_of(const std::optional<rect>& in_clip_px) {
    if (!in_clip_px) return std::nullopt;
    scissor out;
    out.x = static_cast<int>(std::lround(in_clip_px->x));
    out.y = static_cast<int>(std::lround(in_clip_px->y));
    out.w = static_cast<int>(std::lround(in_clip_px->right())) - out.x;
    out.h = static_cast<int>(std::lround(in_clip_px->bottom())) - out.y;
    return out;
}

}  // namespace rt
