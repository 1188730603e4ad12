/*
 * Drives a HUD icon through its animations: a press starts "touch", a release "open", the end of
 * "open" runs the action, and a timer brings back "normal". current_ani_ is the state that touch()
 * and on_ani_complete() both go by. init() runs when the icon joins the stage, while show() may
 * come earlier, so shown_ remembers the wish until there is a figure.
 */
#include "ui/hud_icon/icon_abstract.h"

#include "runtime/core/loop.h"
#include "runtime/display/display_object.h"
#include "sound/SoundManager.h"
#include "sound/sound_enum.h"
#include "ui/hud_icon/alarm.h"
#include "ui/gpu/decoration.h"
#include "ui/util/skeleton/util.h"

namespace ui::hud_icon {

icon_abstract::icon_abstract() {
    added_ = add_listener(rt::display_events::ADDED_TO_STAGE, [this](rt::event&) {
        // Dropping the subscription here keeps init() from running again when the icon is taken
        // off the stage and put back.
        added_.reset();
        init();
        // A show that came before the figure existed still applies.
        if (shown_) show();
    });
}

icon_abstract::~icon_abstract() = default;

void icon_abstract::show() {
    shown_ = true;
    if (deco_) {
        add_deco_listeners();
        deco_->show();
    }
    set_visible(true);
}

// Forgetting the animation name matters: a leftover "open" would make touch() refuse everything
// after the next show(). The timer is cancelled so that "normal" cannot start on a hidden icon.
void icon_abstract::hide() {
    shown_ = false;
    remove_deco_listeners();
    normal_timer_.cancel();
    if (deco_) deco_->hide();
    current_ani_.clear();
    set_visible(false);
}

bool icon_abstract::clear() {
    remove_deco_listeners();
    // The timer's callback uses this icon and its figure, so it is stopped before the figure is
    // freed.
    normal_timer_.cancel();
    deco_ = ui::util::skeleton::util::clear_deco(deco_);
    if (alarm_) {
        alarm_->clear();
        alarm_->remove_from_parent();
        alarm_.reset();
    }
    return true;
}

bool icon_abstract::touch(rt::touch_phase in_phase) {
    if (!visible() || ANI_OPEN == current_ani_) return false;
    // The press counts even while the figure is still loading: the name
    // of the animation is what the rule follows.
    switch (in_phase) {
        case rt::touch_phase::began: start_ani(ANI_TOUCH_DOWN); return true;
        case rt::touch_phase::ended:
            sound::SoundManager::getInstance().playEffect(sound::sound_enum::SOUND_BUTTON);
            // From here touch() returns false until "normal" starts, so a second tap cannot run
            // the action twice.
            start_ani(ANI_OPEN);
            return true;
        default: return false;
    }
}

bool icon_abstract::set_alarm_text(const std::string& in_text) {
    if (!alarm_) return false;
    alarm_->set_text(in_text);
    return true;
}

bool icon_abstract::set_visible_alarm(bool in_visible) {
    if (!alarm_) return false;
    if (in_visible) alarm_->show();
    else alarm_->hide();
    return true;
}

bool icon_abstract::is_alarm_shown() const { return alarm_ && alarm_->visible(); }

void icon_abstract::init_deco(const std::string& in_file, const std::string& in_armature) {
    deco_ = ui::util::skeleton::util::init_deco(self<rt::container>(), in_file, in_armature, 0, 0, false);
    if (deco_) deco_->set_touchable(true);
}

void icon_abstract::init_alarm(double in_x, double in_y, bool in_inverse) {
    // A press on the badge goes straight to the action, past touch() and the animation name.
    alarm_ = std::make_shared<hud_icon::alarm>([this] {
        sound::SoundManager::getInstance().playEffect(sound::sound_enum::SOUND_BUTTON);
        do_action();
    });
    alarm_->set_position(in_x, in_y);
    if (in_inverse) alarm_->set_inverse();
    add_child(alarm_);
}

bool icon_abstract::start_ani(const std::string& in_name) {
    // The name is kept even without a figure; the result then is false.
    current_ani_ = in_name;
    return deco_ && deco_->start_ani(in_name);
}

void icon_abstract::add_deco_listeners() {
    // A repeated show() keeps the listeners it has.
    if (!deco_ || touch_.active()) return;
    touch_ = deco_->add_listener(rt::display_events::TOUCH, [this](rt::event& in_event) {
        const rt::touch* found = rt::get_touch(in_event, deco_.get());
        // A cancelled touch is dropped here, so it never counts as a release.
        if (!found || found->cancelled) return;
        touch(found->phase);
    });
    complete_ = deco_->add_listener(ui::gpu::decoration::EVENT_ANI_COMPLETE, [this](rt::event&) { on_ani_complete(); });
}

void icon_abstract::remove_deco_listeners() {
    touch_.reset();
    complete_.reset();
}

void icon_abstract::on_ani_complete() {
    // The end of "touch" or "normal" runs nothing, nor does an "open" cut short by hide(), which
    // empties the name.
    if (ANI_OPEN != current_ani_) return;
    do_action();
    // The action may have taken the HUD down.
    if (!shown_) return;
    // "open" stays the current name until "normal" starts, so touches in
    // between do nothing.
    normal_timer_ = rt::loop::current().call_after_ms(NORMAL_DELAY_MS, [this] { start_ani(ANI_NORMAL); });
}

}  // namespace ui::hud_icon
