/*
 * Darkens the screen with a stretched texture tinted black: show fades it in, the end of that
 * tween starts the fade out, and the end of the second hides the container. A whole pulse takes
 * 0.8 s, two fades of DURATION.
 */
#include "stages/game/bg/help_bg.h"

#include "common_lib/image/image_manager.h"
#include "logic/enums.h"
#include "runtime/anim/juggler.h"
#include "runtime/display/tween_props.h"
#include "ui/util/gpu/util.h"

namespace stages::game::bg {

help_bg::help_bg() {
    auto texture = common_lib::image::image_manager::getInstance().get_texture("bg_white", false);
    if (!texture) return;
    img_ = std::make_shared<rt::image>(texture);
    img_->set_color(0);
    img_->set_width(logic::enums::WIDTH);
    img_->set_height(1.2 * logic::enums::HEIGHT);
    add_child_at(img_, 0);
}

void help_bg::show() {
    set_visible(true);
    set_alpha(0);
    fade(1, true);
}

void help_bg::fade(double in_to, bool in_then_out) {
    // Stopped before it is replaced, so that an interrupted pulse does not go on changing the
    // alpha beside the new one.
    if (tween_) tween_->stop();
    tween_ = std::make_shared<rt::tween>();
    tween_->reset(self<help_bg>(), DURATION, rt::transition::linear);
    tween_->animate(rt::props::alpha(self<help_bg>()), in_to);
    // The tween belongs to this object; a strong pointer in its callback would close a cycle and
    // keep both alive.
    std::weak_ptr<help_bg> me = self<help_bg>();
    tween_->on_complete([me, in_then_out] {
        auto pulse = me.lock();
        if (!pulse) return;
        if (in_then_out) pulse->fade(0, false);
        else pulse->hide();
    });
    rt::juggler::main().add(tween_);
}

void help_bg::hide() {
    if (tween_) tween_->stop();
    set_visible(false);
}

bool help_bg::clear() {
    if (tween_) tween_->stop();
    tween_.reset();
    img_ = ui::util::gpu::util::clear_img(img_, true);
    return true;
}

}  // namespace stages::game::bg
