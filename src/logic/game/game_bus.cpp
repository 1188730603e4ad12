#include "logic/game/game_bus.h"

#include "common_lib/event/common_event.h"

namespace logic::game {

rt::event_dispatcher& game_bus::getInstance() {
    static rt::event_dispatcher bus;
    return bus;
}

void game_bus::dispatch_event(const std::string& in_name, rt::payload in_value) {
    rt::payload wrapped;
    wrapped.set("data", std::move(in_value));
    common_lib::event::common_event event(in_name, std::move(wrapped));
    getInstance().dispatch(event);
}

}  // namespace logic::game
