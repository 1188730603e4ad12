#pragma once
// The program's portrait window and its renderer: accelerated with vsync
// when the machine offers it, SDL's software renderer otherwise.
#include <string>

#include "runtime/render/sdl_renderer.h"

struct SDL_Window;

namespace rt {

class sdl_window_renderer : public sdl_renderer {
public:
    // Opens the window (in pixels). Throws std::runtime_error with SDL's
    // reason when no window or renderer can be made.
    sdl_window_renderer(const std::string& in_title, int in_width_px, int in_height_px);
    ~sdl_window_renderer() override;

    SDL_Window* window() const { return window_; }

protected:
    void present() override;

private:
    SDL_Window* window_ = nullptr;
};

}  // namespace rt
