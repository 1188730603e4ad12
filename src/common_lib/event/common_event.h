#pragma once
// The one event record of the game's managers, the bus, the loaders and the
// sound classes: a name and a payload whose shape the dispatcher fixes (the
// bus puts its value under "data"). Its name and payload are the base's type
// and data, so a listener reads them from the rt::event it is handed, or
// wraps that event again with of().
#include <string>

#include "runtime/events/event_dispatcher.h"
#include "runtime/events/payload.h"

namespace common_lib::event {

class common_event : public rt::event {
public:
    // The class label of the text form.
    static constexpr const char* CLASS_LABEL = "QovlEvent";

    common_event(std::string in_name, rt::payload in_object, bool in_bubbles = false, bool in_cancelable = false);

    // The record of an event as a listener receives it; the payload stays
    // the very same object.
    static common_event of(const rt::event& in_event);

    const std::string& name_() const { return type; }
    const rt::payload& object_() const { return data; }
    bool cancelable() const { return cancelable_; }

    // A new record with the same name and the same payload object; bubbles
    // and cancelable take their defaults.
    common_event clone() const;
    // [QovlEvent type="…" bubbles=false cancelable=false eventPhase=2 name_="…" object_=…]
    std::string toString() const;

private:
    bool cancelable_ = false;
};

}  // namespace common_lib::event
