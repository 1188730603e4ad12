#include "logic/achievement_daily/achievement_daily_entries.h"

#include "logic/achievement_daily/achievement_daily_info_manager.h"
#include "logic/achievement_daily/achievement_daily_manager.h"
#include "logic/achievement_daily/connect_manager.h"
#include "logic/achievement_daily/day_change.h"
#include "logic/achievement_daily/local_data.h"
#include "logic/achievement_daily/save_data.h"
#include "logic/game/batch_family.h"
#include "logic/game/game_connect_manager.h"
#include "logic/game/game_manager.h"
#include "logic/game/offline_changes.h"
#include "logic/game/startup_entries.h"

namespace logic::achievement_daily {

void achievement_daily_entries::install() {
    game::game_manager& manager = game::game_manager::getInstance();
    manager.set_table(game::static_table::achievement_daily, &local_data::getInstance());
    // The leaving player's day is saved empty and without a refresh time.
    manager.set_store(
        game::saved_store::achievement_daily, [] { return save_data::getInstance().load(); },
        [] {
            achievement_daily_info_manager::getInstance().reset();
            achievement_daily_manager::getInstance().reset();
        });
    using game::batch_family;
    // The expiry check always asks for the day's progress after it.
    game::game_connect_manager::set_batch_sender(batch_family::basic_achievement_daily,
                                                 [] { achievement_daily_manager::getInstance().check_expire_time(); });
    // The day's progress as an offline change names it, with its day.
    using game::offline_changes;
    offline_changes::family day;
    day.record = day_change::record;
    day.diff = day_change::diff;
    day.read = [](offline_changes::done_fn in_done) { connect_manager::getInstance().send_get_req(std::move(in_done)); };
    offline_changes::set_family(game::record_family::achievement_daily, std::move(day));
}

}  // namespace logic::achievement_daily
