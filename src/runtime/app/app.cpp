/*
 * Drives a program from start to exit: the constructor builds the loop, renderer, painter, sound,
 * stage and input so that each finds what it depends on, and run() repeats frame() until a quit or
 * the frame limit. SDL events and script commands enter through the same pointer, key and text
 * methods, which hand presses to the touch processor and send keys and text out as platform
 * events. Frame times and input times are read from the current loop's clock, so both share one
 * time base.
 */
#include "runtime/app/app.h"

#include <SDL.h>

#include <algorithm>
#include <cstdio>
#include <thread>

#include "runtime/anim/juggler.h"
#include "runtime/app/script_player.h"
#include "runtime/audio/audio_mixer.h"
#include "runtime/codec/picture_encoder.h"
#include "runtime/core/free_memory.h"
#include "runtime/display/display_hooks.h"
#include "runtime/io/local_store.h"
#include "runtime/render/recording_renderer.h"
#include "runtime/render/painter.h"
#include "runtime/render/sdl_window_renderer.h"
#include "runtime/text/device_fonts.h"
#include "runtime/text/fonts.h"

namespace rt {

namespace {
// Not owned. The constructor sets it and the destructor clears it, so code without a reference to
// the app can reach it through current().
app* running_app = nullptr;
constexpr double FRAME_MS = 1000.0 / app::FRAME_RATE;
// A phone's portrait shape when nothing else is asked for.
constexpr int HEADLESS_WIDTH = 768;
constexpr int HEADLESS_HEIGHT = 1366;

// The size test comes first: without it the subtraction would wrap around for a string shorter
// than the tail. Case counts, so "a.JPG" does not end with ".jpg".
bool ends_with(const std::string& in_s, const std::string& in_tail) {
    return in_s.size() >= in_tail.size() && in_s.compare(in_s.size() - in_tail.size(), in_tail.size(), in_tail) == 0;
}
}  // namespace

app* app::current() { return running_app; }

// An explicit size wins in both modes, but only when width and height are both positive; one alone
// is ignored.
void app::window_size(int& out_w, int& out_h) const {
    if (options_.width > 0 && options_.height > 0) {
        out_w = options_.width;
        out_h = options_.height;
        return;
    }
    if (options_.headless) {
        out_w = HEADLESS_WIDTH;
        out_h = HEADLESS_HEIGHT;
        return;
    }
    // A 9:16 portrait window as tall as the screen allows.
    SDL_Rect usable{0, 0, 1280, 1024};
    // The starting rectangle serves when SDL cannot report the bounds. Integer division rounds
    // down: a usable height of 1080 gives a height of 972 and a width of 546.
    SDL_GetDisplayUsableBounds(0, &usable);
    out_h = std::max(480, usable.h * 9 / 10);
    out_w = out_h * 9 / 16;
}

app::app(const app_options& in_options) : options_(in_options) {
    running_app = this;
    return_large_blocks_when_freed();
    if (options_.headless) {
        // The loop is reset before anything below asks for loop::current(), so the mixer's service
        // and the first frame time belong to the stepped loop.
        loop::reset(clock::mode::stepped);
    } else {
        if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0)
            std::fprintf(stderr, "SDL video: %s\n", SDL_GetError());
    }
    int w = 0, h = 0;
    window_size(w, h);
    if (options_.headless) {
        renderer_ = std::make_unique<recording_renderer>(w, h);
    } else {
        renderer_ = std::make_unique<sdl_window_renderer>(options_.title, w, h);
        SDL_StopTextInput();  // text fields start it when they take focus
    }
    painter_ = std::make_unique<painter>(*renderer_);
    // A phone draws text in its own fonts before the program ships any.
    device_fonts::register_into(fonts::current());
    // Made after the loop: the mixer hands finished sounds to a loop service.
    // The device opens when the first sound needs it, after the first screen.
    audio_ = std::make_unique<audio_mixer>(std::string{}, audio_mixer::opening::on_first_use);
    // The size is read back from the renderer instead of taken from w and h, so the stage matches
    // the surface it is drawn on.
    stage_ = stage::create(renderer_->width(), renderer_->height());
    input_ = std::make_unique<touch_processor>(stage_);
    // A disposed node's tweens are dropped, never called.
    dispose_hook_ = display_hooks::on_disposed([](const display_object* in_node) { juggler::main().remove_tweens(in_node); });
    if (!options_.script.empty()) {
        std::string error;
        input_script s = input_script::load(options_.script, &error);
        // Errors do not stop the program: the commands that did parse still play.
        if (!error.empty()) std::fprintf(stderr, "script %s: %s", options_.script.c_str(), error.c_str());
        script_ = std::make_unique<script_player>(*this, std::move(s));
    }
    // Read last, so the time spent building everything above does not count towards the first
    // frame.
    last_frame_ms_ = loop::current().time().now_ms();
}

