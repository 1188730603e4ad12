/*
 * Registers three popup classes with the shared factory, each under its own popup_enums kind, so
 * the code that opens a popup can name the kind without including the class.
 */
#include "ui/popups/friend_request/friend_popups.h"

#include "ui/popup/gpu/popup_enums.h"
#include "ui/popup/gpu/popup_factory.h"
#include "ui/popups/friend_add/friend_add.h"
#include "ui/popups/friend_request/friend_request.h"
#include "ui/popups/profile/profile.h"

namespace ui::popups::friend_request {

void friend_popups::install() {
    using ui::popup::gpu::popup_enums;
    auto& factory = ui::popup::gpu::popup_factory::getInstance();
    // The template argument and the kind must belong together, as the kind is what selects the
    // class.
    factory.add_kind<profile::profile>(popup_enums::POPUP_PROFILE);
    factory.add_kind<friend_request>(popup_enums::POPUP_FRIEND_REQUEST);
    factory.add_kind<friend_add::friend_add>(popup_enums::POPUP_FRIEND_ADD);
}

}  // namespace ui::popups::friend_request
