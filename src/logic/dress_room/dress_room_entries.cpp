#include "logic/dress_room/dress_room_entries.h"

#include "logic/dress_room/dress_room_connect_manager.h"
#include "logic/dress_room/full_set/data/local_data.h"
#include "logic/dress_room/full_set/full_set_manager.h"
#include "logic/dress_room/full_set/info/full_set_info_manager.h"
#include "logic/dress_room/local_data.h"
#include "logic/dress_room/save_data.h"
#include "logic/game/batch_family.h"
#include "logic/game/game_connect_manager.h"
#include "logic/game/game_manager.h"
#include "logic/game/offline_changes.h"
#include "logic/game/startup_entries.h"
#include "logic/user/worn_full_set.h"

namespace logic::dress_room {

void dress_room_entries::install() {
    game::game_manager& manager = game::game_manager::getInstance();
    manager.set_table(game::static_table::dress_room, &local_data::getInstance());
    manager.set_table(game::static_table::full_set, &full_set::data::local_data::getInstance());
    // Read as soon as the full-set table is in; at a logout the records go
    // back to their start before the worn set does.
    manager.set_dress_room_store([] { return save_data::getInstance().load(); },
                                 [] {
                                     full_set::info::full_set_info_manager::getInstance().reset();
                                     full_set::full_set_manager::getInstance().reset();
                                 });
    // What the user record's requests read and apply of the worn set.
    user::worn_full_set::getInstance().set_dress_room(
        {[] { return full_set::full_set_manager::getInstance().current_full_set_index(); },
         [](std::uint32_t in_set, double in_exp) {
             return full_set::info::full_set_info_manager::getInstance().set_exp(in_set,
                                                                                  static_cast<std::int64_t>(in_exp));
         },
         [](std::uint32_t in_set) {
             return full_set::full_set_manager::getInstance().set_current_full_set(in_set, true, true, false);
         }});
    using game::batch_family;
    game::game_connect_manager::set_batch_sender(batch_family::basic_dress,
                                                 [] { dress_room_connect_manager::getInstance().send_get_have_req(); });
    // The owned sets as an offline change names them: the server keeps
    // those owned on either side and adds the device's experience gain.
    using game::offline_changes;
    using full_set::info::full_set_info_manager;
    offline_changes::set_family(
        game::record_family::dress,
        offline_changes::table_family(
            full_set_info_manager::OWNED_SET_RULES, [] { return full_set_info_manager::getInstance().owned_sets(); },
            [](offline_changes::done_fn in_done) {
                dress_room_connect_manager::getInstance().send_get_have_req(std::move(in_done));
            }));
}

}  // namespace logic::dress_room
