/*
 * Passes the level-up popup's kind to the function given to set_popup_show; the result is true
 * even when none is set.
 */
#include "logic/level/level_manager.h"

#include <memory>

#include "common_lib/owner/owners.h"

namespace logic::level {

level_manager& level_manager::getInstance() {
    return common_lib::owner::application().get<level_manager>(
        [] { return std::unique_ptr<level_manager>(new level_manager(guard{})); });
}

bool level_manager::show_levelup_popup() {
    if (popup_show_) popup_show_(POPUP_LEVELUP_CHARACTER);
    return true;
}

}  // namespace logic::level
