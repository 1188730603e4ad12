#include "common_lib/event/common_event.h"

#include "logic/util/number_text.h"

namespace common_lib::event {
namespace {

// A value as the classic event text shows it: texts in quotes at the top,
// records as "[object Object]", lists joined by commas.
std::string value_text(const rt::payload& in_value, bool in_quote_text) {
    using kind = rt::payload::kind;
    switch (in_value.type()) {
        case kind::null: return "null";
        case kind::boolean: return in_value.as_bool() ? "true" : "false";
        case kind::int64: return std::to_string(in_value.as_int());
        case kind::uint64: return std::to_string(in_value.as_uint());
        case kind::real: return logic::util::number_text(in_value.as_real());
        case kind::text: return in_quote_text ? "\"" + in_value.as_text() + "\"" : in_value.as_text();
        case kind::list: {
            std::string text;
            for (const rt::payload& element : in_value.as_list()) {
                if (&element != &in_value.as_list().front()) text += ",";
                text += value_text(element, false);
            }
            return text;
        }
        case kind::callable: return "function Function() {}";
        case kind::record:
        case kind::object: return "[object Object]";
    }
    return "";
}

}  // namespace

common_event::common_event(std::string in_name, rt::payload in_object, bool in_bubbles, bool in_cancelable)
    : cancelable_(in_cancelable) {
    type = std::move(in_name);
    data = std::move(in_object);
    bubbles = in_bubbles;
}

common_event common_event::of(const rt::event& in_event) {
    common_event record(in_event.type, in_event.data, in_event.bubbles);
    record.target = in_event.target;
    record.current_target = in_event.current_target;
    return record;
}

common_event common_event::clone() const { return common_event(type, data); }

std::string common_event::toString() const {
    // Events reach only the listeners of the object that sends them, so the
    // phase is always "at target".
    return std::string("[") + CLASS_LABEL + " type=\"" + type + "\" bubbles=" + (bubbles ? "true" : "false") +
           " cancelable=" + (cancelable_ ? "true" : "false") + " eventPhase=2 name_=\"" + type +
           "\" object_=" + value_text(data, true) + "]";
}

}  // namespace common_lib::event
