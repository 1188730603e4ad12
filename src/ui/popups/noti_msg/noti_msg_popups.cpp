/*
 * Ties the toast's kind to its class, so the popup factory can build one when that kind is asked
 * for.
 */
#include "ui/popups/noti_msg/noti_msg_popups.h"

#include "ui/popup/gpu/popup_enums.h"
#include "ui/popup/gpu/popup_factory.h"
#include "ui/popups/noti_msg/noti_msg.h"

namespace ui::popups::noti_msg {

void noti_msg_popups::install() {
    ui::popup::gpu::popup_factory::getInstance().add_kind<noti_msg>(ui::popup::gpu::popup_enums::POPUP_NOTI_MSG);
}

}  // namespace ui::popups::noti_msg
