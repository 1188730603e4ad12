/*
 * Notes down each draw that could show something and, while a capture runs, passes the same calls
 * on to a software rasteriser. begin_capture has to come before the begin_frame of the frame to be
 * pictured, because the rasteriser receives only what is called while capturing_ is set;
 * end_capture then takes the picture from it.
 */
#include "runtime/render/recording_renderer.h"

#include "runtime/render/headless_renderer.h"
#include "runtime/render/texture_source.h"

namespace rt {

recording_renderer::recording_renderer(int in_width_px, int in_height_px)
    : width_px_(in_width_px), height_px_(in_height_px) {}

// Defined here, where headless_renderer is complete, as the unique_ptr needs to delete it.
recording_renderer::~recording_renderer() = default;

void recording_renderer::begin_frame(std::uint32_t in_clear_rgb) {
    draw_calls_ = 0;
    batches_.clear();
    if (capturing_) raster_->begin_frame(in_clear_rgb);
}

void recording_renderer::draw(const draw_state& in_state, const render_vertex* in_vertices, int in_vertex_count,
                              const int* in_indices, int in_index_count) {
    // The same draws are skipped as a window skips them: nothing to draw, a
    // clip that leaves no pixel, a texture without pixels.
    if (in_vertex_count <= 0 || in_index_count <= 0) return;
    // A clip from 10.1 to 10.4 has both edges rounded to 10, so its width is 0 and the draw is
    // left out.
    const std::optional<scissor> clip = scissor_of(in_state.clip);
    if (clip && clip->empty()) return;
    if (in_state.texture && in_state.texture->pixels().empty()) return;
    if (capturing_) raster_->draw(in_state, in_vertices, in_vertex_count, in_indices, in_index_count);
    batches_.push_back({in_state.texture ? in_state.texture->id() : 0, in_state.blend, in_state.smooth, clip,
                        in_vertex_count, in_index_count});
    ++draw_calls_;
}

void recording_renderer::end_frame() {
    if (capturing_) raster_->end_frame();
}

void recording_renderer::begin_capture() {
    if (capturing_) return;
    if (!raster_) raster_ = std::make_unique<headless_renderer>(width_px_, height_px_);
    raster_->begin_capture();
    // Set last, so a throw while the rasteriser is made or started leaves plain recording in
    // force.
    capturing_ = true;
}

bitmap recording_renderer::end_capture() {
    if (!capturing_) return {};
    capturing_ = false;
    return raster_->end_capture();
}

}  // namespace rt
