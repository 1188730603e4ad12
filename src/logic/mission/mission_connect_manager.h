#pragma once
// The mission feature's event source: the world map's currency bar listens
// for "refresh" on it while shown and then refreshes its ruby count. This
// game sends no mission requests and nothing raises the event yet.
#include "runtime/events/event_dispatcher.h"

namespace logic::mission {

class mission_connect_manager : public rt::event_dispatcher {
    struct guard {};

public:
    static constexpr const char* EVENT_REFRESH = "refresh";

    explicit mission_connect_manager(guard) {}
    static mission_connect_manager& getInstance();
};

}  // namespace logic::mission
