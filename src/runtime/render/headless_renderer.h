#pragma once
// A renderer with no window and no video driver: SDL's software renderer
// drawing into an RGBA surface of a fixed size. Tests, tools and --headless
// runs draw with it and read the finished frame back.
#include "runtime/render/sdl_renderer.h"

struct SDL_Surface;

namespace rt {

class headless_renderer : public sdl_renderer {
public:
    // Throws std::runtime_error when SDL cannot make the surface or renderer.
    headless_renderer(int in_width_px, int in_height_px);
    ~headless_renderer() override;

    // The last frame drawn (captures draw elsewhere).
    bitmap pixels() const;

protected:
    void present() override;

private:
    SDL_Surface* surface_ = nullptr;
};

}  // namespace rt
