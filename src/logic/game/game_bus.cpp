/*
 * Keeps one dispatcher for the whole process and raises string events on it, each value wrapped in
 * a payload.
 */
#include "logic/game/game_bus.h"

#include <memory>

#include "common_lib/event/common_event.h"
#include "common_lib/owner/owners.h"

namespace logic::game {

namespace {
struct process_bus {
    rt::event_dispatcher bus;
};
}  // namespace

rt::event_dispatcher& game_bus::getInstance() {
    // Held by the application's owner, not the account's as game_connect_manager is, so the bus
    // outlasts a change of account.
    return common_lib::owner::application().get<process_bus>([] { return std::make_unique<process_bus>(); }).bus;
}

void game_bus::dispatch_event(const std::string& in_name, rt::payload in_value) {
    rt::payload wrapped;
    wrapped.set("data", std::move(in_value));
    common_lib::event::common_event event(in_name, std::move(wrapped));
    getInstance().dispatch(event);
}

}  // namespace logic::game
