#pragma once
// The drawing shared by the window and the headless backends: SDL's 2D
// renderer fed with indexed triangles, textures uploaded lazily from the
// sources' pixels (and again when a source's pixels change), scissor clips,
// and captures into an off-screen target. Subclasses own what SDL draws
// into (a window or a surface) and say how a finished frame is shown.
#include <memory>
#include <optional>

#include "runtime/core/liveness.h"
#include "runtime/render/renderer.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace rt {

class sdl_renderer : public renderer {
public:
    ~sdl_renderer() override;
    sdl_renderer(const sdl_renderer&) = delete;
    sdl_renderer& operator=(const sdl_renderer&) = delete;

    int width() const override;
    int height() const override;

    void begin_frame(std::uint32_t in_clear_rgb) override;
    void draw(const draw_state& in_state, const render_vertex* in_vertices, int in_vertex_count,
              const int* in_indices, int in_index_count) override;
    void end_frame() override;

    void begin_capture() override;
    bitmap end_capture() override;

protected:
    sdl_renderer() = default;
    // Takes ownership of the SDL renderer.
    void attach(SDL_Renderer* in_renderer);
    // Destroys the SDL renderer and everything uploaded into it; subclasses
    // call it before they free the window or surface it draws into.
    void detach();
    SDL_Renderer* sdl() const { return renderer_; }
    // Shows a finished frame (not called while capturing).
    virtual void present() = 0;

private:
    SDL_Texture* texture_for(texture_source& in_source);
    // False when the clip leaves no pixel to draw.
    bool apply_clip(const std::optional<rect>& in_clip);

    SDL_Renderer* renderer_ = nullptr;
    SDL_Texture* capture_target_ = nullptr;
    bool capturing_ = false;
    // The scissor last handed to SDL, so unchanged clips cost nothing;
    // unknown after a frame starts or the target changes.
    struct applied_clip {
        bool known = false;
        std::optional<rt::scissor> scissor;
    } applied_clip_;
    // Release functions left in texture sources hold this weakly: once the
    // renderer is gone (and SDL freed its textures), they do nothing.
    liveness alive_;
};

}  // namespace rt
