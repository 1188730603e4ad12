#pragma once
// A renderer with no window and no video driver: SDL's software renderer
// drawing into an RGBA surface of a fixed size. Tools and tests of drawing
// use it directly and read the finished frame back; headless runs of the
// app record their frames and draw with it only for captures.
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
