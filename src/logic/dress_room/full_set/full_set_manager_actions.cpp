// The set manager's wearing, buying, challenge and trial rules.
#include <vector>

#include "logic/Session.h"
#include "logic/dress_room/dress_room_connect_manager.h"
#include "logic/dress_room/full_set/data/local_data.h"
#include "logic/dress_room/full_set/full_set_enum.h"
#include "logic/dress_room/full_set/full_set_manager.h"
#include "logic/dress_room/full_set/info/full_set_info_manager.h"
#include "logic/dress_room/save_data.h"
#include "logic/game/game_enum.h"
#include "logic/game/game_manager.h"
#include "logic/game/popup_queue.h"
#include "logic/game/save_data.h"
#include "logic/lang/lang_enum.h"
#include "logic/lang/lang_manager.h"
#include "logic/shop/shop_connect_manager.h"
#include "logic/shop/shop_enum.h"
#include "logic/shop/shop_manager.h"
#include "logic/stage_data/local_data.h"
#include "logic/stage_data/stage_data_enum.h"
#include "logic/stage_data/stage_data_manager.h"
#include "logic/user/user_data.h"
#include "logic/world/info/world_info_manager.h"
#include "logic/world/world_manager.h"
#include "runtime/io/local_store.h"

namespace logic::dress_room::full_set {

namespace {

using info::full_set_info_manager;

// The three popup numbers start_trial hides once a run has been started.
constexpr unsigned POPUP_START_INFO = 3;
constexpr unsigned POPUP_DRESS_ROOM = 16;
constexpr unsigned POPUP_SURVIVAL_START_INFO = 32;

// The index is unsigned, so one comparison is enough: with SET_COUNT at 5, indexes 0 to 4 pass. It
// says nothing about ownership.
bool is_set(std::uint32_t in_index) { return in_index < full_set_info_manager::SET_COUNT; }

}  // namespace

// Wears an owned set. An unknown set, an unowned one and the one already worn all give false, and
// then nothing is saved, sent or dispatched, so callers cannot tell the three cases apart from the
// result.
bool full_set_manager::set_current_full_set(std::uint32_t in_index, bool in_need_save, bool in_need_dispatch,
                                            bool in_need_send_server) {
    if (!is_set(in_index) || !full_set_info_manager::getInstance().is_bought(in_index)) return false;
    if (in_index == current_full_set_index_) return false;
    current_full_set_index_ = in_index;
    // With a login and in_need_send_server, the request replaces the local save, even when
    // in_need_save is also true. Without a login the same call falls through to the save, if one
    // was asked for.
    if (in_need_send_server && Session::getInstance().did_login())
        dress_room_connect_manager::getInstance().send_equip_req(in_index);
    else if (in_need_save)
        save_data::getInstance().save();
    // Dispatched after the index has changed, so a listener that asks for the current set already
    // gets the new one.
    if (in_need_dispatch)
        dispatch_event(EVENT_REFRESH, rt::payload(rt::payload_record{{KEY_INDEX, rt::payload(in_index)}}));
    return true;
}

// A forced purchase is priced in ruby, an ordinary one in gold. The result is empty when the set
// has no shop goods for that currency, which buy reports as BUY_NO_SET.
std::optional<shop::cost_data> full_set_manager::get_cost_data(std::uint32_t in_full_set_index, bool in_is_force) const {
    const std::uint32_t pay_type = in_is_force ? shop::shop_enum::PAY_TYPE_RUBY : shop::shop_enum::PAY_TYPE_GOLD;
    const shop::goods_id goods = shop::shop_enum::convert_full_set_type_to_shop_type(in_full_set_index, pay_type);
    if (shop::shop_enum::TYPE_NONE == goods) return std::nullopt;
    return shop::shop_manager::getInstance().calc_product_cost_info(goods);
}

// The price charged is the one the screens showed (promotions included);
// offline the charge, the grant and the wearing reach the disk together.
std::uint32_t full_set_manager::buy(std::uint32_t in_full_set_index, bool in_is_force) {
    // The set needs both a row in the table and one of the five progress records; having just one
    // of them is not enough. All the checks down to the busy test leave the player's data
    // unchanged.
    if (!data::local_data::getInstance().get_data_using_index(in_full_set_index) || !is_set(in_full_set_index))
        return BUY_NO_SET;
    if (full_set_info_manager::getInstance().is_bought(in_full_set_index)) return BUY_ALREADY_OWNED;
    const std::optional<shop::cost_data> cost = get_cost_data(in_full_set_index, in_is_force);
    if (!cost) return BUY_NO_SET;
    const user::user_data& user = user::user_data::getInstance();
    // Only the balance of the chosen currency counts, and an exact match is enough: a price of 300
    // passes with 300 ruby and fails with 299.
    if (in_is_force && user.ruby() < cost->price()) return BUY_NOT_ENOUGH_RUBY;
    if (!in_is_force && user.gold() < cost->price()) return BUY_NOT_ENOUGH_GOLD;
    shop::shop_connect_manager& shop = shop::shop_connect_manager::getInstance();
    if (shop.is_buying()) return BUY_BUSY;
    const std::uint32_t pay_type = in_is_force ? shop::shop_enum::PAY_TYPE_RUBY : shop::shop_enum::PAY_TYPE_GOLD;
    const shop::goods_id goods = shop::shop_enum::convert_full_set_type_to_shop_type(in_full_set_index, pay_type);
    const auto price = static_cast<std::uint32_t>(cost->price());
    // With a login, BUY_DONE means only that the shop took the request. Nothing is granted or worn
    // here, unlike in the offline path below.
    if (Session::getInstance().did_login()) return shop.buy_goods(goods, 1, pay_type, price) ? BUY_DONE : BUY_BUSY;
    // The group is opened before the charge and committed after the wearing, so it has to stay
    // around both steps. A purchase the shop refuses returns without reaching the commit.
    rt::local_store::group together;
    // Offline the shop charges and answers at once; its answer grants the set.
    if (!shop.buy_goods(goods, 1, pay_type, price)) return BUY_BUSY;
    // This has to follow buy_goods, because set_current_full_set refuses a set that is not yet
    // owned. It saves and dispatches but sends no request, as there is no login on this path.
    set_current_full_set(in_full_set_index, true, true, false);
    together.commit();
    return BUY_DONE;
}

// Marks the set owned, which also saves the dress store, and only then announces it, so the popup
// opens on a set that already counts as bought. It does not put the set on.
bool full_set_manager::buy_success(std::uint32_t in_full_set_index) {
    full_set_info_manager::getInstance().buy(in_full_set_index);
    game::game_manager::getInstance().show_popup(POPUP_DRESS_BOUGHT, rt::payload(in_full_set_index));
    return true;
}

// Compares the player's present value with the target, and reaching it exactly is enough. It looks
// only at the present state, while the check_complete_challenge methods look for the moment a
// target is crossed.
bool full_set_manager::is_complete_challenge(std::uint32_t in_type, std::int64_t in_value) const {
    switch (in_type) {
        case full_set_enum::CHALLENGE_TYPE_KOLU_LEVEL: {
            const std::int64_t level = get_challenge_value(in_type);
            // calc_level can give a negative number for no level. The first test keeps that from
            // counting as progress: a level of -1 against a target of -1 would pass the second
            // test alone.
            return 0 <= level && level >= in_value;
        }
        case full_set_enum::CHALLENGE_TYPE_STAR:
        case full_set_enum::CHALLENGE_TYPE_SURVIVAL_TOTAL_SCORE: return get_challenge_value(in_type) >= in_value;
        // An unknown type is never complete. Comparing the 0 that get_challenge_value gives for it
        // would complete any target of 0 or less.
        default: return false;
    }
}

std::int64_t full_set_manager::get_challenge_value(std::uint32_t in_type) const {
    switch (in_type) {
        case full_set_enum::CHALLENGE_TYPE_KOLU_LEVEL:
            // The level is worked out from the experience and not read from the record. The two
            // can differ after a fall in experience, because the stored level stays where it was.
            return calc_level(full_set_enum::TYPE_NORMAL,
                              full_set_info_manager::getInstance().get_exp(full_set_enum::TYPE_NORMAL));
        case full_set_enum::CHALLENGE_TYPE_STAR: return world::info::world_info_manager::getInstance().total_star();
        case full_set_enum::CHALLENGE_TYPE_SURVIVAL_TOTAL_SCORE:
            return static_cast<std::int64_t>(game::save_data::getInstance().total_survival_score());
        default: return 0;
    }
}

namespace {
// One notice a call: the first unowned set in table order whose challenge
// value the change crossed.
bool queue_crossed_challenge(std::uint32_t in_type, std::int64_t in_prev, std::int64_t in_current) {
    for (const data::full_set_data& set : data::local_data::getInstance().data()) {
        // Owned sets are passed over, so a challenge for a set the player already has raises no
        // notice and does not use up the single one allowed.
        if (set.challenge_type() != in_type || full_set_info_manager::getInstance().is_bought(set.index())) continue;
        const std::int64_t value = set.challenge_value();
        // The start is excluded and the end included, so consecutive changes announce a target
        // once. Going from 10 to 15 announces a target of 15 but not one of 10; a following change
        // from 15 to 20 does not announce 15 again.
        if (in_prev < value && value <= in_current) {
            logic::game::popup_queue::getInstance().push(logic::game::popup_queue::TYPE_DRESS_COMPLETE_CHALLENGE,
                                                       rt::payload(set.index()));
            // When 10 to 15 crosses targets of both 12 and 14, only the set that stands earlier in
            // the table is queued, whichever target is lower.
            return true;
        }
    }
    return false;
}
}  // namespace

bool full_set_manager::check_complete_challenge_star(std::int64_t in_prev_star, std::int64_t in_current_star) {
    // Without a rise no target can lie above the old value and at or below the new one, so the
    // walk through the table is skipped.
    if (in_current_star <= in_prev_star) return false;
    return queue_crossed_challenge(full_set_enum::CHALLENGE_TYPE_STAR, in_prev_star, in_current_star);
}

bool full_set_manager::check_complete_challenge_survival_total_score(std::int64_t in_prev_score,
                                                                     std::int64_t in_current_score) {
    if (in_current_score <= in_prev_score) return false;
    return queue_crossed_challenge(full_set_enum::CHALLENGE_TYPE_SURVIVAL_TOTAL_SCORE, in_prev_score, in_current_score);
}

// Relies on the record holding the experience from before its latest change, so it has to run
// after set_exp has stored both values. Straight after a load the two are equal and nothing is
// announced.
bool full_set_manager::check_complete_challenge_kolu_level() {
    full_set_info_manager& sets = full_set_info_manager::getInstance();
    const std::int64_t prev = calc_level(full_set_enum::TYPE_NORMAL, sets.get_prev_exp(full_set_enum::TYPE_NORMAL));
    const std::int64_t current = calc_level(full_set_enum::TYPE_NORMAL, sets.get_exp(full_set_enum::TYPE_NORMAL));
    // Most gains stay within a level and end here. A fall goes on, but finds no target, since the
    // range between the two levels is then empty.
    if (prev == current) return false;
    return queue_crossed_challenge(full_set_enum::CHALLENGE_TYPE_KOLU_LEVEL, prev, current);
}

// Prepares a trial run and starts it. Both lookups that can fail come first, so a false result
// leaves the current stage, the world and the trial set untouched.
bool full_set_manager::start_trial(std::uint32_t in_full_set_index) {
    const std::int32_t clear_type = full_set_enum::convert_to_stage_clear_type(in_full_set_index);
    // A negative clear type means the set has no trial stage. It must be caught before the cast
    // below, which would turn it into a huge unsigned number.
    if (clear_type < 0) return false;
    stage_data::data::stage_data* stage = stage_data::local_data::getInstance().get_data_using_type(
        stage_data::stage_data_enum::BASE_TYPE_TRIAL, static_cast<std::uint32_t>(clear_type));
    if (!stage) return false;
    stage_data::stage_data_manager::getInstance().set_current_stage(stage);
    world::world_manager::getInstance().set_current_world_info(0);
    // The green bear's run starts in her own clothes; the dress tile puts
    // the costume on.
    set_trial(full_set_enum::TYPE_GREENBEAR == in_full_set_index ? full_set_enum::TYPE_NORMAL : in_full_set_index);
    game::game_manager& game = game::game_manager::getInstance();
    // The start event goes out only after the stage, the world and the trial set are in place, so
    // that its listeners find the new run and not the previous one.
    game.dispatch_event(game::game_enum::EVENT_START);
    game.hide_popup(POPUP_DRESS_ROOM);
    game.hide_popup(POPUP_START_INFO);
    game.hide_popup(POPUP_SURVIVAL_START_INFO);
    return true;
}

// Only opens the popup, handing it the set and the start flag; the trial itself begins in
// start_trial.
bool full_set_manager::show_trial_popup(bool in_is_start, std::uint32_t in_index) {
    game::game_manager::getInstance().show_popup(
        POPUP_DRESS_TRIAL,
        rt::payload(rt::payload_record{{KEY_FULL_SET_INDEX, rt::payload(in_index)}, {KEY_IS_START, rt::payload(in_is_start)}}));
    return true;
}

void full_set_manager::dispatch_buy_current_full_set() {
    dispatch_event(EVENT_BUY_CURRENT_FULL_SET, rt::payload(rt::payload_record{}));
}

// Goes back to the normal set and ends any trial. The server is not told. If the normal set is
// already worn, set_current_full_set does nothing, so there is no save and no refresh event, but
// the trial index is still cleared.
bool full_set_manager::reset() {
    set_current_full_set(full_set_enum::TYPE_NORMAL, true, true, false);
    // -1 lies outside the set indexes 0 to 4, so it cannot be mistaken for a set on trial.
    trial_full_set_index_ = -1;
    return true;
}

// The normal set is called by its own name alone; the other sets get a space and the TXT_KOLU text
// after theirs. An index without a table row gives an empty string.
std::string full_set_manager::get_full_name(std::uint32_t in_full_set_index) const {
    const data::full_set_data* set = data::local_data::getInstance().get_data_using_index(in_full_set_index);
    if (!set) return "";
    if (full_set_enum::TYPE_NORMAL == in_full_set_index) return set->name();
    return set->name() + " " + lang::text_of(lang::lang_enum::TXT_KOLU);
}

}  // namespace logic::dress_room::full_set
