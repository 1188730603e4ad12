#pragma once
// A headless app on the stepped clock with helpers to tap, drag, swipe and
// hover at design coordinates (768 across) or pixels, to type text and to
// step time. Tests drive the real display tree through it. A frame first
// waits for the answers real servers still owe (answer_wait.h); step_ms
// lets the clock run regardless.
#include <memory>
#include <string>

#include "runtime/app/app.h"

namespace kolu_test {

class stepped_app {
public:
    explicit stepped_app(int in_width_px = 768, int in_height_px = 1366);

    rt::app& app() { return *app_; }
    rt::stage& stage() { return *app_->get_stage(); }
    // Pixels per design unit.
    double ratio() const { return app_->width_px() / 768.0; }

    void frame();
    void step_ms(double in_ms) { app_->step_ms(in_ms); }

    void tap(double in_x, double in_y) { tap_px(in_x * ratio(), in_y * ratio()); }
    void tap_px(double in_x, double in_y);
    // Press, move frame by frame over in_ms, release (design units).
    void drag(double in_x1, double in_y1, double in_x2, double in_y2, double in_ms);
    // A quick drag of 100 ms.
    void swipe(double in_x1, double in_y1, double in_x2, double in_y2) { drag(in_x1, in_y1, in_x2, in_y2, 100); }
    void hover(double in_x, double in_y) { app_->pointer_move(in_x * ratio(), in_y * ratio(), false); }
    void type(const std::string& in_text) { app_->text_input(in_text); }
    void back() { app_->key_down(rt::app::BACK_KEY_CODE); }

    rt::bitmap screenshot() { return app_->capture_stage(); }

private:
    std::unique_ptr<rt::app> app_;
};

}  // namespace kolu_test
