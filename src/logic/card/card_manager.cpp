/*
 * Keeps the two equip slots, decides which cards may be worn together, draws cards by grade odds
 * and tells which card features the cleared stages have opened. slots_ is what counts in a run and
 * saved_slots_ is what the store keeps; equipping without saving changes only the first. When
 * set_equip_index is asked to send and the player is logged in, it changes slots_, passes the
 * request to card_connect_manager and returns without saving or raising an event. Otherwise it
 * does both itself, as its flags say.
 */
#include "logic/card/card_manager.h"

#include <array>
#include <memory>

#include "common_lib/owner/owners.h"
#include "logic/Session.h"
#include "logic/card/card_connect_manager.h"
#include "logic/card/card_info_manager.h"
#include "logic/card/local_data.h"
#include "logic/card/save_data.h"
#include "logic/lang/lang_enum.h"
#include "logic/lang/lang_manager.h"
#include "logic/reward/local_data.h"
#include "logic/reward/reward_enum.h"
#include "logic/stage_data/info/stage_info_manager.h"
#include "logic/game/game_manager.h"
#include "runtime/core/loop.h"
#include "runtime/events/payload.h"

namespace logic::card {

namespace {

// The main stage of that level has a star.
bool is_clear_main_stage(std::uint32_t in_stage_lv) {
    return stage_data::info::stage_info_manager::getInstance().is_clear_stage(in_stage_lv, 0);
}

bool is_clear_stage_of_type(std::uint32_t in_reward_type) {
    // The stage level that opens a feature comes from the reward table; without a row of that type
    // the feature stays closed.
    const reward::reward_data* row = reward::local_data::getInstance().get_data_using_type(in_reward_type);
    return row && is_clear_main_stage(row->stage_lv());
}

// The grade for a draw r in 0..9999: the first bound above r, in order C to SS.
std::int32_t draw_grade(const std::array<int, card_enum::GRADE_COUNT>& in_bounds) {
    const int r = rt::loop::current().rng().next_int(10000);
    for (std::uint32_t grade = 0; grade < card_enum::GRADE_COUNT; ++grade)
        if (r < in_bounds[grade]) return local_data::getInstance().get_random_card_index_using_grade(grade);
    // Reached only if the last bound were below 10000; the three tables used here end at 10000, so
    // the loop returns first.
    return -1;
}

std::int32_t read_slot(const card_manager::json& in_object, const char* in_key) {
    const auto found = in_object.find(in_key);
    // A missing key, a value that is no integer and a number outside -1 to INT32_MAX all read as
    // an empty slot.
    if (found == in_object.end() || !found->is_number_integer()) return -1;
    const std::int64_t value = found->get<std::int64_t>();
    return value < -1 || value > INT32_MAX ? -1 : static_cast<std::int32_t>(value);
}

}  // namespace

card_manager& card_manager::getInstance() {
    return common_lib::owner::account().get<card_manager>([] { return std::make_unique<card_manager>(guard{}); });
}

std::int32_t card_manager::get_equip_index(std::uint32_t in_slot) const {
    return card_enum::MAX_SLOT <= in_slot ? -1 : slots_[in_slot];
}

bool card_manager::already_equip(std::int64_t in_card) const {
    // The sign test keeps a card of -1 from matching an empty slot.
    return 0 <= in_card && (slots_[0] == in_card || slots_[1] == in_card);
}

bool card_manager::set_equip_index(std::uint32_t in_slot, std::int32_t in_card, bool in_need_save,
                                   bool in_need_dispatch, bool in_need_send_server, bool in_is_force) {
    if (card_enum::MAX_SLOT <= in_slot) return false;
    if (card_enum::SLOT2 == in_slot && !is_enable_use_additional_slot() && !in_is_force) return false;
    // With two slots, 1 - in_slot names the other one; this relies on the range check above.
    const std::int32_t other = slots_[1 - in_slot];
    // Testing for -1 lets a slot be emptied while the other one is empty too.
    bool same_kind = -1 != in_card && other == in_card;
    if (!same_kind && -1 != in_card && -1 != other) {
        const card_data* mine = local_data::getInstance().get_data_using_index(in_card);
        const card_data* theirs = local_data::getInstance().get_data_using_index(other);
        // Cards of kind 0 never clash, and neither does a card the table lacks, since its kind is
        // unknown.
        same_kind = mine && theirs && card_enum::TYPE_NONE != mine->type() && mine->type() == theirs->type();
    }
    if (same_kind) {
        Session::getInstance().show_error_popup(lang::text_of(lang::lang_enum::TXT_CARD_EQUIP_FAIL_SAME_KIND));
        return false;
    }
    // From here the card counts in a run, while saved_slots_ still holds the former one.
    slots_[in_slot] = in_card;
    // The server's answer puts the card in again, saved and announced.
    if (in_need_send_server && Session::getInstance().did_login()) {
        card_connect_manager::getInstance().send_equip_req(in_slot, in_card);
        return true;
    }
    if (in_need_save) {
        // Updated before save() so the store gets the new card; a card put in without saving never
        // reaches this array here.
        saved_slots_[in_slot] = in_card;
        save_data::getInstance().save();
    }
    if (in_need_dispatch) dispatch_refresh(static_cast<std::int32_t>(in_slot));
    return true;
}

void card_manager::reset() {
    slots_ = {-1, -1};
    saved_slots_ = slots_;
    save_data::getInstance().save();
}

void card_manager::load(const json& in_object) {
    if (!in_object.is_object()) return;
    slots_ = {read_slot(in_object, KEY_SLOT1), read_slot(in_object, KEY_SLOT2)};
    saved_slots_ = slots_;
}

// Bounds are cumulative, so a grade's odds are its bound less the one before: of 10000 draws C has
// 8900, B 1050, A 45, S 4 and SS 1. A draw of 9949 still gives B, 9950 gives A.
std::int32_t card_manager::calc_pick_normal_index() const { return draw_grade({8900, 9950, 9995, 9999, 10000}); }

// No draw is below C's bound of 0, so C cannot come: B has 85 %, A 14.6 %, S 0.39 % and SS 0.01 %.
std::int32_t card_manager::calc_pick_rare_index() const { return draw_grade({0, 8500, 9960, 9999, 10000}); }

// C and B are both shut out by a bound of 0, leaving A 95 %, S 4.5 % and SS 0.5 %.
std::int32_t card_manager::calc_pick_above_a_index() const { return draw_grade({0, 0, 9500, 9950, 10000}); }

// The card shop takes the pick as it opens, or as its pick event while it
// is open already.
bool card_manager::pick_from_server(std::int64_t in_card, std::int32_t in_pick_type) {
    // Tested first, so an index the table lacks neither adds a copy nor opens the shop.
    if (!local_data::getInstance().get_data_using_index(in_card)) return false;
    card_info_manager::getInstance().add_count(in_card);
    // The result is the shop's, so false here can follow a copy that was already added and stored.
    return show_card_shop(static_cast<std::int32_t>(in_card), in_pick_type);
}

void card_manager::refresh_equip() {
    if (Session::getInstance().did_login()) card_connect_manager::getInstance().send_get_equip_req();
    else save_data::getInstance().load();
}

bool card_manager::is_enable_use_card_shop() const {
    return is_clear_stage_of_type(reward::reward_enum::TYPE_OPEN_CARD_SHOP);
}

bool card_manager::is_enable_use_additional_slot() const {
    return is_clear_stage_of_type(reward::reward_enum::TYPE_ADD_CARD_SLOT);
}

// Unlike the two checks above, this one uses a fixed stage level, 20, and no reward row.
bool card_manager::is_enable_use_compose() const { return is_clear_main_stage(COMPOSE_STAGE_LV); }

}  // namespace logic::card
