/*
 * Sends the invitation requests and applies their answers to state held elsewhere: the steps in
 * invite_info_manager, the count in invite_manager and the marks on friend_manager's contacts. The
 * instance itself holds just three flags, which tell when the count and the list have both come.
 * The answer callbacks look the instance up again through getInstance() instead of capturing this,
 * so they hold no pointer that could outlive it. A paid invitation also sets off requests that
 * read the player's info, hearts and messages back.
 */
#include "logic/invite/connect_manager.h"

#include <algorithm>
#include <memory>

#include "common_lib/owner/owners.h"
#include "logic/Session.h"
#include "logic/dress_room/dress_room_connect_manager.h"
#include "logic/friend/friend_manager.h"
#include "logic/game/game_manager.h"
#include "logic/heart/heart_connector_manager.h"
#include "logic/invite/info/invite_info_manager.h"
#include "logic/invite/invite_enum.h"
#include "logic/invite/invite_manager.h"
#include "logic/lang/lang_enum.h"
#include "logic/lang/lang_format.h"
#include "logic/lang/lang_manager.h"
#include "logic/message/connect_manager.h"
#include "logic/message/message_manager.h"
#include "logic/network/PacketIDManager.h"
#include "logic/reward/reward_enum.h"
#include "logic/reward/reward_info_manager.h"
#include "logic/user/player_request.h"
#include "logic/user/user_connect_manager.h"
#include "logic/util/answer_reader.h"
#include "logic/util/number_records.h"
#include "logic/util/server_bounds.h"

