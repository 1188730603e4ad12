/*
 * Sends the random-box requests and passes their answers to random_box_manager, which holds the
 * pick and the free counts. The use, count and pick requests depend on the login: logged out they
 * are settled on the device within the call, logged in the result comes later with an answer. A
 * free pick runs from send_free_pick to on_free_pick_ans, and is_picking_ holds back further picks
 * in between. A paid pick leaves through the shop's purchase instead.
 */
#include "logic/random_box/connect_manager.h"

#include <memory>
#include <optional>

#include "common_lib/owner/owners.h"
#include "logic/Session.h"
#include "logic/network/PacketIDManager.h"
#include "logic/random_box/random_box_enum.h"
#include "logic/random_box/random_box_manager.h"
#include "logic/shop/shop_connect_manager.h"
#include "logic/shop/shop_enum.h"
#include "logic/shop/shop_manager.h"
#include "logic/user/player_request.h"
#include "logic/util/answer_reader.h"
#include "logic/util/server_bounds.h"
#include "logic/util/util.h"

namespace logic::random_box {

namespace {

using network::PacketIDManager;
using user::player_request;
using util::answer_reader;

random_box_manager& box() { return random_box_manager::getInstance(); }
bool did_login() { return Session::getInstance().did_login(); }

// A paid pick at the price the popup shows and checks, which the server
// charges: the purchase keeps it, and the device charges it on the answer.
bool buy_pick(shop::goods_id in_goods) {
    const std::optional<shop::cost_data> cost = shop::shop_manager::getInstance().calc_product_cost_info(in_goods);
    // Goods without a cost are refused here, so no purchase starts without a price to charge.
    if (!cost) return false;
    return shop::shop_connect_manager::getInstance().buy_goods(in_goods, 1, shop::shop_enum::PAY_TYPE_GOLD,
                                                               cost->whole_price());
}

// A box index as the server answers it: -1 (none) or a box number.
std::optional<std::int32_t> read_box(const answer_reader& in_answer, std::size_t in_index) {
    // The upper bound keeps the number within 32 bits, so the cast below loses nothing. A value
    // such as -2 counts as unread, not as "no box".
    const auto value = in_answer.to_int_in(in_index, random_box_enum::NO_BOX, INT32_MAX);
    if (!value) return std::nullopt;
    return static_cast<std::int32_t>(*value);
}

std::optional<std::int32_t> read_count(const answer_reader& in_answer, std::size_t in_index) {
    const auto value = in_answer.to_int(in_index);
    if (!value) return std::nullopt;
    // A number outside the range is pulled to its nearest end, not refused: -3 becomes 0. Only an
    // element that is no number gives an empty result.
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(*value, 0, util::server_bounds::MAX_COUNT));
}

}  // namespace

connect_manager& connect_manager::getInstance() {
    return common_lib::owner::account().get<connect_manager>(
        [] { return std::unique_ptr<connect_manager>(new connect_manager(guard{})); });
}

bool connect_manager::get_req() {
    // The callback looks the manager up when the answer arrives instead of keeping a pointer to
    // this one, which belongs to the account's owner and may be gone by then.
    player_request::send(PacketIDManager::PACKET_RANDOM_BOX_GET_REQ, player_request::fields(),
                         [](const std::vector<std::string>& in_answer) { getInstance().on_get_ans(in_answer); });
    return true;
}

void connect_manager::on_get_ans(const std::vector<std::string>& in_answer) {
    const answer_reader answer(in_answer);
    const auto pick = read_box(answer, 1);
    if (!pick) {
        // Traced only when the answer itself could be read but held no valid box number; in both
        // cases the pick stays as it was.
        if (!answer.is_unreadable()) answer_reader::trace_refused(PacketIDManager::PACKET_RANDOM_BOX_GET_REQ);
        return;
    }
    box().on_server_pick(*pick);
}

bool connect_manager::use_req() {
    // Comes before the login check because both ways need it: offline this is the whole job,
    // online it sets the use_index() that the next check and on_use_ans rely on.
    box().use_random_box();
    if (!did_login()) return true;
    if (random_box_enum::NO_BOX == box().use_index()) return false;
    player_request::send(PacketIDManager::PACKET_RANDOM_BOX_USE_REQ, player_request::keyed_fields(),
                         [](const std::vector<std::string>& in_answer) { getInstance().on_use_ans(in_answer); });
    return true;
}

