/*
 * Binds popup classes to popup_enums keys in the one shared factory. Nothing in a call ties a
 * class to its key, so each pair has to be kept matched by hand.
 */
#include "ui/popups/survival_level/survival_level_popups.h"

#include "ui/popup/gpu/popup_enums.h"
#include "ui/popup/gpu/popup_factory.h"
#include "ui/popups/random_box_pick/random_box_pick.h"
#include "ui/popups/survival_level/survival_level.h"
#include "ui/popups/survival_level_detail/survival_level_detail.h"
#include "ui/popups/survival_new_level/survival_new_level.h"

namespace ui::popups::survival_level {

void survival_level_popups::install() {
    using ui::popup::gpu::popup_enums;
    auto& factory = ui::popup::gpu::popup_factory::getInstance();
    // Name lookup starts inside this namespace, so survival_level means the popup class here,
    // while the other kinds need their namespace written out.
    factory.add_kind<survival_level>(popup_enums::POPUP_SURVIVAL_LEVEL);
    factory.add_kind<survival_level_detail::survival_level_detail>(popup_enums::POPUP_SURVIVAL_LEVEL_DETAIL);
    factory.add_kind<survival_new_level::survival_new_level>(popup_enums::POPUP_SURVIVAL_NEW_LEVEL);
    factory.add_kind<random_box_pick::random_box_pick>(popup_enums::POPUP_RANDOM_BOX_PICK);
}

}  // namespace ui::popups::survival_level
