#include "ui/popups/friend_request/friend_popups.h"

#include "ui/popup/gpu/popup_enums.h"
#include "ui/popup/gpu/popup_factory.h"
#include "ui/popups/profile/profile.h"

namespace ui::popups::friend_request {

void friend_popups::install() {
    using ui::popup::gpu::popup_enums;
    auto& factory = ui::popup::gpu::popup_factory::getInstance();
    factory.add_kind<profile::profile>(popup_enums::POPUP_PROFILE);
}

}  // namespace ui::popups::friend_request
