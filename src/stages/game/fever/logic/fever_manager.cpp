#include "stages/game/fever/logic/fever_manager.h"

namespace stages::game::fever::logic {

fever_manager& fever_manager::getInstance() {
    static fever_manager instance{guard{}};
    return instance;
}

void fever_manager::dispatch_fever_text_complete() {
    dispatch_event(EVENT_FEVER_TEXT_COMPLETE, rt::payload(rt::payload_record{}));
}

}  // namespace stages::game::fever::logic
