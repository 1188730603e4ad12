/*
 * Asks the server for the day's attendance and for the reward list, and acts on the answers. The
 * daily answer splits two ways: without a book it asks for the own info and dispatches the event
 * that carries the arrival chain on, with one it opens the popup. The reward list goes into the
 * attendance table and then out to listeners as an event. The callbacks look the instance up
 * afresh instead of holding a pointer to the one that sent the request.
 */
#include "logic/attendance/connect_manager.h"

#include <array>
#include <cstdint>
#include <limits>
#include <memory>

#include "common_lib/owner/owners.h"
#include "logic/Session.h"
#include "logic/attendance/local_data.h"
#include "logic/game/game_bus.h"
#include "logic/game/game_enum.h"
#include "logic/game/game_manager.h"
#include "logic/message/connect_manager.h"
#include "logic/network/PacketIDManager.h"
#include "logic/user/player_request.h"
#include "logic/user/user_connect_manager.h"
#include "logic/util/answer_reader.h"
#include "logic/util/server_bounds.h"

namespace logic::attendance {

namespace {
constexpr std::int64_t NO_BOOK = -1;
constexpr std::size_t GOODS_FIELDS = 3;
constexpr std::int64_t MAX_UNSIGNED = std::numeric_limits<std::uint32_t>::max();
using network::PacketIDManager;
using user::player_request;
}  // namespace

connect_manager& connect_manager::getInstance() {
    return common_lib::owner::account().get<connect_manager>([] { return std::make_unique<connect_manager>(guard{}); });
}

bool connect_manager::send_get_req() {
    if (!Session::getInstance().did_login() || did_send_get_req_) return false;
    did_send_get_req_ = true;
    return player_request::send(PacketIDManager::PACKET_ATTENDANCE_GET_REQ, player_request::keyed_fields(),
                                [](const std::vector<std::string>& in_answer) { getInstance().on_get_ans(in_answer); });
}

void connect_manager::on_get_ans(const std::vector<std::string>& in_answer) {
    const util::answer_reader answer(in_answer);
    const std::optional<std::int64_t> today = 1 < answer.size() ? answer.to_int(1) : std::optional<std::int64_t>(0);
    if (!today || NO_BOOK == *today) {
        user::user_connect_manager::getInstance().send_my_info_req(MY_INFO_USAGE);
        game::game_bus::dispatch_event(game::game_enum::EVENT_SEND_ADDITIONAL_INFO_REQ);
        return;
    }
    message::connect_manager::getInstance().send_get_message_count_req();
    rt::payload_list days;
    // Element 0 goes along too, so each value keeps the place it has in the raw answer.
    for (const std::string& element : in_answer) days.emplace_back(element);
    game::game_manager::getInstance().show_popup(POPUP_ATTENDANCE_BOOK, rt::payload(std::move(days)));
}

bool connect_manager::send_get_overall_info_req() {
    rt::http_form fields;
    fields.add("db_idx", player_request::db_idx());
    player_request::send(PacketIDManager::PACKET_ATTENDANCE_GOODS_GET_REQ, std::move(fields),
                         [](const std::vector<std::string>& in_answer) { getInstance().on_goods_ans(in_answer); });
    return true;
}

void connect_manager::on_goods_ans(const std::vector<std::string>& in_answer) {
    const util::answer_reader answer(in_answer);
    std::vector<std::array<std::int64_t, GOODS_FIELDS>> records;
    // The cap bounds the work and memory one answer can ask for; records past it are left unread.
    const std::size_t count = std::min<std::size_t>(answer.group_count(1, GOODS_FIELDS), util::server_bounds::MAX_LIST_ROWS);
    bool readable = true;
    for (std::size_t record = 0; record < count && readable; ++record) {
        std::array<std::int64_t, GOODS_FIELDS> values{};
        for (std::size_t field = 0; field < GOODS_FIELDS; ++field) {
            // Record 1, field 2 is element 1 + 1 * 3 + 2 = 6. The upper limit keeps the casts to
            // 32 bits below lossless.
            const auto value = answer.to_int_in(1 + record * GOODS_FIELDS + field, 0, MAX_UNSIGNED);
            if (!value) readable = false;
            // A bad value still fills its place with 0, but readable is then false and no record
            // reaches the table.
            values[field] = value.value_or(0);
        }
        records.push_back(values);
    }
    if (readable) {
        local_data& table = local_data::getInstance();
        for (const auto& [day, type, reward_count] : records)
            table.set_reward(day, static_cast<std::uint32_t>(type), static_cast<std::uint32_t>(reward_count));
    } else {
        util::answer_reader::trace_refused(PacketIDManager::PACKET_ATTENDANCE_GOODS_GET_REQ);
    }
    // Raised after a refused answer as well, so a listener waiting for the list can go on with the
    // rewards the table already has.
    raise(refresh_event{});
}

}  // namespace logic::attendance
