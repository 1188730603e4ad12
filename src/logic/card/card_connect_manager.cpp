/*
 * Carries the player's card picks, reinforcements and compositions to the server and brings its
 * answers into the owned copies and slots. Logged out, each action goes to card_manager's client
 * version instead. Logged in, busy_ holds the one action under way: it is set before the request
 * goes, blocks another action until finish_action empties it, and tells an answer what it belongs
 * to. Reinforce and compose are also kept in the card store, so settle_pending can send one again
 * after a kill. An action's end reaches listeners through dispatch_pick, with -1 for an error.
 */
#include "logic/card/card_connect_manager.h"

#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <utility>

#include "common_lib/owner/owners.h"
#include "loading/loading_manager.h"
#include "logic/Session.h"
#include "logic/card/card_enum.h"
#include "logic/card/card_info_manager.h"
#include "logic/card/card_manager.h"
#include "logic/card/count_change.h"
#include "logic/card/local_data.h"
#include "logic/card/save_data.h"
#include "logic/game/game_connect_manager.h"
#include "logic/game/offline_changes.h"
#include "logic/help/itutorial_manager.h"
#include "logic/log/log.h"
#include "logic/log/log_enum.h"
#include "logic/network/PacketIDManager.h"
#include "logic/shop/shop_connect_manager.h"
#include "logic/shop/shop_manager.h"
#include "logic/stage_data/stage_data_manager.h"
#include "logic/user/player_request.h"
#include "logic/user/user_connect_manager.h"
#include "logic/user/user_data.h"
#include "logic/util/answer_reader.h"
#include "logic/util/server_bounds.h"
#include "logic/util/util.h"

