/*
 * Sets up an SDL software renderer over a memory surface and copies the finished pixels out as a
 * bitmap. The constructor attaches the renderer to the base class, and both present and pixels
 * flush queued drawing into the surface.
 */
#include "runtime/render/headless_renderer.h"

#include <SDL.h>

#include <cstring>
#include <stdexcept>
#include <string>

namespace rt {

headless_renderer::headless_renderer(int in_width_px, int in_height_px) {
    surface_ = SDL_CreateRGBSurfaceWithFormat(0, in_width_px, in_height_px, 32, SDL_PIXELFORMAT_RGBA32);
    if (!surface_) throw std::runtime_error(std::string("headless renderer: no surface: ") + SDL_GetError());
    SDL_Renderer* r = SDL_CreateSoftwareRenderer(surface_);
    if (!r) {
        // The destructor does not run when a constructor throws, so the surface is freed here.
        SDL_FreeSurface(surface_);
        throw std::runtime_error(std::string("headless renderer: no software renderer: ") + SDL_GetError());
    }
    attach(r);
}

headless_renderer::~headless_renderer() {
    detach();  // the renderer draws into the surface, so it goes first
    SDL_FreeSurface(surface_);
}

void headless_renderer::present() {
    // There is nothing to show; drawing queued in SDL lands in the surface.
    SDL_RenderFlush(sdl());
}

bitmap headless_renderer::pixels() const {
    // Without the flush, drawing still queued in SDL would be missing from the copy.
    if (sdl()) SDL_RenderFlush(sdl());
    bitmap out(surface_->w, surface_->h);
    if (out.empty()) return out;
    SDL_LockSurface(surface_);
    // Copied by row, as the surface's pitch may exceed the bitmap's row size.
    for (int y = 0; y < surface_->h; ++y)
        std::memcpy(out.data() + static_cast<std::size_t>(y) * surface_->w * 4,
                    static_cast<const std::uint8_t*>(surface_->pixels) + static_cast<std::size_t>(y) * surface_->pitch,
                    static_cast<std::size_t>(surface_->w) * 4);
    SDL_UnlockSurface(surface_);
    return out;
}

}  // namespace rt