namespace logic::invite {

namespace {

using lang::lang_enum;
using network::PacketIDManager;
using user::player_request;

constexpr unsigned POPUP_DRESS_BOUGHT = 38;

rt::http_form db_idx_field() {
    rt::http_form fields;
    fields.add("db_idx", player_request::db_idx());
    return fields;
}

// Marks the contact as one who needs no invitation now.
void mark_invited(friend_::friend_data& io_contact) {
    io_contact.set_is_msg_blocked(true);
    io_contact.set_did_send_invite(true);
}

// An element that is missing or outside 0 to MAX_COUNT reads as 0, which show_reward_notice takes
// as no reward.
std::uint32_t count_at(const util::answer_reader& in_answer, std::size_t in_index) {
    return static_cast<std::uint32_t>(in_answer.to_int_in(in_index, 0, util::server_bounds::MAX_COUNT).value_or(0));
}

}  // namespace

connect_manager& connect_manager::getInstance() {
    return common_lib::owner::account().get<connect_manager>([] { return std::make_unique<connect_manager>(guard{}); });
}

bool connect_manager::send_get_overall_info_req() {
    player_request::send(PacketIDManager::PACKET_GOODS_INVITE_GET_REQ, db_idx_field(),
                         [](const std::vector<std::string>& in_answer) { getInstance().on_overall_info_ans(in_answer); });
    return true;
}

// The two requests go out without waiting for each other; check_received_get_info joins their
// answers, in whichever order they come.
void connect_manager::send_get_info() {
    is_received_get_info_ = false;
    is_received_count_ = false;
    player_request::send(PacketIDManager::PACKET_INVITE_GET_COUNT_REQ, player_request::fields(),
                         [](const std::vector<std::string>& in_answer) { getInstance().on_get_count_ans(in_answer); });
    is_received_list_ = false;
    player_request::send(PacketIDManager::PACKET_INVITE_GET_REQ, player_request::fields(),
                         [](const std::vector<std::string>& in_answer) { getInstance().on_get_list_ans(in_answer); });
}

void connect_manager::send_add_req(const std::string& in_uid) {
    rt::http_form fields;
    fields.add("uid", player_request::uid());
    fields.add("receiver", in_uid);
    fields.add("db_idx", player_request::db_idx());
    // As with an item use, the key lets a resent request count as one invitation.
    player_request::add_key(fields);
    player_request::send(PacketIDManager::PACKET_INVITE_ADD_REQ, std::move(fields),
                         [](const std::vector<std::string>& in_answer) { getInstance().on_add_ans(in_answer); });
}

bool connect_manager::reset() {
    is_received_count_ = false;
    is_received_list_ = false;
    is_received_get_info_ = false;
    return true;
}

// Only the rewards of the game's own steps change; a record of any other
// count is no step and is skipped.
void connect_manager::on_overall_info_ans(const std::vector<std::string>& in_answer) {
    const auto records = util::read_number_triples(in_answer, PacketIDManager::PACKET_GOODS_INVITE_GET_REQ);
    // An answer that cannot be read as triples leaves the steps as they are and raises no refresh.
    if (!records) return;
    auto& steps = info::invite_info_manager::getInstance();
    for (const auto& [invite_count, type, count] : *records) {
        // Changes the shared step in place: a triple (20, type, count) rewrites the reward at 20
        // invitations.
        if (info::invite_info_data* step = steps.get_item(invite_count)) {
            step->set_reward_type(type);
            step->set_reward_count(count);
        }
    }
    dispatch_refresh();
}

void connect_manager::on_get_count_ans(const std::vector<std::string>& in_answer) {
    invite_manager::getInstance().set_invite_count(count_at(util::answer_reader(in_answer), 1));
    is_received_count_ = true;
    check_received_get_info();
}

// Element 1 starts the list: group 0 holds its contact and days at 1 and 2, group 1 at 3 and 4.
// Marks are only added here; a contact missing from the list keeps those it has.
void connect_manager::on_get_list_ans(const std::vector<std::string>& in_answer) {
    const util::answer_reader answer(in_answer);
    friend_::friend_manager& friends = friend_::friend_manager::getInstance();
    const std::size_t count = std::min(answer.group_count(1, 2), util::server_bounds::MAX_LIST_ROWS);
    for (std::size_t group = 0; group < count; ++group) {
        const auto days = answer.to_int(2 + group * 2);
        // Days of 30 still mark the contact, 31 do not; an unreadable number skips just its own
        // pair.
        if (!days || *days > invite_enum::INVITED_DAYS) continue;
        if (friend_::friend_data* contact = friends.get_not_installed_friend(*answer.text(1 + group * 2)))
            mark_invited(*contact);
    }
    is_received_list_ = true;
    check_received_get_info();
}

// Called by both answer handlers: the first to come returns here, and the second sets the combined
// flag and raises one refresh for the two.
void connect_manager::check_received_get_info() {
    if (!is_received_count_ || !is_received_list_) return;
    is_received_get_info_ = true;
    dispatch_refresh();
}

// Reads the result code at 1, reward type at 2, reward count at 3, invite total at 4 and the
// contact's uid at 5. The contact is found first, since every accepted outcome marks it.
void connect_manager::on_add_ans(const std::vector<std::string>& in_answer) {
    const util::answer_reader answer(in_answer);
    Session& session = Session::getInstance();
    const std::string uid = answer.text(5).value_or("");
    friend_::friend_data* contact = friend_::friend_manager::getInstance().get_not_installed_friend(uid);
    if (!contact) {
        session.show_error_popup();
        return;
    }
    // A missing code becomes -1, which is none of the result codes and so ends in the error popup
    // below.
    const std::int64_t code = answer.to_int(1).value_or(-1);
    // Neither of these codes pays: the contact is marked, while the invite count stays as it was.
    if (RESULT_ADD_REQ_COOLITME == code || RESULT_ADD_REQ_ALREADY_GAME_USER == code) {
        mark_invited(*contact);
        dispatch_refresh();
        return;
    }
    if (RESULT_ADD_REQ_OK != code) {
        session.show_error_popup();
        return;
    }
    const std::uint32_t invite_count = count_at(answer, 4);
    invite_manager::getInstance().set_invite_count(invite_count);
    mark_invited(*contact);
    // A copy, since the notice uses it after the calls in between.
    const std::string name = contact->name();
    show_reward_notice(count_at(answer, 2), count_at(answer, 3), invite_count);
    user::user_connect_manager::getInstance().send_my_info_req("invite");
    heart::heart_connector_manager::getInstance().send_update_heart_req();
    message::connect_manager::getInstance().send_get_message_req();
    message::message_manager::getInstance().show_noti_msg(
        message::message_manager::NOTI_TYPE_NORMAL, "", 0, 0,
        lang::lang_format::fill(lang::text_of(lang_enum::TXT_INVITE_ADD_OK), {name}));
    // Raised last, so a listener finds the count and the contact's marks already updated.
    raise(add_complete_event{uid});
}

void connect_manager::show_reward_notice(std::uint32_t in_reward_type, std::uint32_t in_reward_count,
                                         std::uint32_t in_invite_count) {
    using reward::reward_enum;
    // Just the popup is skipped; on_add_ans carries on with its requests.
    if (0 == in_reward_count) return;
    // Zero is a valid dress index; a negative one means the reward is no dress and falls through
    // to the cases below.
    const std::int32_t dress = reward_enum::convert_to_dress_index(in_reward_type);
    if (0 <= dress) {
        // The set given is read back with the other owned sets.
        dress_room::dress_room_connect_manager::getInstance().send_get_have_req();
        game::game_manager::getInstance().show_popup(POPUP_DRESS_BOUGHT, dress);
        return;
    }
    // The lines are one text, filled once: "{0}" the invitations, "{1}" the reward.
    Session& session = Session::getInstance();
    const std::string title = lang::text_of(lang_enum::TXT_INVITE_REWARD_TITLE);
    if (reward_enum::TYPE_HEART_UNLIMITED == in_reward_type) {
        session.show_error_popup(lang::lang_format::fill(
            title + "\n" + lang::text_of(lang_enum::TXT_INVITE_REWARD_HEART_UNLIMITED),
            {std::to_string(in_invite_count), std::to_string(in_reward_count)}));
        return;
    }
    message::connect_manager::getInstance().send_get_message_req();
    // Five of a reward read as its name followed by "x5".
    const std::string reward =
        reward::reward_info_manager::getInstance().get_name(in_reward_type) + "x" + std::to_string(in_reward_count);
    session.show_error_popup(lang::lang_format::fill(title + "\n" + lang::text_of(lang_enum::TXT_INVITE_REWARD_NAME) +
                                                         "\n" + lang::text_of(lang_enum::TXT_INVITE_REWARD_TO_BOX),
                                                     {std::to_string(in_invite_count), reward}));
}

}  // namespace logic::invite
