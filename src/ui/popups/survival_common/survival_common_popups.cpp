/*
 * Ties two popup kinds to their classes in the shared popup factory. It has to run before either
 * kind is asked of the factory.
 */
#include "ui/popups/survival_common/survival_common_popups.h"

#include "ui/popup/gpu/popup_enums.h"
#include "ui/popup/gpu/popup_factory.h"
#include "ui/popups/survival_common/survival_common.h"
#include "ui/popups/survival_common_confirm/survival_common_confirm.h"

namespace ui::popups::survival_common {

void survival_common_popups::install() {
    using ui::popup::gpu::popup_enums;
    auto& factory = ui::popup::gpu::popup_factory::getInstance();
    // The enum value passed here is the kind under which the factory knows the class.
    factory.add_kind<survival_common>(popup_enums::POPUP_SURVIVAL_COMMON);
    factory.add_kind<survival_common_confirm::survival_common_confirm>(popup_enums::POPUP_SURVIVAL_COMMON_CONFIRM);
}

}  // namespace ui::popups::survival_common