app::~app() {
    // The hook goes first, so nodes disposed while the stage is torn down no longer reach the
    // juggler through it. The painter was built on the renderer and the input on the stage, so
    // each is released before what it uses.
    dispose_hook_.remove();
    audio_.reset();
    input_.reset();
    stage_.reset();
    painter_.reset();
    renderer_.reset();
    // If a newer app has taken the pointer over, it must stay.
    if (running_app == this) running_app = nullptr;
}

int app::width_px() const { return renderer_->width(); }
int app::height_px() const { return renderer_->height(); }
int app::draw_calls() const { return renderer_->draw_calls(); }

void app::pointer_down(double in_x_px, double in_y_px) {
    input_->pointer_down(in_x_px, in_y_px, loop::current().time().now_ms());
}
void app::pointer_move(double in_x_px, double in_y_px, bool in_pressed) {
    input_->pointer_move(in_x_px, in_y_px, in_pressed, loop::current().time().now_ms());
}
void app::pointer_up(double in_x_px, double in_y_px) {
    input_->pointer_up(in_x_px, in_y_px, loop::current().time().now_ms());
}

void app::key_down(int in_key_code) {
    platform_events().dispatch_event(app_events::KEY_DOWN, payload(payload_record{{"key_code", in_key_code}}));
}

void app::text_input(const std::string& in_text) {
    platform_events().dispatch_event(app_events::TEXT_INPUT, payload(payload_record{{"text", in_text}}));
}

void app::set_focus(bool in_focused) {
    // focused_ starts true, so gaining focus at startup raises no ACTIVATE; repeated reports are
    // dropped the same way.
    if (focused_ == in_focused) return;
    focused_ = in_focused;
    // A press in progress cannot finish once the window has lost focus.
    if (!in_focused) input_->cancel(loop::current().time().now_ms());
    // Sent before the wait below, so writes that a listener starts on DEACTIVATE are waited for
    // too.
    platform_events().dispatch_event(in_focused ? app_events::ACTIVATE : app_events::DEACTIVATE);
    // A program in the background may be ended without a word: what it
    // saved must be on disk by then.
    if (!in_focused) local_store::wait_for_writes();
}

namespace {
// Back and enter are each reached from two SDL keys; a key not listed keeps SDL's own key code.
int key_code_of(const SDL_Keysym& in_key) {
    switch (in_key.sym) {
        case SDLK_ESCAPE:
        case SDLK_AC_BACK: return app::BACK_KEY_CODE;
        case SDLK_RETURN:
        case SDLK_KP_ENTER: return app::ENTER_KEY_CODE;
        case SDLK_BACKSPACE: return app::BACKSPACE_KEY_CODE;
        default: return in_key.sym;
    }
}
}  // namespace

void app::poll_platform_input() {
    // Without a window, input comes from the script or from direct calls to the methods above.
    if (options_.headless) return;
    SDL_Event e;
    // Empties the queue every turn, so a burst of events does not lag behind over several frames.
    // quit() only sets a flag, so the frame under way still finishes.
    while (SDL_PollEvent(&e)) {
        switch (e.type) {
            case SDL_QUIT: quit(); break;
            case SDL_MOUSEBUTTONDOWN:
                if (e.button.button == SDL_BUTTON_LEFT) pointer_down(e.button.x, e.button.y);
                break;
            case SDL_MOUSEBUTTONUP:
                if (e.button.button == SDL_BUTTON_LEFT) pointer_up(e.button.x, e.button.y);
                break;
            case SDL_MOUSEMOTION: pointer_move(e.motion.x, e.motion.y, (e.motion.state & SDL_BUTTON_LMASK) != 0); break;
            case SDL_KEYDOWN: key_down(key_code_of(e.key.keysym)); break;
            case SDL_TEXTINPUT: text_input(e.text.text); break;
            case SDL_TEXTEDITING:
                platform_events().dispatch_event(app_events::TEXT_EDITING,
                                       payload(payload_record{{"text", std::string(e.edit.text)},
                                                              {"start", e.edit.start},
                                                              {"length", e.edit.length}}));
                break;
            case SDL_WINDOWEVENT:
                if (e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) set_focus(true);
                else if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) set_focus(false);
                break;
            default: break;
        }
    }
}

