/*
 * Draws the painter's batches through an SDL renderer that is handed over by attach and destroyed
 * by detach. Each draw settles the clip first, then finds or uploads the texture, sets its blend
 * and scale state and submits the triangles. Uploaded textures are kept in their texture sources
 * under this renderer's id, while the clip last sent is remembered here to spare repeated calls. A
 * capture redirects the same path into a target texture, which is read back at the end.
 */
#include "runtime/render/sdl_renderer.h"

#include <SDL.h>

#include <cmath>
#include <cstddef>

#include "runtime/render/texture_source.h"

namespace rt {

// The vertices go to SDL as they are, read through strides.
static_assert(offsetof(render_vertex, r) == 2 * sizeof(float));
// The four colour bytes of a vertex are passed to SDL as an SDL_Color, so the sizes must agree.
static_assert(sizeof(SDL_Color) == 4);

sdl_renderer::~sdl_renderer() { detach(); }

void sdl_renderer::attach(SDL_Renderer* in_renderer) { renderer_ = in_renderer; }

void sdl_renderer::detach() {
    if (!renderer_) return;
    // Ended before the renderer is destroyed: texture sources may still hold handles to its
    // textures, and their release callbacks must then leave those freed textures alone.
    alive_.end();
    // SDL frees the renderer's textures (the capture target too) with it.
    SDL_DestroyRenderer(renderer_);
    renderer_ = nullptr;
    capture_target_ = nullptr;
}

int sdl_renderer::width() const {
    int w = 0, h = 0;
    if (renderer_) SDL_GetRendererOutputSize(renderer_, &w, &h);
    return w;
}

int sdl_renderer::height() const {
    int w = 0, h = 0;
    if (renderer_) SDL_GetRendererOutputSize(renderer_, &w, &h);
    return h;
}

void sdl_renderer::begin_frame(std::uint32_t in_clear_rgb) {
    draw_calls_ = 0;
    if (!renderer_) return;
    // Forgetting the remembered clip makes the next line really send "no clip" to SDL, so that the
    // frame does not start under an old scissor.
    applied_clip_ = {};
    apply_clip(std::nullopt);
    // The colour is packed as 0xRRGGBB: 0xFF8000 clears to 255, 128, 0.
    SDL_SetRenderDrawColor(renderer_, (in_clear_rgb >> 16) & 0xFF, (in_clear_rgb >> 8) & 0xFF, in_clear_rgb & 0xFF, 255);
    SDL_RenderClear(renderer_);
}

void sdl_renderer::draw(const draw_state& in_state, const render_vertex* in_vertices, int in_vertex_count,
                        const int* in_indices, int in_index_count) {
    if (!renderer_ || in_vertex_count <= 0 || in_index_count <= 0) return;
    if (!apply_clip(in_state.clip)) return;  // clipped away whole
    SDL_Texture* texture = nullptr;
    if (in_state.texture) {
        texture = texture_for(*in_state.texture);
        if (!texture) return;  // no pixels, or the upload failed: nothing to draw
    }
    const SDL_BlendMode mode = in_state.blend ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE;
    if (texture) {
        SDL_SetTextureBlendMode(texture, mode);
        const SDL_ScaleMode scale = in_state.smooth == smoothing::none ? SDL_ScaleModeNearest : SDL_ScaleModeLinear;
        SDL_ScaleMode current = SDL_ScaleModeNearest;
        SDL_GetTextureScaleMode(texture, &current);
        if (current != scale) {
            // Some backends change the texture at once, under draws still queued.
            SDL_RenderFlush(renderer_);
            SDL_SetTextureScaleMode(texture, scale);
        }
    } else {
        // Without a texture SDL takes the blend mode from the renderer's draw state, not from a
        // texture.
        SDL_SetRenderDrawBlendMode(renderer_, mode);
    }
    constexpr int STRIDE = sizeof(render_vertex);
    // Position, colour and texture coordinates are read from the one vertex array: each pointer
    // starts at its member in the first vertex and steps by a whole vertex.
    SDL_RenderGeometryRaw(renderer_, texture, &in_vertices->x, STRIDE, reinterpret_cast<const SDL_Color*>(&in_vertices->r),
                          STRIDE, &in_vertices->u, STRIDE, in_vertex_count, in_indices, in_index_count, sizeof(int));
    ++draw_calls_;
}

void sdl_renderer::end_frame() {
    if (!renderer_) return;
    // A captured frame is never presented; flushing carries out its queued draws.
    if (capturing_)
        SDL_RenderFlush(renderer_);
    else
        present();
}

void sdl_renderer::begin_capture() {
    if (!renderer_ || capturing_) return;
    const int w = width(), h = height();
    int tw = 0, th = 0;
    // The target is kept between captures and made anew only when the output size has changed or
    // the query fails. The size is taken before the target is set, as SDL reports the target's
    // size afterwards.
    if (capture_target_ && (SDL_QueryTexture(capture_target_, nullptr, nullptr, &tw, &th) != 0 || tw != w || th != h)) {
        SDL_DestroyTexture(capture_target_);
        capture_target_ = nullptr;
    }
    if (!capture_target_)
        capture_target_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET, w, h);
    // Without a target the capture is drawn on the output and read back
    // before it is ever shown; the next frame draws over it.
    if (capture_target_ && SDL_SetRenderTarget(renderer_, capture_target_) != 0) {
        SDL_DestroyTexture(capture_target_);
        capture_target_ = nullptr;
    }
    capturing_ = true;
    // Changing the render target changes the clip SDL has in force, so the next draw must send its
    // own again.
    applied_clip_ = {};
}

