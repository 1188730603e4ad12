#pragma once
// Tells the fever-start state that the fever word has finished playing.
#include "runtime/events/event_dispatcher.h"

namespace stages::game::fever::logic {

class fever_manager : public rt::event_dispatcher {
    struct guard {};

public:
    static constexpr const char* EVENT_FEVER_TEXT_COMPLETE = "fever_text_complete";

    explicit fever_manager(guard) {}
    static fever_manager& getInstance();

    // Raises "fever_text_complete" with an empty payload.
    void dispatch_fever_text_complete();
};

}  // namespace stages::game::fever::logic
