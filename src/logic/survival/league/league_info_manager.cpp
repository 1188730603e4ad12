/*
 * Builds the fixed league table once, in the constructor, and answers every later question from
 * that map. A prize lookup takes two steps: the group rank becomes a range index, and the league's
 * own prize list is then read at that index. A lookup that fails gives null, 0 or an empty string,
 * so callers may pass league 0. The pointers handed out stay good as long as the manager, because
 * nothing changes the map after construction.
 */
#include "logic/survival/league/league_info_manager.h"

#include <array>
#include <memory>
#include <vector>

#include "common_lib/owner/owners.h"
#include "logic/enums.h"
#include "logic/lang/lang_enum.h"
#include "logic/lang/lang_manager.h"
#include "logic/reward/reward_enum.h"
#include "logic/survival/survival_enum.h"

namespace logic::survival::league {

namespace {

using reward::reward_detail_data;
using reward::reward_enum;

struct league_row {
    std::uint32_t league;
    const std::int32_t* name_id;
    std::uint32_t allocation_ratio;
    reward_detail_data common_reward;
    // Lists may be shorter than the six rank ranges: league D has three entries, so its ranks 11
    // to 100 win no rubies.
    std::vector<std::uint32_t> rubies_by_range;
};

// The highest group rank of each prize range, best range first.
constexpr std::array<std::uint32_t, 6> RANGE_LAST_RANKS = {1, 5, 10, 30, 50, 100};

}  // namespace

league_info_manager::league_info_manager(guard) {
    using lang::lang_enum;
    // Ratios must rise from S to D, since calc_league takes the first one that is large enough.
    const league_row rows[] = {
        {survival_enum::LEAGUE_S, &lang_enum::TXT_SURVIVAL_LEAGUE_NAME1, 1, {reward_enum::TYPE_PICK_CARD_RARE, 2},
         {100, 50, 30, 15, 10, 5}},
        {survival_enum::LEAGUE_A, &lang_enum::TXT_SURVIVAL_LEAGUE_NAME2, 10, {reward_enum::TYPE_PICK_CARD_NORMAL, 5},
         {50, 15, 10, 5, 3, 1}},
        {survival_enum::LEAGUE_B, &lang_enum::TXT_SURVIVAL_LEAGUE_NAME3, 30, {reward_enum::TYPE_PICK_CARD_NORMAL, 3},
         {30, 10, 5, 3, 1}},
        {survival_enum::LEAGUE_C, &lang_enum::TXT_SURVIVAL_LEAGUE_NAME4, 50, {reward_enum::TYPE_PICK_CARD_NORMAL, 1},
         {15, 5, 3, 1}},
        {survival_enum::LEAGUE_D, &lang_enum::TXT_SURVIVAL_LEAGUE_NAME5, 100, {reward_enum::TYPE_GOLD, 500}, {10, 3, 1}},
    };
    for (const league_row& row : rows) {
        std::vector<reward_detail_data> prizes;
        // Order is kept, so a prize's position in the vector is its range index.
        for (std::uint32_t rubies : row.rubies_by_range) prizes.emplace_back(reward_enum::TYPE_RUBY, rubies);
        const std::string badge =
            enums::IMG_BASE_PATH + "popups/survival_badge/league" + std::to_string(row.league) + ".png";
        data_.emplace(row.league, league_info(lang::text_of(*row.name_id), badge, row.allocation_ratio,
                                              std::move(prizes), row.common_reward));
    }
}

league_info_manager& league_info_manager::getInstance() {
    return common_lib::owner::application().get<league_info_manager>(
        [] { return std::unique_ptr<league_info_manager>(new league_info_manager(guard{})); });
}

const league_info* league_info_manager::get_data(std::uint32_t in_league) const {
    const auto found = data_.find(in_league);
    return found == data_.end() ? nullptr : &found->second;
}

std::uint32_t league_info_manager::get_allocation_ratio(std::uint32_t in_league) const {
    const league_info* info = get_data(in_league);
    return info ? info->allocation_ratio() : 0;
}

std::string league_info_manager::get_name(std::uint32_t in_league) const {
    const league_info* info = get_data(in_league);
    return info ? info->name() : std::string();
}

std::string league_info_manager::get_filename(std::uint32_t in_league) const {
    const league_info* info = get_data(in_league);
    return info ? info->icon_filename() : std::string();
}

std::uint32_t league_info_manager::calc_league(std::uint32_t in_percent) const {
    // First fit from the best league down: 1 gives S, 10 gives A, 11 gives B and 50 gives C.
    // Whatever is above 50, even above 100, ends in D.
    for (std::uint32_t league = survival_enum::LEAGUE_S; league < survival_enum::LEAGUE_D; ++league)
        if (in_percent <= get_allocation_ratio(league)) return league;
    return survival_enum::LEAGUE_D;
}

std::uint32_t league_info_manager::range_index(std::uint32_t in_rank) {
    // Rank 7 is above 5 but not above 10, so it gives range 2; rank 0 gives range 0 and rank 101
    // gives NO_RANGE.
    for (std::uint32_t range = 0; range < RANGE_LAST_RANKS.size(); ++range)
        if (in_rank <= RANGE_LAST_RANKS[range]) return range;
    return NO_RANGE;
}

const reward::reward_detail_data* league_info_manager::get_reward(std::uint32_t in_league, std::uint32_t in_rank) const {
    const std::uint32_t range = range_index(in_rank);
    const league_info* info = get_data(in_league);
    // Rank 4 in league A is range 1, which is 15 rubies. Rank 11 in league D is range 3, past its
    // three prizes, so league_info returns null.
    return NO_RANGE == range || !info ? nullptr : info->get_reward(range);
}

}  // namespace logic::survival::league
