#pragma once
// One waiting popup of the popup queue: its entry type and its argument
// (may be null). Fixed once made.
#include "runtime/events/payload.h"

namespace logic::game {

class popup_queue_data {
public:
    popup_queue_data(unsigned in_type, rt::payload in_obj) : type_(in_type), obj_(std::move(in_obj)) {}

    unsigned type() const { return type_; }
    const rt::payload& obj() const { return obj_; }

private:
    unsigned type_;
    rt::payload obj_;
};

}  // namespace logic::game
