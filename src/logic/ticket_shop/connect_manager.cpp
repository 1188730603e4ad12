#include "logic/ticket_shop/connect_manager.h"

#include <memory>

#include "common_lib/owner/owners.h"
#include "logic/Session.h"
#include "logic/log/log.h"
#include "logic/network/PacketIDManager.h"
#include "logic/user/player_request.h"
#include "logic/user/user_data.h"
#include "logic/util/answer_reader.h"
#include "logic/util/server_bounds.h"

namespace logic::ticket_shop {

connect_manager& connect_manager::getInstance() {
    return common_lib::owner::account().get<connect_manager>([] { return std::make_unique<connect_manager>(guard{}); });
}

bool connect_manager::send_ticket_get() {
    if (!Session::getInstance().did_login()) {
        user::user_data::getInstance().dispatch_event(user::user_data::EVENT_REFRESH_TICKET);
        return true;
    }
    user::player_request::send(network::PacketIDManager::PACKET_TICKET_GET_REQ, user::player_request::fields(),
                               [](const std::vector<std::string>& in_answer) { getInstance().on_ticket_get_ans(in_answer); });
    return true;
}

void connect_manager::on_ticket_get_ans(const std::vector<std::string>& in_answer) {
    const auto count = util::answer_reader(in_answer).to_int_in(1, 0, util::server_bounds::MAX_COUNT);
    if (!count) {
        log::log::getInstance().print_trace("ticket connect_manager", "ticket_get_req answer ignored: no count");
        return;
    }
    user::user_data::getInstance().set_ticket(static_cast<std::int32_t>(*count));
}

}  // namespace logic::ticket_shop
