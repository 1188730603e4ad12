// What the equipped cards do in a run, read from the slots as they stand.
#include <algorithm>
#include <functional>

#include "logic/card/card_info_manager.h"
#include "logic/card/card_manager.h"
#include "logic/card/local_data.h"

namespace logic::card {

namespace {

// Walks the equipped cards the table knows, slot 0 first.
void for_each_equipped(const card_manager& in_cards, const std::function<void(const card_data&)>& in_fn) {
    // An empty slot needs no test of its own: its -1 finds no row in the table, so in_fn is not
    // called for it.
    for (std::uint32_t slot = 0; slot < card_enum::MAX_SLOT; ++slot)
        if (const card_data* row = local_data::getInstance().get_data_using_index(in_cards.get_equip_index(slot)))
            in_fn(*row);
}

std::int32_t sum_of_ability(const card_manager& in_cards, std::uint32_t in_ability_type) {
    // Summed in 64 bits and capped on return, so two large values end at INT32_MAX instead of
    // turning negative in the cast.
    std::int64_t sum = 0;
    for_each_equipped(in_cards, [&](const card_data& in_row) {
        if (in_row.ability_type() == in_ability_type) sum += in_row.ability_value();
    });
    return static_cast<std::int32_t>(std::min<std::int64_t>(sum, INT32_MAX));
}

// The card of a slot when the argument is -1, and its copies when the
// count is -1.
std::uint32_t level_bonus(const card_manager& in_cards, std::uint32_t in_slot, std::int64_t in_card, std::int64_t in_count,
                          std::uint32_t (card_info_manager::*in_column)(std::int64_t, std::int64_t) const) {
    // in_column points to gold_add or score_add, so both bonuses share the same handling of -1.
    card_info_manager& owned = card_info_manager::getInstance();
    // For an empty slot the card stays -1; its count is then 0 and the column finds no row, so the
    // slot adds nothing.
    const std::int64_t card = -1 == in_card ? in_cards.get_equip_index(in_slot) : in_card;
    // Resolved after the card, because the default count belongs to that card. get_count makes an
    // entry of 0 for a card not looked up before, so even these const queries can grow the map of
    // owned cards.
    const std::int64_t count = -1 == in_count ? static_cast<std::int64_t>(owned.get_count(card)) : in_count;
    return (owned.*in_column)(card, count);
}

}  // namespace

double card_manager::check_use_move_speed_card() const {
    // A speed-up of 30 with a slow-down of 10 gives 0.2. A slow-down of 10 alone gives -0.1, so
    // callers have to accept a negative result.
    return (sum_of_ability(*this, card_enum::ABILITY_TYPE_ADD_GAME_SPEED) -
            sum_of_ability(*this, card_enum::ABILITY_TYPE_SUB_GAME_SPEED)) *
           0.01;
}

// A value of 25 gives 0.25; without such a card the result is 0, not 1.
double card_manager::check_use_add_exp_card() const { return sum_of_ability(*this, card_enum::ABILITY_TYPE_ADD_EXP) * 0.01; }

std::int32_t card_manager::check_use_add_time_card() const {
    // The seconds come from the help-count ability; there is no separate ability code for time.
    return sum_of_ability(*this, card_enum::ABILITY_TYPE_ADD_HELP_COUNT);
}

std::int32_t card_manager::check_use_sickle_shield_card() const {
    return sum_of_ability(*this, card_enum::ABILITY_TYPE_DEFEND_SICKLE);
}

std::int32_t card_manager::check_use_big_monster_shield_card() const {
    return sum_of_ability(*this, card_enum::ABILITY_TYPE_DEFEND_BIG_MONSTER);
}

std::int32_t card_manager::check_use_all_monster_shield_card() const {
    // Each shield method matches one exact code, so sickle and big-monster cards are not included
    // in this sum.
    return sum_of_ability(*this, card_enum::ABILITY_TYPE_DEFEND_ALL_MONSTER);
}

std::uint32_t card_manager::check_use_tile4_effect_card() const {
    std::uint32_t largest = 0;
    for_each_equipped(*this, [&](const card_data& in_row) {
        // Ranges do not stack: cards of 1 and 2 give 2, not 3.
        if (card_enum::ABILITY_TYPE_ADD_4TILE_RANGE == in_row.ability_type())
            largest = std::max(largest, in_row.ability_value());
    });
    return largest;
}

std::int32_t card_manager::check_use_add_combo_score_card() const {
    return sum_of_ability(*this, card_enum::ABILITY_TYPE_ADD_COMBO_SCORE);
}

std::int32_t card_manager::check_use_add_super_power_count_card() const {
    return sum_of_ability(*this, card_enum::ABILITY_TYPE_ADD_SUPER_POWER_COUNT);
}

std::int32_t card_manager::check_use_add_gold_card() const {
    std::int64_t sum = 0;
    for_each_equipped(*this, [&](const card_data& in_row) {
        // Matches the kind, not the ability code, so sum_of_ability cannot serve here: asking it
        // for code 3 would add up the cook cards.
        if (card_enum::TYPE_ADD_GOLD == in_row.type()) sum += in_row.ability_value();
    });
    return static_cast<std::int32_t>(std::min<std::int64_t>(sum, INT32_MAX));
}

std::int32_t card_manager::get_equip_card_index_using_ability_type(std::uint32_t in_ability_type) const {
    std::int32_t found = -1;
    for_each_equipped(*this, [&](const card_data& in_row) {
        // The walk cannot stop early, so the -1 test keeps the first match; without it a match in
        // slot 1 would replace the one in slot 0.
        if (-1 == found && in_row.ability_type() == in_ability_type) found = static_cast<std::int32_t>(in_row.index());
    });
    return found;
}

std::int32_t card_manager::calc_gold_add(std::int64_t in_card1, std::int64_t in_count1, std::int64_t in_card2,
                                         std::int64_t in_count2) const {
    // Each argument falls back on its own. With only in_count1 given as 6, the result is slot 0's
    // card at level 6 plus slot 1's card at the copies owned.
    return static_cast<std::int32_t>(level_bonus(*this, card_enum::SLOT1, in_card1, in_count1, &card_info_manager::gold_add) +
                                     level_bonus(*this, card_enum::SLOT2, in_card2, in_count2, &card_info_manager::gold_add));
}

std::int32_t card_manager::calc_score_add(std::int64_t in_card1, std::int64_t in_count1, std::int64_t in_card2,
                                          std::int64_t in_count2) const {
    // The two percentages are added, not compounded: rows of 10 and 5 give 15.
    return static_cast<std::int32_t>(
        level_bonus(*this, card_enum::SLOT1, in_card1, in_count1, &card_info_manager::score_add) +
        level_bonus(*this, card_enum::SLOT2, in_card2, in_count2, &card_info_manager::score_add));
}

}  // namespace logic::card
