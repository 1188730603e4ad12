/*
 * Decides when the daily goals start over and holds the time at which that happens. Offline,
 * check_expire_time compares the game's clock with that time and clears the progress itself;
 * logged in, it hands the question to connect_manager, whose answer may call set_new_time. Changes
 * made by set_new_time and reset are saved at once, those by set_refresh_time are not.
 */
#include "logic/achievement_daily/achievement_daily_manager.h"

#include <cmath>
#include <memory>

#include "common_lib/owner/owners.h"
#include "logic/Session.h"
#include "logic/achievement_daily/achievement_daily_enum.h"
#include "logic/achievement_daily/achievement_daily_info_manager.h"
#include "logic/achievement_daily/connect_manager.h"
#include "logic/achievement_daily/save_data.h"
#include "logic/game/game_manager.h"
#include "logic/lang/lang_enum.h"
#include "logic/lang/lang_format.h"
#include "logic/lang/lang_manager.h"
#include "runtime/core/clock.h"

namespace logic::achievement_daily {

achievement_daily_manager& achievement_daily_manager::getInstance() {
    return common_lib::owner::account().get<achievement_daily_manager>(
        [] { return std::make_unique<achievement_daily_manager>(guard{}); });
}

void achievement_daily_manager::set_refresh_time(double in_value) {
    if (std::isfinite(in_value)) refresh_time_ = in_value;
}

bool achievement_daily_manager::set_new_time() {
    const rt::local_date now = rt::to_local(game::game_manager::getInstance().current_date_time());
    // Relies on from_local to carry an overflowing day: on 31 January it is given day 32.
    refresh_time_ = rt::from_local(now.year, now.month, now.day + 1, 0, 0, 0, now.millisecond);
    save_data::getInstance().save();
    return true;
}

bool achievement_daily_manager::reset() {
    refresh_time_ = NO_TIME;
    save_data::getInstance().save();
    return true;
}

bool achievement_daily_manager::check_expire_time() {
    if (Session::getInstance().did_login()) return connect_manager::getInstance().send_check_expire_time_req();
    // With no time set yet, a day is started but existing progress is kept.
    if (NO_TIME == refresh_time_) return set_new_time();
    // Reaching the refresh time exactly already counts as passed.
    if (game::game_manager::getInstance().current_date_time() < refresh_time_) return false;
    set_new_time();
    achievement_daily_info_manager::getInstance().reset();
    return true;
}

std::string achievement_daily_manager::str_condition(std::int32_t in_condition_index, double in_condition_value) {
    using E = achievement_daily_enum;
    using lang::lang_enum;
    // Stays -1 for a condition that is not a daily one, which gives an empty text.
    std::int32_t name = -1;
    if (E::CONDITION_TYPE_PLAY_SURVIVAL == in_condition_index) name = lang_enum::TXT_SURVIVAL_MODE;
    if (E::CONDITION_TYPE_PLAY_STAGE == in_condition_index) name = lang_enum::TXT_STAGE2;
    if (name < 0) return "";
    // The cast drops the fraction, so 3.0 is shown as "3" and not "3.000000".
    return lang::lang_format::fill(lang::text_of(lang_enum::TXT_ACM_DAILY_CONDITION_PLAY),
                                   {std::to_string(static_cast<std::int64_t>(in_condition_value)), lang::text_of(name)});
}

}  // namespace logic::achievement_daily
