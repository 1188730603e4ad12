#include "logic/level/level_manager.h"

namespace logic::level {

level_manager& level_manager::getInstance() {
    static level_manager instance{guard{}};
    return instance;
}

bool level_manager::show_levelup_popup() {
    if (popup_show_) popup_show_(POPUP_LEVELUP_CHARACTER);
    return true;
}

}  // namespace logic::level
