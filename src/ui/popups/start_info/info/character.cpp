#include "ui/popups/start_info/info/character.h"

#include "runtime/display/touch.h"
#include "sound/SoundManager.h"
#include "sound/sound_enum.h"
#include "ui/popup/gpu/popup_enums.h"
#include "ui/popup/gpu/popup_manager.h"

namespace ui::popups::start_info::info {

character::character() {
    // The listener is the panel's own, so it ends with the panel.
    touch_listener_ = add_listener(rt::display_events::TOUCH, [this](rt::event& in_event) { on_touch(in_event); });
}

void character::init_character() {
    if (character_ || !parent()) return;
    character_ = std::make_unique<ui::figure::overview_character_front_gpu>(self<rt::container>(), 0, 0, 1);
    // The skeleton may come from the factory at once or arrive later.
    loaded_listener_ = character_->add_listener(ui::figure::overview_character_abstract_gpu::EVENT_LOADED,
                                                [this](rt::event&) { make_touchable(); });
    character_->init_armature_set();
    make_touchable();
}

void character::make_touchable() {
    if (character_) character_->set_touchble(true);
}

void character::on_touch(rt::event& in_event) {
    if (!rt::get_touch(in_event, this, rt::touch_phase::began)) return;
    ui::popup::gpu::popup_manager::getInstance().show(ui::popup::gpu::popup_enums::POPUP_DRESS_ROOM);
    sound::SoundManager::getInstance().playEffect(sound::sound_enum::SOUND_BUTTON);
    // The action log that would note "dress_room_start_info" keeps nothing in this game.
}

void character::clear_character() {
    loaded_listener_ = {};
    if (!character_) return;
    character_->clear();
    character_.reset();
}

bool character::clear() {
    clear_character();
    touch_listener_ = {};
    return true;
}

}  // namespace ui::popups::start_info::info
