/*
 * Feeds pointer events in pixels to a headless app; a drag scales design units by ratio() and
 * advances through frame(), while a tap runs no frame itself.
 */
#include "support/app/stepped_app.h"

#include "support/app/answer_wait.h"

namespace kolu_test {

namespace {
rt::app_options headless_options(int in_w, int in_h) {
    rt::app_options o;
    o.headless = true;
    o.width = in_w;
    o.height = in_h;
    return o;
}
}  // namespace

stepped_app::stepped_app(int in_width_px, int in_height_px)
    : app_(std::make_unique<rt::app>(headless_options(in_width_px, in_height_px))) {}

void stepped_app::frame() {
    wait_for_answers();
    app_->frame();
}

void stepped_app::tap_px(double in_x, double in_y) {
    app_->pointer_down(in_x, in_y);
    app_->pointer_up(in_x, in_y);
}

void stepped_app::drag(double in_x1, double in_y1, double in_x2, double in_y2, double in_ms) {
    double r = ratio();
    app_->pointer_down(in_x1 * r, in_y1 * r);
    const double frame_ms = 1000.0 / rt::app::FRAME_RATE;
    // Rounds to the nearest frame: at 60 a second, 100 ms gives 6 moves. Zero or negative time
    // gives none, leaving just press and release.
    int frames = in_ms > 0 ? static_cast<int>(in_ms / frame_ms + 0.5) : 0;
    for (int i = 1; i <= frames; ++i) {
        double t = static_cast<double>(i) / frames;
        // Runs before the move, so no frame separates the last move (t = 1) from the release.
        frame();
        app_->pointer_move((in_x1 + (in_x2 - in_x1) * t) * r, (in_y1 + (in_y2 - in_y1) * t) * r, true);
    }
    app_->pointer_up(in_x2 * r, in_y2 * r);
}

}  // namespace kolu_test
