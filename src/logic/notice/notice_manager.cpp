/*
 * Holds the account's notices in a map keyed by position and decides whether one may open unasked.
 * The decision reads the notice and its slot's memory but changes neither, so recording that a
 * page was shown is left to others.
 */
#include "logic/notice/notice_manager.h"

#include <memory>

#include "common_lib/owner/owners.h"
#include "logic/notice/notice_enum.h"

namespace logic::notice {

notice_manager& notice_manager::getInstance() {
    return common_lib::owner::account().get<notice_manager>([] { return std::make_unique<notice_manager>(guard{}); });
}

bool notice_manager::push(const notice_data& in_data) {
    // A replaced notice keeps its place in the map: a pointer got earlier from get_data stays
    // valid but now reads the new notice. Only reset() ends it.
    data_.insert_or_assign(in_data.idx(), in_data);
    return true;
}

const notice_data* notice_manager::get_data(std::uint32_t in_index) const {
    const auto it = data_.find(in_index);
    return it == data_.end() ? nullptr : &it->second;
}

bool notice_manager::is_enable_show_auto(const notice_data& in_notice, const info::notice_info_data& in_slot,
                                         const info::calendar_day& in_today) {
    if (in_slot.is_not_today(in_today)) return false;
    if (notice_enum::TYPE_IMAGE != in_notice.type() && notice_enum::TYPE_TEXT != in_notice.type()) return false;
    switch (in_notice.show_type()) {
        case notice_enum::SHOW_TYPE_ALWAYS: return true;
        // Last shown on 3 May, the notice is held back for the rest of 3 May and may show again on
        // 4 May.
        case notice_enum::SHOW_TYPE_ONCE_A_DAY: return !in_slot.did_show_today(in_today);
        case notice_enum::SHOW_TYPE_ONCE: return !in_slot.did_show();
        default: return false;
    }
}

}  // namespace logic::notice
