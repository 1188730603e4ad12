#include "stages/world/worldmap/map/gate/book_icon.h"

#include "runtime/core/loop.h"
#include "runtime/display/display_object.h"
#include "sound/SoundManager.h"
#include "sound/sound_enum.h"
#include "ui/gpu/decoration.h"
#include "ui/popup/gpu/popup_enums.h"
#include "ui/popup/gpu/popup_manager.h"

namespace stages::world::worldmap::map::gate {

book_icon::book_icon(std::int32_t in_world_index) : world_index_(in_world_index) {
    added_ = add_listener(rt::display_events::ADDED_TO_STAGE, [this](rt::event&) {
        added_.reset();
        init();
    });
}

book_icon::~book_icon() = default;

void book_icon::init() {
    deco_ = std::make_shared<ui::gpu::decoration>(FILE, ARMATURE, false);
    deco_->set_touchable(true);
    add_child(deco_);
    deco_->init();
    complete_ = deco_->add_listener(ui::gpu::decoration::EVENT_ANI_COMPLETE, [this](rt::event&) { on_ani_complete(); });
    if (visible()) show();
    else deco_->hide();
}

void book_icon::show() {
    if (deco_) {
        touch_ = deco_->add_listener(rt::display_events::TOUCH, [this](rt::event& in_event) {
            if (const rt::touch* t = rt::get_touch(in_event, deco_.get())) touch(t->phase);
        });
        deco_->show();
    }
    set_visible(true);
}

void book_icon::hide() {
    touch_.reset();
    back_to_normal_.cancel();
    if (deco_) deco_->hide();
    current_ani_.clear();
    set_visible(false);
}

bool book_icon::touch(rt::touch_phase in_phase) {
    if (!visible() || ANI_OPEN == current_ani_) return false;
    if (rt::touch_phase::began == in_phase) {
        start_ani(ANI_TOUCH_DOWN);
        return true;
    }
    if (rt::touch_phase::ended != in_phase) return false;
    sound::SoundManager::getInstance().playEffect(sound::sound_enum::SOUND_BUTTON);
    start_ani(ANI_OPEN);
    return true;
}

void book_icon::start_ani(const std::string& in_name) {
    current_ani_ = in_name;
    if (deco_) deco_->start_ani(in_name);
}

void book_icon::on_ani_complete() {
    if (ANI_OPEN != current_ani_) return;
    do_action();
    std::weak_ptr<book_icon> me = self<book_icon>();
    back_to_normal_ = rt::loop::current().call_after_ms(BACK_TO_NORMAL_MS, [me] {
        if (auto icon = me.lock()) icon->start_ani(ANI_NORMAL);
    });
}

bool book_icon::do_action() {
    if (-1 == world_index_) return false;
    using ui::popup::gpu::popup_enums;
    ui::popup::gpu::popup_manager::getInstance().show(popup_enums::POPUP_BOOK_COVER, rt::payload(world_index_));
    return true;
}

bool book_icon::clear() {
    touch_.reset();
    complete_.reset();
    added_.reset();
    back_to_normal_.cancel();
    if (deco_) {
        deco_->clear();
        deco_->remove_from_parent();
        deco_.reset();
    }
    current_ani_.clear();
    world_index_ = -1;
    return true;
}

}  // namespace stages::world::worldmap::map::gate
