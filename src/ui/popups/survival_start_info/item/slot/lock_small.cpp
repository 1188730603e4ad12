/*
 * Shows a padlock picture and opens a speech bubble when the picture is touched. The constructor
 * builds both and leaves the bubble hidden; on_touch and outside callers then go through show_msg
 * and hide_msg, which leave timing and animation to the bubble. After clear those calls do
 * nothing, because each checks that the bubble is still there.
 */
#include "ui/popups/survival_start_info/item/slot/lock_small.h"

#include "common_lib/image/image_manager.h"
#include "runtime/display/touch.h"
#include "ui/tween/tween_button_manager.h"
#include "ui/util/gpu/util.h"

namespace ui::popups::survival_start_info::item::slot {

namespace {
using common_lib::image::image_manager;
using ui::util::gpu::util;
}  // namespace

lock_small::lock_small(const std::string& in_text, double in_width, double in_height, const char* in_texture) {
    image_manager& images = image_manager::getInstance();
    img_lock_ = util::init_img(nullptr, images.get_atlas(image_manager::TEXTURE_ATLAS_COMMON), in_texture);
    if (img_lock_) {
        util::set_big_scale(img_lock_.get());
        // A given size is set after the big scale so that it has the last word.
        if (0 < in_width) img_lock_->set_width(in_width);
        if (0 < in_height) img_lock_->set_height(in_height);
        img_lock_->set_touchable(true);
        add_child(img_lock_);
        // The listener is the padlock's own, so it ends with it.
        touch_listener_ = img_lock_->add_listener(rt::display_events::TOUCH, [this](rt::event& in_event) { on_touch(in_event); });
    }
    msg_ = std::make_shared<msg_small>(images.get_texture_from_atlas(image_manager::TEXTURE_ATLAS_OUTGAME, TEXTURE_MSG),
                                       in_text);
    const double lock_width = img_lock_ ? img_lock_->width() : 0;
    // Half the difference of the widths centres the bubble: a padlock 60 wide under a bubble 220
    // wide gives x = -80. Without a padlock picture the bubble is centred on x = 0.
    msg_->set_pos((lock_width - msg_->width()) / 2, MSG_OFFSET_Y);
    add_child(msg_);
    msg_->hide(false);
}

lock_small::~lock_small() = default;

void lock_small::on_touch(rt::event& in_event) {
    // Reacting to the began phase alone keeps one touch from opening the bubble again as it moves
    // or ends.
    if (!rt::get_touch(in_event, img_lock_.get(), rt::touch_phase::began)) return;
    ui::tween::tween_button_manager::getInstance().add(img_lock_);
    show_msg(true);
}

void lock_small::show_msg(bool in_auto_hide) const {
    if (msg_) msg_->show(in_auto_hide);
}

void lock_small::hide_msg(bool in_animate) const {
    if (msg_) msg_->hide(in_animate);
}

void lock_small::show() { set_visible(true); }

void lock_small::hide() {
    hide_msg(false);
    set_visible(false);
}

void lock_small::set_text(const std::string& in_text) const {
    if (msg_) msg_->set_text(in_text);
}

void lock_small::clear() {
    // The listener and the button tween both refer to the picture, so they are dropped before it.
    touch_listener_.reset();
    if (img_lock_) ui::tween::tween_button_manager::getInstance().remove(img_lock_.get());
    img_lock_ = util::clear_img(img_lock_, false);
    if (msg_) {
        msg_->clear();
        msg_ = util::clear_sprite(msg_);
    }
}

}  // namespace ui::popups::survival_start_info::item::slot
