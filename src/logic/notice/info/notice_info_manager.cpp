/*
 * Hands out the application's notice slots by position; get_info points into the manager's own
 * array, so callers change a slot in place and must not free it.
 */
#include "logic/notice/info/notice_info_manager.h"

#include <memory>

#include "common_lib/owner/owners.h"

namespace logic::notice::info {

notice_info_manager& notice_info_manager::getInstance() {
    return common_lib::owner::application().get<notice_info_manager>(
        [] { return std::make_unique<notice_info_manager>(guard{}); });
}

notice_info_data* notice_info_manager::get_info(std::uint32_t in_index) {
    return in_index < slots_.size() ? &slots_[in_index] : nullptr;
}

}  // namespace logic::notice::info
