/*
 * Builds the payloads for a finished load and raises both outcomes under the same event, so one
 * listener can handle success and failure.
 */
#include "logic/game/table_loader.h"

namespace logic::game {

void table_loader::dispatch_loaded(rt::payload in_table) {
    rt::payload record;
    record.set(KEY_DATA, std::move(in_table));
    dispatch_event(EVENT_LOADED_DATA, std::move(record));
}

void table_loader::dispatch_failed() {
    rt::payload record;
    record.set(KEY_DATA, rt::payload());
    record.set(KEY_FAILED, true);
    dispatch_event(EVENT_LOADED_DATA, std::move(record));
}

}  // namespace logic::game
