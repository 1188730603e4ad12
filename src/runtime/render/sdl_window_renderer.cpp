#include "runtime/render/sdl_window_renderer.h"

#include <SDL.h>

#include <stdexcept>
#include <string>

namespace rt {

namespace {
[[noreturn]] void fail(const char* in_what) {
    std::string reason = std::string("window renderer: ") + in_what + ": " + SDL_GetError();
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    throw std::runtime_error(reason);
}
}  // namespace

sdl_window_renderer::sdl_window_renderer(const std::string& in_title, int in_width_px, int in_height_px) {
    // Counted by SDL, so this is harmless when the app has started video already.
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) throw std::runtime_error(std::string("window renderer: no video: ") + SDL_GetError());
    window_ = SDL_CreateWindow(in_title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, in_width_px, in_height_px,
                               SDL_WINDOW_SHOWN);
    if (!window_) fail("no window");
    SDL_Renderer* r =
        SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC | SDL_RENDERER_TARGETTEXTURE);
    if (!r) r = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
    if (!r) {
        SDL_DestroyWindow(window_);
        fail("no renderer");
    }
    attach(r);
}

sdl_window_renderer::~sdl_window_renderer() {
    detach();  // the renderer belongs to the window, so it goes first
    SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void sdl_window_renderer::present() { SDL_RenderPresent(sdl()); }

}  // namespace rt
