#pragma once
// A static data table that start-up loads in its queue: load_data starts
// reading the table's file, and "loaded_data" on the loader tells that it
// has ended, in a later turn. A table that was read and decoded raises
// {data: the decoded table}; one whose file is missing or cannot be decoded
// raises {data: null, failed: true}, so start-up can name every broken
// table instead of waiting for a report that never comes.
#include <string>

#include "logic/EventIDManager.h"
#include "runtime/events/event_dispatcher.h"
#include "runtime/events/payload.h"

namespace logic::game {

class table_loader : public rt::event_dispatcher {
public:
    static constexpr const char* EVENT_LOADED_DATA = logic::EventIDManager::EVENT_LOADED_DATA;
    static constexpr const char* KEY_DATA = "data";
    static constexpr const char* KEY_FAILED = "failed";

    // Starts loading; false when nothing was started (a table that loads
    // once and already has its records).
    virtual bool load_data(int in_index = -1) = 0;
    // The table's file, as the failure log names it.
    virtual std::string table_name() const = 0;

    // True for the payload of a failed load.
    static bool is_failure(const rt::payload& in_payload) { return in_payload[KEY_FAILED].as_bool(); }

protected:
    void dispatch_loaded(rt::payload in_table);
    void dispatch_failed();
};

}  // namespace logic::game
