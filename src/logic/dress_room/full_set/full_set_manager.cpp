#include "logic/dress_room/full_set/full_set_manager.h"

namespace logic::dress_room::full_set {

full_set_manager& full_set_manager::getInstance() {
    static full_set_manager instance{guard{}};
    return instance;
}

std::uint32_t full_set_manager::equip_full_set_index() const {
    return is_trial_full_set() ? static_cast<std::uint32_t>(trial_full_set_index_) : current_full_set_index_;
}

bool full_set_manager::set_trial(std::uint32_t in_index) {
    trial_full_set_index_ = static_cast<std::int32_t>(in_index);
    dispatch_event(EVENT_REFRESH, rt::payload(rt::payload_record{{KEY_INDEX, rt::payload(in_index)}}));
    return true;
}

void full_set_manager::reset_trial() {
    trial_full_set_index_ = -1;
    dispatch_event(EVENT_REFRESH, rt::payload(rt::payload_record{{KEY_INDEX, rt::payload(current_full_set_index_)}}));
}

}  // namespace logic::dress_room::full_set
