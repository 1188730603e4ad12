/*
 * Sets the inherited type, data and bubbles in the constructor body, because an initializer list
 * cannot name a base's members.
 */
#include "common_lib/event/gpu/common_event.h"

namespace common_lib::event::gpu {

common_event::common_event(std::string in_name, rt::payload in_object, bool in_bubbles, bool in_cancelable)
    : cancelable_(in_cancelable) {
    type = std::move(in_name);
    data = std::move(in_object);
    bubbles = in_bubbles;
}

}  // namespace common_lib::event::gpu