bitmap sdl_renderer::end_capture() {
    if (!renderer_ || !capturing_) return {};
    capturing_ = false;
    // The target is still set here, so the size and the pixels read are the target's; switching
    // back to the output has to wait until after the read.
    bitmap out(width(), height());
    if (!out.empty() &&
        SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA32, out.data(), out.width() * 4) != 0)
        out = {};
    if (capture_target_) SDL_SetRenderTarget(renderer_, nullptr);
    applied_clip_ = {};
    return out;
}

SDL_Texture* sdl_renderer::texture_for(texture_source& in_source) {
    // An upload serves only while its version equals the source's; after an edit the pixels are
    // uploaded again.
    if (auto* h = in_source.handle_for(id()); h && h->handle && h->version == in_source.version())
        return static_cast<SDL_Texture*>(h->handle);
    const bitmap& pixels = in_source.pixels();
    if (pixels.empty()) return nullptr;
    SDL_Texture* texture =
        SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, pixels.width(), pixels.height());
    if (!texture) return nullptr;
    if (SDL_UpdateTexture(texture, nullptr, pixels.data(), pixels.width() * 4) != 0) {
        SDL_DestroyTexture(texture);
        return nullptr;
    }
    texture_source::backend_handle handle;
    handle.handle = texture;
    handle.version = in_source.version();
    // The callback may run after this renderer is gone, so it holds a watch on alive_ and not a
    // pointer to the renderer.
    handle.release = [alive = alive_.watch()](void* in_texture) {
        if (alive) SDL_DestroyTexture(static_cast<SDL_Texture*>(in_texture));
    };
    in_source.set_handle(id(), std::move(handle));
    return texture;
}

bool sdl_renderer::apply_clip(const std::optional<rect>& in_clip) {
    const std::optional<scissor> next = scissor_of(in_clip);
    // False tells draw to skip the batch. The remembered clip stays as it was, since nothing was
    // sent to SDL.
    if (next && next->empty()) return false;
    // Scissors are compared after rounding, so clips starting at 10.1 and 10.3 with the same
    // rounded other edges cost no second call.
    if (applied_clip_.known && applied_clip_.scissor == next) return true;
    applied_clip_ = {true, next};
    if (!next) {
        SDL_RenderSetClipRect(renderer_, nullptr);
        return true;
    }
    SDL_Rect r{next->x, next->y, next->w, next->h};
    SDL_RenderSetClipRect(renderer_, &r);
    return true;
}

}  // namespace rt
