#include "stages/world/hud/achievement_icon.h"

#include <string>

#include "logic/game/game_manager.h"
#include "sound/SoundManager.h"
#include "sound/sound_enum.h"

namespace stages::world::hud {

void achievement_icon::init() {
    init_deco(FILE, ARMATURE);
    init_alarm(ALARM_X, ALARM_Y);
    set_visible_alarm(false);
}

void achievement_icon::show() {
    refresh_alarm();
    icon_abstract::show();
}

// The achievements are not in the game yet, so no reward waits.
void achievement_icon::refresh_alarm() { set_count(0); }

void achievement_icon::set_count(std::uint32_t in_count) {
    if (1 > in_count) {
        set_visible_alarm(false);
        return;
    }
    set_alarm_text(std::to_string(in_count));
    set_visible_alarm(true);
}

// The press has sounded on release already; the achievements sound once more.
bool achievement_icon::do_action() {
    sound::SoundManager::getInstance().playEffect(sound::sound_enum::SOUND_BUTTON);
    logic::game::game_manager::getInstance().show_popup(POPUP_ACHIEVEMENT);
    return true;
}

}  // namespace stages::world::hud
