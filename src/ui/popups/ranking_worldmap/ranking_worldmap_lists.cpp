#include "ui/popups/ranking_worldmap/ranking_worldmap_lists.h"

#include <algorithm>

#include "logic/dress_room/full_set/full_set_manager.h"
#include "logic/friend/friend_manager.h"
#include "logic/stage_data/info/stage_info_manager.h"
#include "logic/stage_data/stage_data_manager.h"
#include "logic/stage_world_ranking/stage_world_ranking_manager.h"
#include "logic/user/user_data.h"

namespace ui::popups::ranking_worldmap {

namespace {
using list::row_info;
using logic::stage_world_ranking::ranking_stage_info;
using logic::stage_world_ranking::stage_world_ranking_manager;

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

std::vector<row_info> ranking_worldmap_lists::numbered(const std::vector<ranking_stage_info>& in_rows) {
    std::vector<row_info> rows;
    rows.reserve(in_rows.size());
    std::int64_t rank = 0;
    for (const ranking_stage_info& entry : in_rows)
        rows.push_back({entry.uid(), entry.name(), ++rank, entry.full_set_index(),
                        static_cast<std::uint32_t>(std::max(0, entry.stage_level())), entry.score()});
    return rows;
}

std::vector<row_info> ranking_worldmap_lists::stage_all() { return numbered(stage_world_ranking_manager::getInstance().vec()); }

std::vector<row_info> ranking_worldmap_lists::stage_friends() {
    std::vector<ranking_stage_info> entries;
    for (const auto& friend_ : logic::friend_::friend_manager::getInstance().get_installed_friends())
        entries.emplace_back(friend_.uid(), friend_.name(), friend_.pic(), 0, friend_.last_stage_score(),
                             friend_.full_set_index(), false, static_cast<std::int32_t>(friend_.last_stage_level()));
    if (const auto* record = own_last_stage()) {
        const auto& me = logic::user::user_data::getInstance();
        entries.emplace_back(me.uid(), me.name(), me.pic(), 0, static_cast<double>(record->best_score()),
                             logic::dress_room::full_set::full_set_manager::getInstance().current_full_set_index(),
                             false, record->level());
    }
    std::stable_sort(entries.begin(), entries.end(), [](const ranking_stage_info& in_a, const ranking_stage_info& in_b) {
        return stage_world_ranking_manager::sort_stage_friend_info(in_a, in_b) < 0;
    });
    return numbered(entries);
}

std::vector<row_info> ranking_worldmap_lists::survival(const std::vector<logic::score::ranking_info>& in_rows) {
    std::vector<row_info> rows;
    rows.reserve(in_rows.size());
    for (const auto& entry : in_rows)
        rows.push_back({entry.uid(), entry.name(), entry.rank(), entry.full_set_index(), 0, entry.score()});
    return rows;
}

}  // namespace ui::popups::ranking_worldmap