// The server did not put the same box in use: none is.
void connect_manager::on_use_ans(const std::vector<std::string>& in_answer) {
    const auto used = read_box(answer_reader(in_answer), 1);
    // An unreadable answer is no refusal: the box stays in use, just as when the server names the
    // same one.
    if (!used || *used == box().use_index()) return;
    // The order matters: use_random_box() takes over the current pick, so the pick has to be
    // cleared first for the box in use to become none.
    box().reset_pick();
    box().use_random_box();
}

bool connect_manager::get_free_count_req() {
    if (STATE_SEND_FREE_COUNT_REQ_SENDING == free_count_state_) return true;
    if (STATE_SEND_FREE_COUNT_REQ_RECEIVED == free_count_state_) return false;
    if (!did_login()) {
        box().set_free_counts(0, 0);
        // Set before the event is raised, so a listener that asks again is told the counts are
        // known. The event goes out before this call returns; callers must be listening before
        // they ask.
        free_count_state_ = STATE_SEND_FREE_COUNT_REQ_RECEIVED;
        box().raise(random_box_manager::get_free_count_received_event{});
        return true;
    }
    // Marked before sending, so a second caller waits for the same event instead of sending
    // another request.
    free_count_state_ = STATE_SEND_FREE_COUNT_REQ_SENDING;
    player_request::send(PacketIDManager::PACKET_RANDOM_BOX_FREE_COUNT_GET_REQ, player_request::fields(),
                         [](const std::vector<std::string>& in_answer) { getInstance().on_free_count_ans(in_answer); });
    return true;
}

// Resends repeat the request until it is answered; an answer that cannot
// be read leaves the counts as they were and known, so the popup goes on.
void connect_manager::on_free_count_ans(const std::vector<std::string>& in_answer) {
    const answer_reader answer(in_answer);
    const auto free = read_count(answer, 1);
    const auto free_again = read_count(answer, 2);
    // Both counts are needed: one readable count alone changes neither.
    if (free && free_again) box().set_free_counts(*free, *free_again);
    else answer_reader::trace_refused(PacketIDManager::PACKET_RANDOM_BOX_FREE_COUNT_GET_REQ);
    free_count_state_ = STATE_SEND_FREE_COUNT_REQ_RECEIVED;
    box().raise(random_box_manager::get_free_count_received_event{});
}

bool connect_manager::free_pick_req() { return send_free_pick(false); }
bool connect_manager::free_pick_again_req() { return send_free_pick(true); }

bool connect_manager::send_free_pick(bool in_is_again) {
    // The local draws neither check nor set is_picking_, since they are finished when the call
    // returns.
    if (!did_login()) return in_is_again ? box().pick_again_local() : box().pick_local();
    if (is_picking_) return false;
    rt::http_form fields = player_request::fields();
    // The same on every resend of this request: the server spends one free pick.
    fields.add("unique_str", util::util::make_unique_str());
    // The flag takes the result of the send, so a request that was not sent does not block the
    // next pick.
    is_picking_ = player_request::send(
        in_is_again ? PacketIDManager::PACKET_RANDOM_BOX_FREE_PICK_AGAIN_REQ : PacketIDManager::PACKET_RANDOM_BOX_FREE_PICK_REQ,
        std::move(fields),
        [in_is_again](const std::vector<std::string>& in_answer) { getInstance().on_free_pick_ans(in_is_again, in_answer); });
    return is_picking_;
}

void connect_manager::on_free_pick_ans(bool in_is_again, const std::vector<std::string>& in_answer) {
    // Cleared before the box manager is told, so whoever reacts to the result can already start
    // the next pick.
    is_picking_ = false;
    const auto pick = read_box(answer_reader(in_answer), 1);
    if (!pick)
        answer_reader::trace_refused(in_is_again ? PacketIDManager::PACKET_RANDOM_BOX_FREE_PICK_AGAIN_REQ
                                                 : PacketIDManager::PACKET_RANDOM_BOX_FREE_PICK_REQ);
    // An unread pick is passed on empty rather than dropped, so the box manager still learns that
    // the request has ended.
    box().on_free_pick_answered(pick, in_is_again);
}

bool connect_manager::pick_req() {
    if (!did_login()) return box().pick_local();
    // A free pick still waiting for its answer also holds back a paid one, so nothing is charged
    // while that draw is open.
    if (is_picking_) return false;
    return buy_pick(shop::shop_enum::TYPE_RANDOM_BOX_PICK);
}

bool connect_manager::pick_again_req() {
    if (!did_login()) return box().pick_again_local();
    if (is_picking_) return false;
    return buy_pick(shop::shop_enum::TYPE_RANDOM_BOX_PICK_AGAIN);
}

}  // namespace logic::random_box
