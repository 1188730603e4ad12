/*
 * Draws the achievement icon and keeps its badge at the sum of two reward counts, read from the
 * normal and the daily info managers. init builds the figure and the badge and subscribes to the
 * take and refresh events of both managers. Those events and show all end in refresh_alarm, which
 * reads both counts afresh instead of adding or subtracting, so a repeated event does no harm. A
 * press opens the achievement popup.
 */
#include "stages/world/hud/achievement_icon.h"

#include <string>

#include "logic/achievement/achievement_info_manager.h"
#include "logic/achievement/achievement_manager.h"
#include "logic/achievement_daily/achievement_daily_info_manager.h"
#include "logic/achievement_daily/achievement_daily_manager.h"
#include "logic/game/game_manager.h"
#include "sound/SoundManager.h"
#include "sound/sound_enum.h"

namespace stages::world::hud {

void achievement_icon::init() {
    init_deco(FILE, ARMATURE);
    init_alarm(ALARM_X, ALARM_Y);
    set_visible_alarm(false);
    using logic::achievement::achievement_manager;
    using logic::achievement_daily::achievement_daily_manager;
    achievement_manager& normal = achievement_manager::getInstance();
    achievement_daily_manager& daily = achievement_daily_manager::getInstance();
    // The callbacks capture this, so the subscriptions are held in a member and end with the icon
    // or at clear, whichever comes first.
    recount_ = {normal.on<achievement_manager::take_reward_event>(
                    [this](const achievement_manager::take_reward_event&) { refresh_alarm(); }),
                normal.on<achievement_manager::refresh_event>(
                    [this](const achievement_manager::refresh_event&) { refresh_alarm(); }),
                daily.on<achievement_daily_manager::take_reward_event>(
                    [this](const achievement_daily_manager::take_reward_event&) { refresh_alarm(); }),
                daily.on<achievement_daily_manager::refresh_event>(
                    [this](const achievement_daily_manager::refresh_event&) { refresh_alarm(); })};
}

bool achievement_icon::clear() {
    // The subscriptions go before the base is cleared, so no event can reach the badge after that.
    recount_ = {};
    return icon_abstract::clear();
}

void achievement_icon::show() {
    refresh_alarm();
    icon_abstract::show();
}

// Rewards waiting, normal and daily.
void achievement_icon::refresh_alarm() {
    // With 2 normal and 3 daily rewards waiting the badge reads 5.
    set_count(logic::achievement::achievement_info_manager::getInstance().complete_and_not_receive_reward_count() +
              logic::achievement_daily::achievement_daily_info_manager::getInstance().complete_and_not_receive_reward_count());
}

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
