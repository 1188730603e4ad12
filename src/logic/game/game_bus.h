#pragma once
// The process-wide event bus that screens and managers listen on. Every
// bus event carries its value under "data". The game manager raises its
// events here too, so listeners need only this one dispatcher.
#include <string>

#include "runtime/events/event_dispatcher.h"
#include "runtime/events/payload.h"

namespace logic::game {

class game_bus {
public:
    static rt::event_dispatcher& getInstance();

    // Raises in_name with the payload {data: in_value}.
    static void dispatch_event(const std::string& in_name, rt::payload in_value = {});
};

}  // namespace logic::game
