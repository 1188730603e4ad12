/*
 * Turns player records into rows, either from the held ranking or from one found player. Both ways
 * reset the list, add rows through add_row(), and only then compute the size and show the result.
 */
#include "ui/popups/friend_add/list.h"

#include "logic/friend/friend_manager.h"
#include "logic/stage_world_ranking/stage_world_ranking_manager.h"
#include "logic/user/user_data.h"
#include "ui/popups/friend_add/item.h"

namespace ui::popups::friend_add {

using logic::stage_world_ranking::ranking_stage_info;

void list::make(const std::shared_ptr<rt::texture_atlas>& in_atlas) {
    reset();
    const auto& players = logic::stage_world_ranking::stage_world_ranking_manager::getInstance().vec();
    // An empty ranking leaves the list emptied, without the size calculation or show().
    if (players.empty()) return;
    const std::string& me = logic::user::user_data::getInstance().uid();
    auto& friends = logic::friend_::friend_manager::getInstance();
    std::size_t count = 0;
    for (const ranking_stage_info& player : players) {
        if (count == MAX_RECOMMENDED) break;
        // Skipped players do not count towards the limit: if the player and one friend lead a
        // ranking of 12, the other 10 all get rows.
        if (player.uid().empty() || player.uid() == me || friends.get_friend(player.uid())) continue;
        add_row(in_atlas, player);
        ++count;
    }
    calc_size();
    show();
}

void list::make_using_data(const std::shared_ptr<rt::texture_atlas>& in_atlas, const ranking_stage_info& in_player) {
    reset();
    add_row(in_atlas, in_player);
    calc_size();
    show();
}

void list::add_row(const std::shared_ptr<rt::texture_atlas>& in_atlas, const ranking_stage_info& in_player) {
    // The row gets its own copy of the record, so it does not depend on the ranking's vector
    // staying unchanged.
    const rt::payload info = rt::payload::object(std::make_shared<ranking_stage_info>(in_player));
    // A new item is created only when add_info() does not take the record.
    if (!add_info(info)) add(std::make_shared<item>(in_atlas, owner_), info);
}

void list::refresh() {
    for (const auto& row : item_vec()) row->refresh();
}

}  // namespace ui::popups::friend_add
