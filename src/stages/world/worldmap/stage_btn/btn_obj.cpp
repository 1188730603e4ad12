/*
 * Shows a clip as a plate that can be pressed, built when it first reaches the stage. show stores
 * the callback and starts listening for touches, hide drops both, and a touch that ends on the
 * plate goes through click to the callback.
 */
#include "stages/world/worldmap/stage_btn/btn_obj.h"

#include "runtime/display/display_object.h"
#include "runtime/display/touch.h"
#include "ui/gpu/decoration.h"
#include "ui/tween/tween_button_manager.h"
#include "ui/util/skeleton/util.h"

namespace stages::world::worldmap::stage_btn {

btn_obj::btn_obj(std::string in_tex_name) : tex_name_(std::move(in_tex_name)) {
    // Hidden from the start, because show() attaches the touch listener only when it finds the
    // plate hidden.
    rt::container::set_visible(false);
    added_ = add_listener(rt::display_events::ADDED_TO_STAGE, [this](rt::event&) {
        // Dropping the handle makes this a one-time build, so a plate taken off the stage and put
        // back does not get a second clip.
        added_.reset();
        build();
    });
}

btn_obj::~btn_obj() = default;

void btn_obj::build() {
    clip_ = ui::util::skeleton::util::init_deco(self<rt::container>(), FILE, ARMATURE, 0, 0, false, 1, 1, BONE,
                                                tex_name_);
}

bool btn_obj::show(std::function<void()> in_click_callback) {
    // Stored before the visibility test, so a plate already showing takes the new callback even
    // though the answer is false.
    click_callback_ = std::move(in_click_callback);
    if (visible()) return false;
    touch_ = add_listener(rt::display_events::TOUCH, [this](rt::event& in_event) { on_touch(in_event); });
    rt::container::set_visible(true);
    return true;
}

bool btn_obj::hide() {
    if (!visible()) return false;
    touch_.reset();
    click_callback_ = nullptr;
    rt::container::set_visible(false);
    return true;
}

bool btn_obj::click() {
    if (!click_callback_) return false;
    // The callback may hide this plate and drop itself.
    const std::function<void()> callback = click_callback_;
    callback();
    return true;
}

void btn_obj::on_touch(rt::event& in_event) {
    if (!visible()) return;
    if (rt::get_touch(in_event, this, rt::touch_phase::began)) {
        ui::tween::tween_button_manager::getInstance().add(self<rt::display_object>());
        return;
    }
    const rt::touch* ended = rt::get_touch(in_event, this, rt::touch_phase::ended);
    // A cancelled touch ends without a click.
    if (ended && !ended->cancelled) click();
}

bool btn_obj::clear() {
    // Dropped here too, so a plate cleared before reaching the stage is not built later.
    added_.reset();
    touch_.reset();
    click_callback_ = nullptr;
    clip_ = ui::util::skeleton::util::clear_deco(clip_);
    return true;
}

}  // namespace stages::world::worldmap::stage_btn
