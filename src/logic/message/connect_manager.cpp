/*
 * Carries the message box's requests to the server and applies their answers, or takes a message
 * on the device when nobody is logged in. An answer is read and range-checked before it touches
 * message_manager, which owns the messages. A take runs one of two ways: online the server's
 * answer goes through take_result, which deletes the message but adds no reward itself; offline
 * take_local picks the reward, deletes the message and pays it. Both end in hand_on, which opens
 * the card pick or shows the reward. The callbacks look the instance up when the answer comes and
 * hold no pointer to it.
 */
#include "logic/message/connect_manager.h"

#include <algorithm>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <utility>

#include "common_lib/owner/owners.h"
#include "logic/Session.h"
#include "logic/card/card_enum.h"
#include "logic/card/card_manager.h"
#include "logic/game/offline_changes.h"
#include "logic/heart/heart_manager.h"
#include "logic/item/item_manager.h"
#include "logic/lang/lang_enum.h"
#include "logic/lang/lang_manager.h"
#include "logic/message/box_change.h"
#include "logic/log/log.h"
#include "logic/message/message_enum.h"
#include "logic/message/message_manager.h"
#include "logic/message/save_data.h"
#include "logic/network/PacketIDManager.h"
#include "logic/reward/reward_enum.h"
#include "logic/user/player_request.h"
#include "logic/user/user_data.h"
#include "logic/util/answer_reader.h"
#include "logic/util/server_bounds.h"
#include "logic/util/util.h"
#include "loading/loading_manager.h"
#include "runtime/io/local_store.h"

