/*
 * Turns the scroller's fling event into a flag for the rows and a redraw call. listen must come
 * first, and stop drops both the subscription and the callback.
 */
#include "ui/gpu/decorator/fling_hold.h"

#include "common_lib/file_loader/file_loader_one_by_one.h"

namespace ui::gpu::decorator {

void fling_hold::listen(scroll_decorator& in_scroll, std::function<void()> in_redraw) {
    redraw_ = std::move(in_redraw);
    sub_ = in_scroll.add_listener(scroll_decorator::EVENT_STRONG_AUTO_MOVE, [this](rt::event& in_event) {
        on_strong_auto_move(in_event.data["is_start"].as_bool(), in_event.data["need_refresh"].as_bool());
    });
}

void fling_hold::stop() {
    sub_.reset();
    redraw_ = nullptr;
    is_strong_auto_move_ = false;
}

void fling_hold::on_strong_auto_move(bool in_is_start, bool in_need_refresh) {
    // Set before the redraw below, so rows redrawn as the fling ends already read false.
    is_strong_auto_move_ = in_is_start;
    if (in_is_start) common_lib::file_loader::file_loader_one_by_one::getInstance().reset();
    if (in_need_refresh && redraw_) redraw_();
}

}  // namespace ui::gpu::decorator
