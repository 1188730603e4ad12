/*
 * Ties a network answer to a request through one pending flag: start() raises it and asks the
 * session, and the status event that finds it raised lowers it and tells the host.
 */
#include "ui/popups/register/own_network_check.h"

#include <utility>

#include "logic/Session.h"
#include "logic/game/game_bus.h"
#include "logic/game/game_enum.h"

namespace ui::popups::register_ {

void own_network_check::listen(result_fn in_on_result) {
    is_pending_ = false;
    on_result_ = std::move(in_on_result);
    // The subscription is a member, so it ends before this object does.
    listener_ = logic::game::game_bus::getInstance().add_listener(
        logic::game::game_enum::EVENT_NETWORK_STATUS_RESULT,
        [this](rt::event& in_event) { on_result(static_cast<int>(in_event.data["data"].as_int(0))); });
}

void own_network_check::start() {
    // Raised before the request, so an answer that comes during the call itself is still heard.
    is_pending_ = true;
    logic::Session::getInstance().network_status_check();
}

void own_network_check::stop() {
    is_pending_ = false;
    listener_.reset();
}

void own_network_check::on_result(int in_status) {
    if (!is_pending_) return;
    // Lowered before the callback runs, so a callback that starts another check leaves that one
    // pending.
    is_pending_ = false;
    if (on_result_) on_result_(in_status != logic::game::game_enum::NETWORK_STATUS_NOT_CONNECT);
}

}  // namespace ui::popups::register_
