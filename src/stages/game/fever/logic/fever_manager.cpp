/*
 * Obtains the manager from the run owner, giving it a factory, and signals completion with an
 * empty record: listeners learn only that it happened.
 */
#include "stages/game/fever/logic/fever_manager.h"

#include <memory>

#include "common_lib/owner/owners.h"

namespace stages::game::fever::logic {

fever_manager& fever_manager::getInstance() {
    return common_lib::owner::run().get<fever_manager>(
        [] { return std::unique_ptr<fever_manager>(new fever_manager(guard{})); });
}

void fever_manager::dispatch_fever_text_complete() {
    dispatch_event(EVENT_FEVER_TEXT_COMPLETE, rt::payload(rt::payload_record{}));
}

}  // namespace stages::game::fever::logic
