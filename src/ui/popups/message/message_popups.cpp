/*
 * Registers the message box class with the popup factory under POPUP_MESSAGE, so the factory can
 * make it by kind.
 */
#include "ui/popups/message/message_popups.h"

#include "ui/popup/gpu/popup_enums.h"
#include "ui/popup/gpu/popup_factory.h"
#include "ui/popups/message/message.h"

namespace ui::popups::message {

void message_popups::install() {
    using ui::popup::gpu::popup_enums;
    ui::popup::gpu::popup_factory::getInstance().add_kind<message>(popup_enums::POPUP_MESSAGE);
}

}  // namespace ui::popups::message