namespace logic::card {

namespace {

using network::PacketIDManager;
using user::player_request;

constexpr std::int64_t RESULT_OK = 1;
// Not an error answer: the chance failed, the material is spent all the same and the outcome is
// applied like a success.
constexpr std::int64_t RESULT_REINFORCE_FAILED = 10;

game::game_connect_manager& batches() { return game::game_connect_manager::getInstance(); }
card_manager& slots() { return card_manager::getInstance(); }
card_info_manager& owned() { return card_info_manager::getInstance(); }

bool did_login() { return Session::getInstance().did_login(); }

std::int64_t copies(std::int32_t in_card) { return static_cast<std::int64_t>(owned().get_count(in_card)); }

// A card of the table named by an answer element; none for anything else.
std::optional<std::int32_t> known_card(const util::answer_reader& in_answer, std::size_t in_index) {
    // The upper bound keeps the cast below lossless; without it a larger number could be cut down
    // to another card's index.
    const std::optional<std::int64_t> card = in_answer.to_int_in(in_index, 0, INT32_MAX);
    if (!card || !local_data::getInstance().get_data_using_index(*card)) return std::nullopt;
    return static_cast<std::int32_t>(*card);
}

// A slot answer's card: -1 for empty, else a card of the table.
std::optional<std::int32_t> slot_card(const util::answer_reader& in_answer, std::size_t in_index) {
    // Tested first because known_card accepts nothing below 0 and would turn an empty slot into an
    // error.
    if (in_answer.to_int(in_index) == -1) return -1;
    return known_card(in_answer, in_index);
}

void end_tutorial() {
    if (help::itutorial_manager* lessons = help::itutorial_manager::get(); lessons && lessons->is_playing()) lessons->end();
}

// The server charged the action, so the balances are asked for again here; the second text only
// goes into the logged purchase.
void refresh_currencies(const char* in_usage, const char* in_detail) {
    user::user_connect_manager::getInstance().send_my_info_req(in_usage);
    log::log::getInstance().custom_event("buy", in_detail, "", "", 1,
                                         stage_data::stage_data_manager::getInstance().current_stage_lv());
}

}  // namespace

// Belongs to the account owner. Answer callbacks come back through this method rather than a
// captured pointer, so a late answer meets the instance of that moment; if that one has no action
// under way, tutorial pick and action answers are dropped.
card_connect_manager& card_connect_manager::getInstance() {
    return common_lib::owner::account().get<card_connect_manager>(
        [] { return std::make_unique<card_connect_manager>(guard{}); });
}

// --- The player's actions --------------------------------------------------

bool card_connect_manager::pick_normal(bool in_is_tutorial, bool in_is_continuity) {
    if (!did_login()) return slots().pick_normal_client(in_is_tutorial, in_is_continuity);
    if (busy_) return false;
    const action pick{card_enum::PICK_TYPE_NORMAL, in_is_tutorial};
    if (in_is_tutorial) {
        // The lesson's pick waits without the circle.
        busy_ = pick;
        const bool sent = player_request::send(
            PacketIDManager::PACKET_PICK_CARD_TUTORIAL_REQ, player_request::keyed_fields(),
            [](const std::vector<std::string>& in_answer) { getInstance().on_pick_tuto_ans(in_answer); });
        // An unsent request gets no answer, so the action is ended here; otherwise busy_ would go
        // on blocking later ones.
        if (!sent) fail_action(*finish_action());
        return sent;
    }
    return buy_pick(in_is_continuity ? shop::shop_enum::TYPE_PICK_CARD_NORMAL_CONTINUITY
                                     : shop::shop_enum::TYPE_PICK_CARD_NORMAL,
                    pick);
}

bool card_connect_manager::pick_rare(bool in_is_continuity) {
    if (!did_login()) return slots().pick_rare_client(in_is_continuity);
    if (busy_) return false;
    return buy_pick(in_is_continuity ? shop::shop_enum::TYPE_PICK_CARD_RARE_CONTINUITY : shop::shop_enum::TYPE_PICK_CARD_RARE,
                    action{card_enum::PICK_TYPE_RARE, false});
}

// The server charges and draws; its answer comes back through the shop.
bool card_connect_manager::buy_pick(shop::goods_id in_goods, action in_action) {
    // A product without a price is not bought: the && below stops before buy_goods, and the pick
    // ends the same way as one that could not be sent.
    const std::optional<shop::cost_data> cost = shop::shop_manager::getInstance().calc_product_cost_info(in_goods);
    busy_ = in_action;
    const bool sent = cost && shop::shop_connect_manager::getInstance().buy_goods(
                                  in_goods, 1, cost->pay_type(), static_cast<std::uint32_t>(cost->price()));
    // No popup from here, unlike fail_action: listeners get -1 with the pick's type, taken from
    // the action being ended.
    if (!sent) slots().dispatch_pick(-1, finish_action()->pick_type);
    return sent;
}

// Called with the purchase's result: no card for a refused purchase, otherwise the card drawn. The
// pick type comes as a parameter, so unlike the tutorial pick's answer this one does not depend on
// busy_ still being filled.
void card_connect_manager::on_pick_answered(std::optional<std::int64_t> in_card, std::int32_t in_pick_type) {
    finish_action();
    if (!in_card || !local_data::getInstance().get_data_using_index(*in_card)) {
        // The shop has told of a refused purchase; a card we do not know is
        // told here.
        if (in_card) {
            util::answer_reader::trace_refused("card pick: a card the table lacks");
            Session::getInstance().show_error_popup();
        }
        slots().dispatch_pick(-1, in_pick_type);
        return;
    }
    // Counted before the event, so a listener that reads the copies already sees the new card.
    owned().add_count(*in_card);
    slots().dispatch_pick(static_cast<std::int32_t>(*in_card), in_pick_type);
}

void card_connect_manager::on_pick_tuto_ans(const std::vector<std::string>& in_answer) {
    const std::optional<action> pick = finish_action();
    // With no action under way the answer is stale and nothing is counted.
    if (!pick) return;
    const util::answer_reader answer(in_answer);
    const std::optional<std::int32_t> card = known_card(answer, 2);
    if (answer.to_int(1) != RESULT_OK || !card) {
        fail_action(*pick);
        return;
    }
    owned().add_count(*card);
    slots().dispatch_pick(*card, pick->pick_type);
}

bool card_connect_manager::reinforce(std::int32_t in_card, std::int32_t in_material, bool in_is_tutorial) {
    if (!did_login()) return slots().reinforce_client(in_card, in_material, in_is_tutorial);
    if (busy_) return false;
    // The cost is not taken here. It travels in the kept action and is used only if settle_pending
    // has to finish the action later. A tutorial costs 0, and so does a card for which no cost is
    // found.
    const std::int64_t cost = in_is_tutorial ? 0 : slots().reinforce_cost(in_card).value_or(0);
    return send_action(in_card, in_material, cost, action{card_enum::PICK_TYPE_REINFORCE, in_is_tutorial});
}

bool card_connect_manager::compose(std::int32_t in_first, std::int32_t in_second, bool in_is_tutorial) {
    if (!did_login()) return slots().compose_client(in_first, in_second, in_is_tutorial);
    if (busy_) return false;
    const card_data* first = local_data::getInstance().get_data_using_index(in_first);
    // The first card's grade sets the cost; a card the table lacks counts as 0 and is still sent,
    // so the server has the say.
    const std::int64_t cost = in_is_tutorial || !first ? 0 : slots().compose_cost(first->grade()).value_or(0);
    return send_action(in_first, in_second, cost, action{card_enum::PICK_TYPE_COMPOSE, in_is_tutorial});
}

bool card_connect_manager::send_action(std::int32_t in_first, std::int32_t in_second, std::int64_t in_cost,
                                       action in_action) {
    busy_ = in_action;
    circle_ = loading::loading_manager::getInstance().show_circle();
    // Kept before it goes: a kill before its answer is written leaves it to
    // the next login, whose upload would otherwise undo the server's change.
    // The same unique_str on every resend: the server applies it once.
    const save_data::pending_action kept{player_request::uid(), in_action.pick_type, in_action.is_tutorial, in_first,
                                         in_second, util::util::make_unique_str(), in_cost};
    if (!save_data::getInstance().keep_pending(kept))
        util::answer_reader::trace_refused("card action: the card store could not keep it");
    const bool sent = send_pending(kept, [](const std::vector<std::string>& in_answer) {
        getInstance().on_action_ans(in_answer);
    });
    if (!sent) {
        // The player is told the action failed, so the kept copy has to go too; left in place, the
        // next login would send it after all.
        save_data::getInstance().forget_pending();
        save_data::getInstance().save();
        fail_action(*finish_action());
    }
    return sent;
}

// Shared by the first send and the later resend, so both build the same request from the kept
// fields. Any pick type other than reinforce is sent as a compose.
bool card_connect_manager::send_pending(const save_data::pending_action& in_action,
                                        std::function<void(const std::vector<std::string>&)> in_on_answer) {
    const bool reinforce = card_enum::PICK_TYPE_REINFORCE == in_action.pick_type;
    const char* packet = reinforce ? (in_action.is_tutorial ? PacketIDManager::PACKET_CARD_REINFORCE_TUTORIAL_REQ
                                                            : PacketIDManager::PACKET_CARD_REINFORCE_REQ)
                                   : (in_action.is_tutorial ? PacketIDManager::PACKET_CARD_COMPOSE_TUTORIAL_REQ
                                                            : PacketIDManager::PACKET_CARD_COMPOSE_REQ);
    rt::http_form fields = player_request::fields();
    fields.add("src_idx", std::to_string(in_action.first));
    fields.add("dst_idx", std::to_string(in_action.second));
    fields.add("unique_str", in_action.unique_str);
    return player_request::send(packet, std::move(fields), std::move(in_on_answer));
}

// Read whole before anything changes: a card the table lacks, a missing
// element or a value that is no number is an error answer. The copies the
// outcome sets, and the pick event it shows.
std::optional<card_connect_manager::outcome> card_connect_manager::read_outcome(std::int32_t in_pick_type,
                                                                               const std::vector<std::string>& in_answer) {
    const util::answer_reader answer(in_answer);
    if (card_enum::PICK_TYPE_REINFORCE == in_pick_type) {
        const std::optional<std::int64_t> result = answer.to_int(1);
        const std::optional<std::int32_t> card = known_card(answer, 2);
        const std::optional<std::int32_t> material = known_card(answer, 3);
        if ((result != RESULT_OK && result != RESULT_REINFORCE_FAILED) || !card || !material) return std::nullopt;
        // The material is spent whether or not the chance held.
        outcome raised{{{*material, copies(*material) - 1}}, card_enum::REINFORCE_FAIL_INDEX};
        if (RESULT_OK == *result) {
            // Counts are new totals, not differences. Card 5 with 1 copy raised by card 7 with 4
            // gives 2 for card 5 and 3 for card 7. When both are card 5 with 3 copies, this line
            // replaces the 2 set above with 3, as the copy spent and the copy gained cancel out.
            raised.counts[*card] = copies(*card) + (*card == *material ? 0 : 1);
            raised.shown = *card;
        }
        return raised;
    }
    const std::optional<std::int32_t> made = known_card(answer, 2);
    const std::optional<std::int32_t> first = known_card(answer, 3);
    const std::optional<std::int32_t> second = known_card(answer, 4);
    if (answer.to_int(1) != RESULT_OK || !made || !first || !second) return std::nullopt;
    outcome composed{{{*first, copies(*first) - card_enum::COMPOSE_ENABLE_COUNT},
                      {*second, copies(*second) - card_enum::COMPOSE_ENABLE_COUNT}},
                     *made};
    composed.counts[*made] = copies(*made) + 1;
    return composed;
}

// The changed copies and the end of the pending action in one write: a
// kill leaves both or neither, and the next login settles what is left.
void card_connect_manager::apply_outcome(const std::optional<outcome>& in_outcome,
                                         std::optional<save_data::charge> in_charge) {
    save_data& store = save_data::getInstance();
    // Has to come before the write: after it, the store would hold the new counts and still the
    // action, and the next login would send that once more.
    store.forget_pending();
    // Without an outcome the copies stay as they are and the write only records that the action is
    // over.
    const bool saved = in_outcome ? store_counts(in_outcome->counts, in_charge) : store.save();
    if (!saved) util::answer_reader::trace_refused("card action: the card store could not be written");
}

void card_connect_manager::on_action_ans(const std::vector<std::string>& in_answer) {
    // Without an action under way the answer is dropped unapplied; the kept action, if there is
    // one, is left for settle_pending.
    const std::optional<action> done = finish_action();
    if (!done) return;
    const std::optional<outcome> result = read_outcome(done->pick_type, in_answer);
    // Runs for a refused answer as well, since that too ends the kept action. No charge is given,
    // because after a success the currencies are asked for again below.
    apply_outcome(result);
    if (!result) {
        fail_action(*done);
        return;
    }
    slots().dispatch_pick(result->shown, done->pick_type);
    if (card_enum::PICK_TYPE_REINFORCE == done->pick_type)
        refresh_currencies(log::log_enum::MONEY_USAGE_CARD_REINFORCE, log::log_enum::EVENT_DETAIL_BUY_CARD_REINFORCE);
    else
        refresh_currencies(log::log_enum::MONEY_USAGE_CARD_COMPOSE, log::log_enum::EVENT_DETAIL_BUY_CARD_COMPOSE);
}

// Sent again as it was: the server answers a unique_str it has applied the
// same again, and the device, which never wrote that answer, applies it now.
// The gold the device holds never lost the cost (the player may have earned
// more since), so the cost comes off it as a change; a refusal charges
// nothing.
void card_connect_manager::settle_pending(std::function<void()> in_then) {
    const std::optional<save_data::pending_action> kept = save_data::getInstance().pending();
    if (!kept) {
        // in_then runs on each path: at once when nothing is kept or the request does not go,
        // otherwise after the answer is applied, so whatever hangs on it is not held up by an
        // action that cannot be sent.
        in_then();
        return;
    }
    const std::int32_t pick_type = kept->pick_type;
    const std::int64_t cost = kept->cost;
    const bool sent = send_pending(*kept, [pick_type, cost, in_then](const std::vector<std::string>& in_answer) {
        const std::optional<outcome> result = read_outcome(pick_type, in_answer);
        std::optional<save_data::charge> charge;
        // A reinforcement that missed its chance has an outcome too and is charged. With 1000 gold
        // and a cost of 300 the charge carries 700, the new balance.
        if (result && 0 < cost)
            charge = save_data::charge{shop::shop_enum::PAY_TYPE_GOLD,
                                       user::user_data::getInstance().gold() - static_cast<double>(cost)};
        apply_outcome(result, charge);
        in_then();
    });
    if (!sent) in_then();
}

// Hands the action over and empties busy_ in one step, so a second call gets nothing. The circle
// is released whatever the action was, including picks, which do not take it here.
std::optional<card_connect_manager::action> card_connect_manager::finish_action() {
    circle_.release();
    return std::exchange(busy_, std::nullopt);
}

// Its callers have run finish_action first, so a listener that starts a new action on the -1 is
// not turned away as busy.
void card_connect_manager::fail_action(const action& in_action) {
    if (in_action.is_tutorial) end_tutorial();
    Session::getInstance().show_error_popup();
    slots().dispatch_pick(-1, in_action.pick_type);
}

// --- Owned copies and slots -------------------------------------------------

void card_connect_manager::send_get_have_req(std::function<void()> in_then) {
    // The ticket counts this request into the batch and is given back once the answer is handled,
    // even a refused one, so an unreadable list does not hold the batch open.
    const auto ticket = batches().add_send_basic_packet_count();
    player_request::send(PacketIDManager::PACKET_GET_CARD_HAVE_REQ, player_request::fields(),
                         [ticket, then = std::move(in_then)](const std::vector<std::string>& in_answer) {
                             // The server's copies hold whatever it applied of an action
                             // still pending here: that action is settled with them.
                             if (owned().load_by_server(in_answer)) {
                                 // Only after a list that loaded: with a refused one the pending
                                 // action must stay, since its effect on the copies is still
                                 // unknown.
                                 save_data::getInstance().forget_pending();
                                 save_data::getInstance().save();
                             }
                             // Sent from the answer, so the slots come in after the copies; this
                             // request takes no ticket of its own.
                             getInstance().send_get_equip_req();
                             batches().sub_send_basic_packet_count(ticket);
                             if (then) then();
                         });
}

void card_connect_manager::send_get_equip_req() {
    player_request::send(PacketIDManager::PACKET_GET_CARD_EQUIP_REQ, player_request::fields(),
                         [](const std::vector<std::string>& in_answer) { getInstance().on_get_equip_ans(in_answer); });
}

// Each slot goes in under the equip rules; one they refuse (the other
// slot's card or kind) is emptied here and on the server.
void card_connect_manager::on_get_equip_ans(const std::vector<std::string>& in_answer) {
    const util::answer_reader answer(in_answer);
    const std::optional<std::int32_t> first = slot_card(answer, 1);
    const std::optional<std::int32_t> second = slot_card(answer, 2);
    // Both slots are read before either is set, so an answer with one bad element leaves the slots
    // as they were.
    if (!first || !second) {
        util::answer_reader::trace_refused(PacketIDManager::PACKET_GET_CARD_EQUIP_REQ);
        return;
    }
    card_manager& cards = slots();
    for (const auto& [slot, card] : {std::pair{card_enum::SLOT1, *first}, std::pair{card_enum::SLOT2, *second}})
        if (!cards.set_equip_index(slot, card, false, false, false, true))
            cards.set_equip_index(slot, -1, false, false, true, true);
    cards.keep_slots();
    cards.dispatch_refresh(-1);
    save_data::getInstance().save();
}

void card_connect_manager::send_equip_req(std::uint32_t in_slot, std::int32_t in_card) {
    rt::http_form fields;
    fields.add("uid", player_request::uid());
    fields.add("slot_idx", std::to_string(in_slot));
    fields.add("card_idx", std::to_string(in_card));
    fields.add("db_idx", player_request::db_idx());
    player_request::send(PacketIDManager::PACKET_EQUIP_CARD_REQ, std::move(fields),
                         [](const std::vector<std::string>& in_answer) { getInstance().on_equip_ans(in_answer); });
}

void card_connect_manager::on_equip_ans(const std::vector<std::string>& in_answer) {
    const util::answer_reader answer(in_answer);
    // A short answer is passed over silently, while a full one with a bad slot or card is traced
    // as refused.
    if (3 > answer.size()) return;
    const std::optional<std::int64_t> slot = answer.to_int_in(1, 0, card_enum::MAX_SLOT - 1);
    const std::optional<std::int32_t> card = slot_card(answer, 2);
    if (!slot || !card) {
        util::answer_reader::trace_refused(PacketIDManager::PACKET_EQUIP_CARD_REQ);
        return;
    }
    slots().set_equip_index(static_cast<std::uint32_t>(*slot), *card, true, true, false, true);
}

void card_connect_manager::compose_tuto_add_card() {
    player_request::send(PacketIDManager::PACKET_CARD_COMPOSE_TUTO_ADD_CARD_REQ, player_request::keyed_fields(),
                         [](const std::vector<std::string>& in_answer) {
                             getInstance().on_compose_tuto_add_card_ans(in_answer);
                         });
}

void card_connect_manager::on_compose_tuto_add_card_ans(const std::vector<std::string>& in_answer) {
    const util::answer_reader answer(in_answer);
    if (6 > answer.size()) return;
    const std::optional<std::int64_t> result = answer.to_int(1);
    const std::optional<std::int32_t> first = known_card(answer, 2);
    const std::optional<std::int64_t> first_count = answer.to_int_in(3, 0, util::server_bounds::MAX_COUNT);
    const std::optional<std::int32_t> second = known_card(answer, 4);
    const std::optional<std::int64_t> second_count = answer.to_int_in(5, 0, util::server_bounds::MAX_COUNT);
    // Here a result other than 0 passes, not just RESULT_OK. All five elements have to be good
    // before the first count changes.
    if (!result || 0 == *result || !first || !first_count || !second || !second_count) {
        end_tutorial();
        Session::getInstance().show_error_popup();
        return;
    }
    owned().set_count(*first, static_cast<std::int64_t>(owned().get_count(*first)) + *first_count);
    // The count is read again after the first set_count, so if both elements name the same card,
    // held 0 times and given 2 and 2, it ends at 4.
    owned().set_count(*second, static_cast<std::int64_t>(owned().get_count(*second)) + *second_count);
}

// --- What an offline change names ------------------------------------------

game::record_merge::table card_connect_manager::equipped() {
    // One row under key 0, with the first slot's card and the second's as its two columns; a
    // double holds any 32-bit index exactly.
    return {{0, {static_cast<double>(slots().get_equip_index(card_enum::SLOT1)),
                 static_cast<double>(slots().get_equip_index(card_enum::SLOT2))}}};
}

}  // namespace logic::card
