#include "ui/popups/ranking_worldmap/ranking_worldmap_lists.h"

#include <algorithm>

#include "logic/dress_room/full_set/full_set_manager.h"
#include "logic/friend/friend_manager.h"
#include "logic/stage_data/info/stage_info_manager.h"
#include "logic/stage_data/stage_data_manager.h"
#include "logic/user/user_data.h"

namespace ui::popups::ranking_worldmap {

namespace {
using list::row_info;

// The player's cleared stage before the challenge, or none.
const logic::stage_data::info::stage_info_data* own_last_stage() {
    const std::int32_t challenge = logic::stage_data::stage_data_manager::getInstance().challenge_stage_index();
    if (challenge < 0) return nullptr;
    auto& stages = logic::stage_data::info::stage_info_manager::getInstance();
    const std::int32_t level = stages.get_level(static_cast<std::uint32_t>(challenge));
    if (level <= 1) return nullptr;
    return stages.get_data_using_level(static_cast<std::uint32_t>(level - 1), 0);
}
}  // namespace

std::vector<row_info> ranking_worldmap_lists::stage_friends() {
    std::vector<row_info> rows;
    for (const auto& friend_ : logic::friend_::friend_manager::getInstance().get_installed_friends())
        rows.push_back({friend_.uid(), friend_.name(), 0, friend_.full_set_index(), friend_.last_stage_level(),
                        friend_.last_stage_score()});
    if (const auto* record = own_last_stage()) {
        const auto& me = logic::user::user_data::getInstance();
        rows.push_back({me.uid(), me.name(), 0,
                        logic::dress_room::full_set::full_set_manager::getInstance().current_full_set_index(),
                        static_cast<std::uint32_t>(record->level()), static_cast<double>(record->best_score())});
    }
    std::stable_sort(rows.begin(), rows.end(), [](const row_info& in_a, const row_info& in_b) {
        if (in_a.stage_level != in_b.stage_level) return in_a.stage_level > in_b.stage_level;
        return in_a.score > in_b.score;
    });
    number_by_position(rows);
    return rows;
}

void ranking_worldmap_lists::number_by_position(std::vector<row_info>& io_rows) {
    std::int64_t rank = 0;
    for (row_info& row : io_rows) row.rank = ++rank;
}

}  // namespace ui::popups::ranking_worldmap