void app::render_frame() {
    painter_->begin_frame(0x000000);
    stage_->render_tree(*painter_);
    painter_->end_frame();
}

void app::frame() {
    loop& l = loop::current();
    // A stepped clock moves one frame here, so dt_ms comes out at about 16.67 however long the
    // work takes. On a running clock it is the time since the previous frame began.
    if (l.time().is_stepped()) l.time().advance(FRAME_MS);
    double now = l.time().now_ms();
    double dt_ms = std::max(0.0, now - last_frame_ms_);
    last_frame_ms_ = now;

    l.begin_turn();
    poll_platform_input();
    // Script input arrives right after polled input and ahead of the timers, so both kinds meet
    // the same point of the turn.
    if (script_) script_->advance(dt_ms);
    l.run_timers();
    l.deliver();
    if (rendering_) stage_->advance_frame_sec(dt_ms / 1000.0);
    // Tweens move before drawing, so the picture shows the values of this frame and not of the
    // last one.
    juggler::main().advance_sec(dt_ms / 1000.0);
    if (rendering_) render_frame();
    l.end_turn();
    ++frame_count_;
}

// Rounds to the nearest whole frame, with at least one: 100 ms runs 6 frames, 20 ms runs 1, and 0
// also runs 1. A quit ends it early.
void app::step_ms(double in_ms) {
    long frames = std::max(1L, static_cast<long>(in_ms / FRAME_MS + 0.5));
    for (long i = 0; i < frames && !quitting_; ++i) frame();
}

int app::run() {
    while (!quitting_) {
        // Tested before the frame, so a limit of 0 runs none; a negative limit is no limit.
        if (options_.frames >= 0 && frame_count_ >= options_.frames) break;
        double start = loop::current().time().now_ms();
        frame();
        if (!options_.headless) {
            // Keep to the frame rate when the display does not pace us.
            double spent = loop::current().time().now_ms() - start;
            // A frame that took 5 ms sleeps for about 11.67 ms. With less than 1 ms left it does
            // not sleep, since a sleep may last longer than asked.
            if (spent < FRAME_MS - 1) std::this_thread::sleep_for(std::chrono::duration<double, std::milli>(FRAME_MS - spent));
        }
    }
    // Listeners may still save here, so the wait for writes has to follow.
    platform_events().dispatch_event(app_events::EXITING);
    local_store::wait_for_writes();
    if (!options_.screenshot.empty() && !save_picture(capture_stage(), options_.screenshot)) {
        std::fprintf(stderr, "cannot write the screenshot %s\n", options_.screenshot.c_str());
        return 1;
    }
    return 0;
}

// The root is rendered directly, so its own visibility, transformation and alpha are applied here.
// A hidden root leaves just the background.
bitmap app::screenshot(std::optional<rect> in_region_px) {
    renderer_->begin_capture();
    painter_->begin_frame(0x000000);
    auto& root = stage_->gpu_root();
    if (root->visible()) root->render(*painter_, root->transformation(), static_cast<float>(root->alpha()));
    painter_->end_frame();
    bitmap whole = renderer_->end_capture();
    if (!in_region_px) return whole;
    // Clipped to the picture: at 768 wide, a region with x 700 and width 100 keeps 68 columns. A
    // region wholly outside returns the whole picture.
    rect r = in_region_px->intersection({0, 0, double(whole.width()), double(whole.height())});
    if (r.empty()) return whole;
    return whole.crop(int(r.x), int(r.y), int(r.width), int(r.height));
}

// Does not look at rendering_, so a capture also works while rendering is stopped.
bitmap app::capture_stage() {
    renderer_->begin_capture();
    render_frame();
    return renderer_->end_capture();
}

bool app::save_picture(const bitmap& in_picture, const std::string& in_path) {
    if (ends_with(in_path, ".jpg") || ends_with(in_path, ".jpeg")) return picture_encoder::save_jpeg(in_picture, in_path, 100);
    return picture_encoder::save_png(in_picture, in_path);
}

}  // namespace rt
