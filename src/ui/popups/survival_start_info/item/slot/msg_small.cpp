/*
 * Shows a text bubble that pops in, may time itself out and shrinks away. One timer and one tween
 * drive it, and stop_all ends both before a new show or hide begins, so an older timer cannot
 * close a bubble just reopened. Every move starts from the home position given to set_pos.
 */
#include "ui/popups/survival_start_info/item/slot/msg_small.h"

#include "common_lib/font/font_finder.h"
#include "runtime/core/loop.h"
#include "ui/util/gpu/util.h"

namespace ui::popups::survival_start_info::item::slot {

namespace {
using ui::util::gpu::util;
constexpr std::uint32_t TEXT_COLOR = 0x000000;
}  // namespace

msg_small::msg_small(const std::shared_ptr<rt::texture>& in_texture, const std::string& in_text) {
    img_bg_ = util::init_img_using_texture(nullptr, in_texture);
    if (img_bg_) {
        util::set_big_scale(img_bg_.get());
        add_child(img_bg_);
    }
    txt_ = util::init_text(nullptr, 0, 0, TEXT_WIDTH, TEXT_HEIGHT, TEXT_SIZE, TEXT_COLOR,
                           common_lib::font::font_finder::getInstance().string_font_gpu(), rt::h_align::center,
                           rt::v_align::center);
    txt_->set_text(in_text);
    add_child(txt_);
}

// The timer's callback holds a bare this, so it must not outlive the bubble.
msg_small::~msg_small() { stop_all(); }

void msg_small::set_pos(double in_x, double in_y) {
    home_x_ = in_x;
    home_y_ = in_y;
    set_position(in_x, in_y);
}

void msg_small::show(bool in_auto_hide) {
    stop_all();
    // A show or hide that was cut short may have left the bubble off its home position.
    set_position(home_x_, home_y_);
    // The time runs from the start of the pop: shrinking begins after 1500 ms and, with the 0.3 s
    // tween, ends at about 1800 ms.
    if (in_auto_hide) {
        // The bubble is owned by its parent, never by this timer.
        auto_hide_ = rt::loop::current().call_after_ms(AUTO_HIDE_MS, [this] { hide(true); });
    }
    set_visible(true);
    tween_.start(self<msg_small>(), POP_START_SCALE, POP_START_SCALE, 1, 1, POP_SECONDS, rt::transition::ease_out_bounce);
}

void msg_small::hide(bool in_animate) {
    // Also covers an animated hide requested after the bubble has already gone.
    if (!visible()) return;
    if (!in_animate) {
        finish_hide();
        return;
    }
    stop_all();
    set_position(home_x_, home_y_);
    // The bubble stays visible while it shrinks; finish_hide makes it invisible at the end.
    tween_.start(self<msg_small>(), 1, 1, 0, 0, POP_SECONDS, rt::transition::linear, [this] { finish_hide(); });
}

void msg_small::finish_hide() {
    stop_all();
    set_position(home_x_, home_y_);
    set_visible(false);
}

void msg_small::stop_all() {
    auto_hide_.cancel();
    tween_.stop();
}

void msg_small::set_text(const std::string& in_text) {
    if (txt_) txt_->set_text(in_text);
}

const std::string& msg_small::text() const {
    // The result is a reference, so the case without a text field needs a string that outlives the
    // call.
    static const std::string none;
    return txt_ ? txt_->text() : none;
}

bool msg_small::clear() {
    stop_all();
    img_bg_ = util::clear_img(img_bg_, false);
    txt_ = util::clear_text(txt_);
    return true;
}

}  // namespace ui::popups::survival_start_info::item::slot
