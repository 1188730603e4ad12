#pragma once
// The program's application: the loop with input, frames and drawing
// around it. A turn: poll input → due timers → finished loads and answers →
// frame event (the GPU root's listeners first, then the rest of the tree) →
// juggler → render. With --headless it runs on the recording backend (frames
// are batched and counted, pictures drawn only when asked for) and the
// stepped clock, one frame = 1/60 s, so whole sessions replay exactly.
#include <memory>
#include <optional>
#include <string>

#include "runtime/app/app_options.h"
#include "runtime/core/loop.h"
#include "runtime/core/platform_events.h"
#include "runtime/display/stage.h"
#include "runtime/display/touch.h"
#include "runtime/events/event_dispatcher.h"
#include "runtime/render/bitmap.h"

namespace rt {

class audio_mixer;
class renderer;
class painter;
class script_player;

class app {
public:
    static constexpr int FRAME_RATE = 60;
    static constexpr int BACK_KEY_CODE = key_codes::BACK;
    static constexpr int ENTER_KEY_CODE = key_codes::ENTER;
    static constexpr int BACKSPACE_KEY_CODE = key_codes::BACKSPACE;

    explicit app(const app_options& in_options);
    ~app();
    app(const app&) = delete;
    app& operator=(const app&) = delete;

    // The running app, if any.
    static app* current();

    // Runs until quit() or the frame limit; returns the exit code.
    int run();
    // One turn with a frame; on a stepped clock it first advances one frame time.
    void frame();
    // Stepped clock only: runs frames of 1/60 s until in_ms have passed.
    void step_ms(double in_ms);
    void quit() { quitting_ = true; }
    bool quitting() const { return quitting_; }
    long frame_count() const { return frame_count_; }
    const app_options& options() const { return options_; }
    bool headless() const { return options_.headless; }

    const std::shared_ptr<rt::stage>& get_stage() const { return stage_; }
    int width_px() const;
    int height_px() const;

    // While rendering is stopped there is no drawing and no frame event;
    // tweens keep running so fades end on time.
    void start_rendering() { rendering_ = true; }
    void stop_rendering() { rendering_ = false; }
    bool rendering() const { return rendering_; }

    // The platform's events (also reachable as rt::platform_events()).
    event_dispatcher& events() { return platform_events(); }
    touch_processor& input() { return *input_; }

    // Input as the platform delivers it (also used by scripts and tests).
    void pointer_down(double in_x_px, double in_y_px);
    void pointer_move(double in_x_px, double in_y_px, bool in_pressed);
    void pointer_up(double in_x_px, double in_y_px);
    void key_down(int in_key_code);
    void text_input(const std::string& in_text);
    void set_focus(bool in_focused);

    // The GPU tree drawn now (not the last presented frame), at device
    // resolution; a rectangle in pixels crops it. The text entries of the
    // classic tree are not in it: capture_stage shows what the player sees.
    bitmap screenshot(std::optional<rect> in_region_px = {});
    // The whole stage drawn now, as the window shows it: both trees.
    bitmap capture_stage();
    // PNG, or JPEG (quality 100) when the name ends in .jpg or .jpeg.
    static bool save_picture(const bitmap& in_picture, const std::string& in_path);

    // Draw calls of the last frame.
    int draw_calls() const;
    // The backend (tests read the recorded batches of a headless app).
    renderer& backend() { return *renderer_; }

private:
    void poll_platform_input();
    void render_frame();
    void window_size(int& out_w, int& out_h) const;

    app_options options_;
    bool quitting_ = false;
    bool rendering_ = true;
    bool focused_ = true;
    long frame_count_ = 0;
    double last_frame_ms_ = 0;
    std::shared_ptr<rt::stage> stage_;
    std::unique_ptr<renderer> renderer_;
    std::unique_ptr<painter> painter_;
    std::unique_ptr<touch_processor> input_;
    std::unique_ptr<script_player> script_;
    std::unique_ptr<audio_mixer> audio_;
    hook_handle dispose_hook_;
};

}  // namespace rt
