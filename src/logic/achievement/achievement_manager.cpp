/*
 * Gathers the counts of a run in a list in memory and, on add_reserved_value, feeds them to
 * achievement_info_manager, which decides what counts and does the saving and reporting. The tile
 * and item counters only choose an achievement and a condition and go through
 * reserve_value_in_game. Apart from that, it turns a condition index into display text and picks
 * one marked entry for the alarm popup.
 */
#include "logic/achievement/achievement_manager.h"

#include <algorithm>
#include <memory>

#include "common_lib/owner/owners.h"
#include "logic/achievement/achievement_enum.h"
#include "logic/achievement/achievement_info_manager.h"
#include "logic/achievement/save_data.h"
#include "logic/game/game_manager.h"
#include "logic/lang/lang_enum.h"
#include "logic/lang/lang_format.h"
#include "logic/lang/lang_manager.h"
#include "logic/util/util.h"

namespace logic::achievement {

namespace {

using E = achievement_enum;
using lang::lang_enum;

// Plain decimal, as the counts are whole.
std::string plain_number(double in_value) { return std::to_string(static_cast<std::int64_t>(in_value)); }

// The number is handed over first and the name second. Conditions without a name pass -1, which
// skips the text lookup and gives an empty name.
std::string fill_condition(std::int32_t in_text_id, std::int32_t in_name_id, double in_value) {
    const std::string name = in_name_id < 0 ? std::string() : lang::text_of(in_name_id);
    return lang::lang_format::fill(lang::text_of(in_text_id), {plain_number(in_value), name});
}

// The thing a "use" condition names.
std::int32_t use_name_of(std::int32_t in_condition_index) {
    // The -1 for any other condition is what str_condition tests to answer with an empty text.
    switch (in_condition_index) {
        case E::CONDITION_USE_ITEM_THUNDER: return lang_enum::TXT_ITEM_NAME_THUNDER;
        case E::CONDITION_USE_ITEM_BRIDGE: return lang_enum::TXT_ITEM_NAME_BRIDGE;
        case E::CONDITION_USE_ITEM_TIME_STOP: return lang_enum::TXT_ITEM_TIME_STOP;
        case E::CONDITION_USE_ITEM_FIREWORK: return lang_enum::TXT_ITEM_NAME_FIREWORK;
        case E::CONDITION_USE_ITEM_3X3: return lang_enum::TXT_HELP_TITLE_TILE3X3;
        case E::CONDITION_USE_ITEM_BOMB: return lang_enum::TXT_HELP_TITLE_TILE5;
        case E::CONDITION_USE_REVIVAL: return lang_enum::TXT_REVIVAL;
        default: return -1;
    }
}

}  // namespace

achievement_manager& achievement_manager::getInstance() {
    return common_lib::owner::account().get<achievement_manager>(
        [] { return std::make_unique<achievement_manager>(guard{}); });
}

bool achievement_manager::reserve_value_in_game(std::int32_t in_index, std::int32_t in_condition_index,
                                                std::int32_t in_value) {
    // The list is made on the first reservation, so an empty optional means that nothing was
    // reserved since the last commit.
    if (!reserved_) reserved_.emplace();
    auto found = std::find_if(reserved_->begin(), reserved_->end(), [&](const achievement_reserved_data& in_each) {
        return in_each.index == in_index && in_each.condition_index == in_condition_index;
    });
    // A new row starts at 0 and takes its value from the addition below, the same path as an
    // existing row. The result of insert must be kept, as growing the vector invalidates the old
    // iterator. Reserving 2 and then 5 for the same pair leaves one row holding 7.
    if (found == reserved_->end()) found = reserved_->insert(reserved_->end(), {in_index, in_condition_index, 0});
    found->value += in_value;
    return true;
}

bool achievement_manager::add_reserved_value() {
    if (!reserved_) return false;
    // Taken first: a count that ends the run again cannot commit twice.
    const std::vector<achievement_reserved_data> list = std::move(*reserved_);
    // Moving the vector out leaves the optional engaged with a moved-from list; the reset makes
    // reserved() report no list.
    reserved_.reset();
    achievement_info_manager& progress = achievement_info_manager::getInstance();
    // Each accepted row is saved and, when logged in, reported by itself, so the merging of equal
    // pairs during the run also keeps the number of writes and requests down.
    for (const achievement_reserved_data& each : list) progress.add_value(each.index, each.condition_index, each.value);
    return true;
}

bool achievement_manager::add_value_use_item(std::int32_t in_item_index) {
    // One use counts towards two achievements: the total over all items and the one whose
    // condition depends on the item.
    reserve_value_in_game(E::TYPE_USE_ITEM_TOTAL, E::CONDITION_USE_ITEM_TOTAL, 1);
    reserve_value_in_game(E::TYPE_USE_ITEM_SPECIFIC, E::convert_from_item_index_to_condition_type(in_item_index), 1);
    return true;
}

bool achievement_manager::add_value_tile_break(std::int32_t in_tile_kind, std::int32_t in_count) {
    if (TILE_KIND_BOX == in_tile_kind)
        return reserve_value_in_game(E::TYPE_BREAK_SPECIAL_TILE, E::CONDITION_BREAK_SPECIAL_TILE, in_count);
    // Kinds 1 to 6 share one achievement and are told apart by condition, the kind plus 2: kind 1
    // gives condition 3 and kind 6 gives 8. Kind 7 has an achievement of its own and is handled
    // below.
    if (1 <= in_tile_kind && in_tile_kind <= 6)
        return reserve_value_in_game(E::TYPE_BREAK_TILE, in_tile_kind + 2, in_count);
    if (7 == in_tile_kind) return reserve_value_in_game(E::TYPE_BREAK_TILE7, E::CONDITION_BREAK_TILE7, in_count);
    // Any other kind reserves nothing and does not create the list.
    return false;
}

std::string achievement_manager::str_condition(std::int32_t in_condition_index, double in_condition_value) {
    switch (in_condition_index) {
        case E::CONDITION_SURVIVAL_TOTAL_SCORE:
            // The score is formatted by convert_num and is the only value filled in; the other
            // conditions show a plain whole number.
            return lang::lang_format::fill(lang::text_of(lang_enum::TXT_ACM_CONDITION_TOTAL_SCORE),
                                           {util::util::convert_num(in_condition_value)});
        case E::CONDITION_TOTAL_DISTANCE:
            return fill_condition(lang_enum::TXT_ACM_CONDITION_TOTAL_DISTANCE, -1, in_condition_value);
        case E::CONDITION_BREAK_SPECIAL_TILE:
            return fill_condition(lang_enum::TXT_ACM_CONDITION_BREAK_SPECIAL_TILE, -1, in_condition_value);
        case E::CONDITION_PICK_RANDOM_BOX:
            return fill_condition(lang_enum::TXT_ACM_CONDITION_PICK_RANDOM_BOX, -1, in_condition_value);
        case E::CONDITION_USE_ITEM_TOTAL:
            return fill_condition(lang_enum::TXT_ACM_CONDITION_USE_ITEM_TOTAL, -1, in_condition_value);
        case E::CONDITION_USE_CRYSTAL:
            return fill_condition(lang_enum::TXT_ACM_CONDITION_USE_CRYSTAL, -1, in_condition_value);
        default: break;
    }
    // The name is found by offset, so the tile name ids must run in the same order as the
    // conditions, without gaps: CONDITION_BREAK_TILE1 + 2 uses TXT_TILE_NAME_NORMAL1 + 2.
    if (E::CONDITION_BREAK_TILE1 <= in_condition_index && in_condition_index <= E::CONDITION_BREAK_TILE7)
        return fill_condition(lang_enum::TXT_ACM_CONDITION_BREAK_TILE,
                              lang_enum::TXT_TILE_NAME_NORMAL1 + (in_condition_index - E::CONDITION_BREAK_TILE1),
                              in_condition_value);
    const std::int32_t name = use_name_of(in_condition_index);
    return name < 0 ? std::string() : fill_condition(lang_enum::TXT_ACM_CONDITION_USE, name, in_condition_value);
}

bool achievement_manager::check_show_alarm() {
    std::vector<achievement_info_data*> marked = achievement_info_manager::getInstance().get_need_show_alarm_data_vec();
    if (marked.empty()) return false;
    // Map keys are unique, so the index settles every remaining tie. Of two entries with ratio 1,
    // at levels 2 and 3, the one at level 3 is shown; at equal ratios an all-done entry, level -1,
    // ranks below those still at a level.
    const auto first = std::max_element(marked.begin(), marked.end(), [](const auto* in_a, const auto* in_b) {
        if (in_a->complete_ratio() != in_b->complete_ratio()) return in_a->complete_ratio() < in_b->complete_ratio();
        if (in_a->level() != in_b->level()) return in_a->level() < in_b->level();
        return in_a->index() < in_b->index();
    });
    (*first)->set_need_show_alarm(false);
    // The cleared mark is saved before the popup opens, so this alarm is not raised again after a
    // restart. Other marked entries keep their marks, and each later call shows one more.
    save_data::getInstance().save();
    game::game_manager::getInstance().show_popup(POPUP_ACHIEVEMENT_ALARM, rt::payload((*first)->index()));
    return true;
}

}  // namespace logic::achievement
