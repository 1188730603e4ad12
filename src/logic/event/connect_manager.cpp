/*
 * Sends the event requests and turns each answer into state or a popup. A request method passes
 * its packet, its fields and a member function to the local send, which routes the answer back to
 * that function. The promotions end up in event_manager, the picture address and the iOS switches
 * in the shared enums values, and the two gift answers ask for the message list again before
 * telling the player. In every answer the values read start at element 1.
 */
#include "logic/event/connect_manager.h"

#include <memory>
#include <optional>

#include "common_lib/owner/owners.h"
#include "logic/Session.h"
#include "logic/enums.h"
#include "logic/event/event_manager.h"
#include "logic/game/game_bus.h"
#include "logic/game/game_enum.h"
#include "logic/lang/lang_format.h"
#include "logic/message/connect_manager.h"
#include "logic/message/message_enum.h"
#include "logic/network/PacketIDManager.h"
#include "logic/reward/reward_info_manager.h"
#include "logic/user/player_request.h"
#include "logic/util/answer_reader.h"
#include "logic/util/server_bounds.h"
#include "runtime/io/url_loader.h"

namespace logic::event {

namespace {

using network::PacketIDManager;
using user::player_request;

using answer_fn = void (connect_manager::*)(const std::vector<std::string>&);

bool did_login() { return Session::getInstance().did_login(); }

// The callback holds just the member function's address and looks the instance up when the answer
// arrives, so no pointer to a manager is kept while the request is under way. The result says
// whether the request was queued, not whether it was answered.
bool send(const char* in_packet, rt::http_form in_fields, answer_fn in_on_answer) {
    return player_request::send(in_packet, std::move(in_fields), [in_on_answer](const std::vector<std::string>& in_answer) {
        (connect_manager::getInstance().*in_on_answer)(in_answer);
    });
}

rt::http_form db_idx_field() {
    rt::http_form fields;
    fields.add("db_idx", player_request::db_idx());
    return fields;
}

// A promotion's goods, kind and value; its start and end are reals.
constexpr std::size_t EVENT_FIELDS = 5;
// Bounds a promotion's start and end in both directions; a time outside this range counts as
// unreadable and refuses the whole answer.
constexpr double MAX_SECONDS = 1.0e12;

}  // namespace

connect_manager& connect_manager::getInstance() {
    return common_lib::owner::account().get<connect_manager>([] { return std::make_unique<connect_manager>(guard{}); });
}

bool connect_manager::get_event() {
    if (!did_login()) return false;
    return send(PacketIDManager::PACKET_EVENT_GET_REQ, db_idx_field(), &connect_manager::on_event_get_ans);
}

bool connect_manager::share_img_path_get() {
    if (!did_login()) return false;
    return send(PacketIDManager::PACKET_SHARE_IMG_PATH_GET_REQ, {}, &connect_manager::on_share_img_path_get_ans);
}

bool connect_manager::get_event_login_receive() {
    return send(PacketIDManager::PACKET_EVENT_LOGIN_RECEIVE_REQ, player_request::keyed_fields(),
                &connect_manager::on_event_login_receive_ans);
}

bool connect_manager::get_event_register_receive() {
    return send(PacketIDManager::PACKET_EVENT_REGISTER_RECEIVE_REQ, player_request::keyed_fields(),
                &connect_manager::on_event_register_receive_ans);
}

bool connect_manager::review_visible_get() {
    // The switch concerns iOS alone, so elsewhere nothing is sent and IS_VISIBLE_REVIEW_IOS keeps
    // its value.
    if (!did_login() || !enums::is_ios()) return false;
    return send(PacketIDManager::PACKET_REVIEW_VISIBLE_REQ, {}, &connect_manager::on_review_visible_ans);
}

bool connect_manager::package_visible_get() {
    if (!did_login() || !enums::is_ios()) return false;
    return send(PacketIDManager::PACKET_PACKAGE_VISIBLE_REQ, {}, &connect_manager::on_package_visible_ans);
}

// The whole answer is read before the list is touched: a value that is no
// number refuses it (the promotions in force stay), and a record with a
// negative goods, kind or value, which has no meaning, is left out.
void connect_manager::on_event_get_ans(const std::vector<std::string>& in_answer) {
    const util::answer_reader answer(in_answer);
    if (answer.is_unreadable()) return;
    std::vector<std::shared_ptr<const event_data>> records;
    // Group 0 starts at element 1 and group 1 at element 6, so eleven elements make two
    // promotions. An incomplete group at the end is not counted, and rows past MAX_LIST_ROWS are
    // ignored, which bounds the work one answer can cause.
    const std::size_t count = std::min(answer.group_count(1, EVENT_FIELDS), util::server_bounds::MAX_LIST_ROWS);
    for (std::size_t group = 0; group < count; ++group) {
        const std::size_t first = 1 + group * EVENT_FIELDS;
        const auto goods = answer.to_int(first);
        const auto kind = answer.to_int(first + 1);
        const auto value = answer.to_int(first + 2);
        const auto start = answer.to_real_in(first + 3, -MAX_SECONDS, MAX_SECONDS);
        const auto end = answer.to_real_in(first + 4, -MAX_SECONDS, MAX_SECONDS);
        if (!goods || !kind || !value || !start || !end) {
            util::answer_reader::trace_refused(PacketIDManager::PACKET_EVENT_GET_REQ);
            return;
        }
        // The upper bounds keep the casts below from wrapping: 4294967296 would otherwise turn
        // into goods 0. Such a row is skipped and the rest of the answer still counts.
        if (*goods < 0 || *goods > UINT32_MAX || *kind < 0 || *kind > UINT32_MAX || *value < 0 || *value > UINT32_MAX)
            continue;
        records.push_back(std::make_shared<const event_data>(static_cast<std::uint32_t>(*goods),
                                                             static_cast<std::uint32_t>(*kind),
                                                             static_cast<std::uint32_t>(*value), *start, *end));
    }
    // From here nothing can refuse the answer any more, so the old list may go. The event is
    // raised last, so that whoever redraws on it finds the complete new list; an answer without
    // promotions empties the list and raises it too.
    event_manager& events = event_manager::getInstance();
    events.reset();
    for (auto& record : records) events.push(std::move(record));
    game::game_bus::dispatch_event(game::game_enum::EVENT_REFRESH_EVENT_BTN);
}

// Only a web address is kept: the picture is fetched by the share, and a
// local path or another scheme from outside must not reach it.
void connect_manager::on_share_img_path_get_ans(const std::vector<std::string>& in_answer) {
    const util::answer_reader answer(in_answer);
    const std::optional<std::string> path = answer.text(1);
    // Without an element 1 the former picture stays, whereas an address that is not remote clears
    // it.
    if (!path) return;
    enums::SHARE_IMG_PATH = rt::url_loader::is_remote(*path) ? *path : "";
}

void connect_manager::on_event_login_receive_ans(const std::vector<std::string>& in_answer) {
    const util::answer_reader answer(in_answer);
    const auto type = answer.to_int_in(1, 0, UINT32_MAX);
    const auto count = answer.to_int_in(2, 0, util::server_bounds::MAX_COUNT);
    // A count of 0 means no gift was given, so neither the message request nor the popup follows;
    // an unreadable type or count ends the same way.
    if (!type || !count || 0 == *count) return;
    message::connect_manager::getInstance().send_get_message_req();
    const std::string name = reward::reward_info_manager::getInstance().get_name(static_cast<std::uint32_t>(*type));
    Session::getInstance().show_error_popup(lang::lang_format::fill(TXT_LOGIN_RECEIVE, {name, std::to_string(*count)}));
}

void connect_manager::on_event_register_receive_ans(const std::vector<std::string>& in_answer) {
    const util::answer_reader answer(in_answer);
    // The range starts at -1 because that value is a valid answer meaning no gift. It is tested
    // before the sub type is read, so an answer that holds nothing after the -1 is fine.
    const auto type = answer.to_int_in(1, -1, UINT32_MAX);
    if (!type || -1 == *type) return;
    const auto sub_type = answer.to_int_in(2, 0, UINT32_MAX);
    if (!sub_type) return;
    // The popup sends the player to the message box, so its content is asked for first.
    message::connect_manager::getInstance().send_get_message_req();
    const std::string coupon = message::message_enum::get_coupon_name(static_cast<std::uint32_t>(*type),
                                                                      static_cast<std::uint32_t>(*sub_type));
    Session::getInstance().show_error_popup(lang::lang_format::fill(TXT_REGISTER_RECEIVE, {coupon}));
}

void connect_manager::on_review_visible_ans(const std::vector<std::string>& in_answer) {
    const util::answer_reader answer(in_answer);
    const std::optional<std::int64_t> visible = answer.to_int(1);
    // Anything but a readable 1 switches the flag off, an empty answer included.
    enums::IS_VISIBLE_REVIEW_IOS = visible && 1 == *visible;
}

void connect_manager::on_package_visible_ans(const std::vector<std::string>& in_answer) {
    const util::answer_reader answer(in_answer);
    // Unlike the review switch, an unreadable answer keeps the current type. The range is that of
    // int, so the cast cannot change the value.
    if (const auto type = answer.to_int_in(1, INT32_MIN, INT32_MAX)) enums::PACKAGE_IOS_TYPE = static_cast<int>(*type);
}

}  // namespace logic::event
