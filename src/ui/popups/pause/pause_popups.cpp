/*
 * Links the pause popup class to its kind in the shared popup factory; this must precede any
 * request for it.
 */
#include "ui/popups/pause/pause_popups.h"

#include "ui/popup/gpu/popup_enums.h"
#include "ui/popup/gpu/popup_factory.h"
#include "ui/popups/pause/pause.h"

namespace ui::popups::pause {

void pause_popups::install() {
    ui::popup::gpu::popup_factory::getInstance().add_kind<pause>(ui::popup::gpu::popup_enums::POPUP_PAUSE);
}

}  // namespace ui::popups::pause