namespace logic::message {

namespace {

constexpr const char* TAG = "message connect_manager";
constexpr const char* USAGE_TAKE_MSG = "take_msg";
constexpr std::size_t MESSAGE_FIELDS = 5;

using network::PacketIDManager;
using reward::reward_enum;
using user::player_request;

// The pick type a card-draw reward opens the card shop with; -1 for the other types.
std::int32_t pick_type_of(std::int64_t in_type) {
    switch (in_type) {
        case reward_enum::TYPE_PICK_CARD_NORMAL: return card::card_enum::PICK_TYPE_NORMAL;
        case reward_enum::TYPE_PICK_CARD_RARE: return card::card_enum::PICK_TYPE_RARE;
        case reward_enum::TYPE_PICK_CARD_ABOVE_A: return card::card_enum::PICK_TYPE_ABOVE_A;
        default: return -1;
    }
}

// Rewards whose effect the device cannot apply on its own: unlimited
// hearts, costume sets and partner coupons.
bool needs_server(std::uint32_t in_type) {
    // A range test, so it rests on the numeric order of the reward types: a type numbered anywhere
    // between the two ends, both included, waits for the server as well.
    return reward_enum::TYPE_HEART_UNLIMITED <= in_type && in_type <= reward_enum::TYPE_COUPON_PARTNER2;
}

}  // namespace

// guard is private to the class, so make_unique can call the public constructor only with the
// guard made in this factory. Instances are asked for through the account owner.
connect_manager& connect_manager::getInstance() {
    return common_lib::owner::account().get<connect_manager>([] { return std::make_unique<connect_manager>(guard{}); });
}

bool connect_manager::send_get_message_req(std::function<void()> in_then) {
    if (!Session::getInstance().did_login()) {
        // Without a login no answer will come, so the box counts as fetched at once. in_then runs
        // here, before the function returns, and a caller must be ready for that.
        is_received_get_packet_ = true;
        if (in_then) in_then();
        return false;
    }
    player_request::send(PacketIDManager::PACKET_GET_MESSAGE_REQ, player_request::fields(),
                         [then = std::move(in_then)](const std::vector<std::string>& in_answer) {
                             getInstance().on_get_message_ans(in_answer);
                             // Runs after a refused answer too, so whoever waits on the fetch is
                             // released, but it can't take the call as proof that the box was
                             // replaced.
                             if (then) then();
                         });
    return true;
}

// The whole answer is read before the box changes: a record cut short, a
// value that is no number or out of its range (a negative index, type or
// count among them), an index twice with other figures or a body that could
// not be read leaves the box as it was (none). The same record twice is one;
// past the box's capacity the rest is dropped.
namespace {

// One record as read, still in 64 bits. The defaulted comparison covers all five fields, which is
// what read_box needs to tell a plain repeat from a contradiction.
struct message_record {
    std::int64_t index, type, amount, remain_time;
    std::string sender;
    bool operator==(const message_record&) const = default;
};

std::optional<message_record> record_at(const util::answer_reader& in_answer, std::size_t in_group) {
    // Field 0 is not part of any record, so group 0 fills fields 1 to 5 and group 2 starts at 1 +
    // 2 * 5 = 11 and ends at 15.
    const std::size_t first = 1 + in_group * MESSAGE_FIELDS;
    const auto index = in_answer.to_int_in(first, 0, UINT32_MAX);
    const auto sender = in_answer.text(first + 1);
    const auto type = in_answer.to_int_in(first + 2, 0, UINT32_MAX);
    const auto amount = in_answer.to_int_in(first + 3, 0, util::server_bounds::MAX_COUNT);
    const auto remain_time =
        in_answer.to_int_in(first + 4, message_enum::MIN_REMAIN_TIME, message_enum::MAX_REMAIN_TIME);
    if (!index || !sender || !type || !amount || !remain_time) return std::nullopt;
    return message_record{*index, *type, *amount, *remain_time, *sender};
}

// None means the answer was refused; an empty vector is a valid answer for an empty box, and the
// caller does apply it.
std::optional<std::vector<data::message_data>> read_box(const std::vector<std::string>& in_answer) {
    const util::answer_reader answer(in_answer);
    const std::optional<std::size_t> count =
        answer.whole_group_count(1, MESSAGE_FIELDS, PacketIDManager::PACKET_GET_MESSAGE_REQ);
    if (!count) return std::nullopt;
    std::vector<data::message_data> records;
    // The first group of each index.
    std::unordered_map<std::int64_t, std::size_t> first_of;
    bool past_capacity = false;
    // The loop goes on past the capacity so that each record is still checked: with 103 different
    // records the first 100 are kept, yet a broken 103rd refuses the whole answer.
    for (std::size_t group = 0; group < *count; ++group) {
        const std::optional<message_record> record = record_at(answer, group);
        if (!record) {
            util::answer_reader::trace_refused(PacketIDManager::PACKET_GET_MESSAGE_REQ);
            return std::nullopt;
        }
        // try_emplace leaves an earlier entry alone, so earlier names the first group with this
        // index. If groups 0 and 3 both carry index 7, group 0 is read again and compared with
        // group 3: equal, and group 3 is skipped; different, and the answer is refused. This comes
        // before the capacity test, so a repeat never counts as a dropped record.
        if (const auto [earlier, is_first] = first_of.try_emplace(record->index, group); !is_first) {
            if (record_at(answer, earlier->second) == record) continue;
            util::answer_reader::trace_refused(PacketIDManager::PACKET_GET_MESSAGE_REQ,
                                               "a key comes twice with other figures");
            return std::nullopt;
        }
        if (records.size() == message_enum::BOX_CAPACITY) {
            past_capacity = true;
            continue;
        }
        // record_at has held index and type to 0..UINT32_MAX, so these casts lose nothing.
        records.emplace_back(static_cast<std::uint32_t>(record->index), record->sender,
                             static_cast<std::uint32_t>(record->type), static_cast<std::uint32_t>(record->amount),
                             record->remain_time);
    }
    if (past_capacity)
        log::log::getInstance().print_trace(TAG, "get_message_req: records past the box's capacity dropped");
    return records;
}

}  // namespace

void connect_manager::on_get_message_ans(const std::vector<std::string>& in_answer) {
    const std::optional<std::vector<data::message_data>> read = read_box(in_answer);
    // A refused answer shows the error and leaves both the box and is_received_get_packet_ as they
    // were.
    if (!read) {
        Session::getInstance().show_error_popup();
        return;
    }
    message_manager& box = message_manager::getInstance();
    // offline_changes is told before the box is replaced, and the box before the count is sent
    // out, since total_size counts the new messages.
    game::offline_changes::took(game::record_family::message);
    box.take_server_box(*read);
    box.dispatch_count(box.total_size());
    // Set ahead of the refresh, so a listener that asks during it already finds the box fetched.
    is_received_get_packet_ = true;
    box.dispatch_refresh(true);
}

void connect_manager::send_get_message_count_req() {
    player_request::send(PacketIDManager::PACKET_GET_MESSAGE_COUNT_REQ, player_request::fields(),
                         [](const std::vector<std::string>& in_answer) { getInstance().on_get_message_count_ans(in_answer); });
}

void connect_manager::on_get_message_count_ans(const std::vector<std::string>& in_answer) {
    const util::answer_reader answer(in_answer);
    using util::server_bounds::MAX_COUNT;
    const auto messages = answer.to_int_in(1, 0, MAX_COUNT);
    const auto hearts = answer.to_int_in(2, 0, MAX_COUNT);
    const auto requests = answer.to_int_in(3, 0, MAX_COUNT);
    // All three counts must be good before one is used. A bad answer is only traced, with no
    // popup, and the earlier counts stay.
    if (!messages || !hearts || !requests) {
        util::answer_reader::trace_refused(PacketIDManager::PACKET_GET_MESSAGE_COUNT_REQ);
        return;
    }
    message_manager& box = message_manager::getInstance();
    // Both login counts are stored before the total goes out, so a listener reading them finds
    // figures of the same answer. The total itself is not stored here, only sent on, cut to the
    // display cap: 73 goes out as 50.
    box.set_heart_count_when_login(static_cast<std::uint32_t>(*hearts));
    box.set_friend_request_count_when_login(static_cast<std::uint32_t>(*requests));
    box.dispatch_count(static_cast<std::uint32_t>(std::min<std::int64_t>(*messages, message_enum::MAX_MSG_COUNT)));
}

void connect_manager::send_take_message_req(std::uint32_t in_index, const std::string& in_sender) {
    // Offline the index alone finds the message; in_sender is used only in the request.
    if (!Session::getInstance().did_login()) {
        take_local(in_index);
        return;
    }
    rt::http_form fields;
    fields.add("uid", player_request::uid());
    fields.add("index", std::to_string(in_index));
    fields.add("sender", in_sender);
    fields.add("db_idx", player_request::db_idx());
    // The same key on every resend: the server pays one take and answers
    // a resend as the first, so the device applies the take that was paid.
    fields.add("unique_str", util::util::make_unique_str());
    // Kept in a member because the answer arrives in a later call, which hides this same circle.
    take_circle_ = loading::loading_manager::getInstance().show_circle();
    player_request::send(PacketIDManager::PACKET_TAKE_MESSAGE_REQ, std::move(fields),
                         [](const std::vector<std::string>& in_answer) { getInstance().on_take_message_ans(in_answer); });
}

void connect_manager::on_take_message_ans(const std::vector<std::string>& in_answer) {
    // First of all, so that no early return below leaves the circle on screen.
    loading::loading_manager::getInstance().hide_circle(take_circle_);
    const util::answer_reader answer(in_answer);
    const auto code = answer.to_int(1);
    // Tested before the other fields are read, so this answer needs nothing but its code. The
    // message stays in the box for a later try.
    if (code && TAKE_HEART_FULL == *code) {
        Session::getInstance().show_error_popup(lang::text_of(lang::lang_enum::TXT_HEART_RECEIVE_FAIL_FULL));
        return;
    }
    // -1 is let through for type and count, because take_result gives it a meaning of its own: no
    // reward to hand on.
    const auto type = answer.to_int_in(2, -1, UINT32_MAX);
    const auto count = answer.to_int_in(3, -1, util::server_bounds::MAX_COUNT);
    const auto index = answer.to_int_in(4, 0, UINT32_MAX);
    const auto sender = answer.text(5);
    if (!code || TAKE_OK != *code || !type || !count || !index || !sender) {
        Session::getInstance().show_error_popup();
        return;
    }
    take_result(*sender, *index, *type, *count);
}

void connect_manager::take_local(std::uint32_t in_index) {
    message_manager& box = message_manager::getInstance();
    const data::message_data* found = box.get_data_using_index(in_index);
    if (!found) return;
    // A copy, since found points into the box's vector and delete_data erases that element, while
    // the sender is still needed at the end.
    const data::message_data message = *found;
    const std::uint32_t type = message.type();
    const std::int32_t pick_type = pick_type_of(type);
    // What the server alone can hand over, and a draw of several cards,
    // wait in the box for a connection rather than being lost.
    if (needs_server(type) || (0 <= pick_type && 1 < message.count())) {
        Session::getInstance().show_error_popup(lang::text_of(lang::lang_enum::TXT_NEED_NETWORK));
        return;
    }
    std::int64_t amount = message.count();
    card::card_manager& cards = card::card_manager::getInstance();
    // For a card draw amount stops being a count and becomes the drawn card's index. If the rare
    // draw gives 12, hand_on later passes 12 to pick_from_server as the card. The draw is made
    // before the box changes, so a result of -1 ends the take with the message still there.
    if (card::card_enum::PICK_TYPE_NORMAL == pick_type) amount = cards.calc_pick_normal_index();
    if (card::card_enum::PICK_TYPE_RARE == pick_type) amount = cards.calc_pick_rare_index();
    if (card::card_enum::PICK_TYPE_ABOVE_A == pick_type) amount = cards.calc_pick_above_a_index();
    if (-1 == amount) {
        Session::getInstance().show_error_popup();
        return;
    }
    // The message leaves the stored box and the reward is paid in one store
    // commit: a kill can neither lose the reward nor pay it twice.
    rt::local_store::group together;
    // delete_data saves the box by itself; the group declared above is what joins that write to
    // the payment below. The group lasts until the function returns, so a payment must not be
    // moved out of this scope.
    const bool removed = box.delete_data(message.index());
    user::user_data& user = user::user_data::getInstance();
    if (reward_enum::TYPE_GOLD == type) user.set_gold(user.gold() + static_cast<double>(amount));
    if (reward_enum::TYPE_RUBY == type) user.set_ruby(user.ruby() + static_cast<double>(amount));
    if (reward_enum::TYPE_CRYSTAL == type) {
        // The sum is made in 64 bits and capped before it is narrowed, so a large gift on top of a
        // large balance ends at MAX_COUNT and can't wrap to a negative number.
        user.set_ticket(static_cast<std::int32_t>(
            std::min<std::int64_t>(user.ticket() + amount, util::server_bounds::MAX_COUNT)));
    }
    if (reward_enum::TYPE_HEART == type)
        heart::heart_manager::getInstance().add_heart_local(static_cast<std::uint32_t>(amount), true);
    if (const std::int32_t item = reward_enum::convert_to_item_index(type); 0 <= item)
        item::item_manager::getInstance().take_item(static_cast<std::uint32_t>(item), static_cast<std::uint32_t>(amount), true);
    // After the payment, so listeners that redraw find the message gone and the reward already
    // added.
    if (removed) box.dispatch_refresh(false);
    hand_on(message.sender(), type, amount);
}

void connect_manager::take_result(const std::string& in_sender, std::int64_t in_index, std::int64_t in_type,
                                  std::int64_t in_count) {
    // Checked before the casts below, which would turn a type of -1 into 4294967295. The message
    // is not deleted.
    if (-1 == in_type || -1 == in_count) {
        Session::getInstance().show_error_popup();
        return;
    }
    message_manager& box = message_manager::getInstance();
    // The message may have left the box while the answer was on its way. Then there is nothing to
    // refresh, but the reward is still handed on, since the server has paid it.
    if (box.delete_data(static_cast<std::uint32_t>(in_index))) box.dispatch_refresh(false);
    hand_on(in_sender, static_cast<std::uint32_t>(in_type), in_count);
}

void connect_manager::hand_on(const std::string& in_sender, std::uint32_t in_type, std::int64_t in_count) {
    if (const std::int32_t pick_type = pick_type_of(in_type); 0 <= pick_type) {
        // For card types in_count is handed over as the pick itself, not as a number of cards.
        card::card_manager::getInstance().pick_from_server(in_count, pick_type);
        return;
    }
    // An administrator's id serves as the usage itself, so a message from "a_pack" reports
    // "a_pack"; any other sender gives "take_msg", which keeps a player's id out of it.
    const std::string usage = message_enum::is_admin(in_sender) ? in_sender : USAGE_TAKE_MSG;
    message_manager::getInstance().show_take_reward_msg(in_type, in_count, true, usage);
}

bool connect_manager::reset() {
    // Makes the next player's box count as not fetched until an answer or an offline request sets
    // the flag again.
    is_received_get_packet_ = false;
    return true;
}

}  // namespace logic::message
