#include "ui/popups/nickname_change/nickname_change.h"

#include <memory>

#include "logic/lang/lang_enum.h"
#include "logic/lang/lang_manager.h"
#include "ui/popup/gpu/popup_manager.h"
#include "ui/popups/common/common_popup.h"
#include "ui/popups/common/common_popup_btn_data.h"

namespace ui::popups::nickname_change {

nickname_change::nickname_change()
    : nickname_popup(logic::lang::lang_enum::TXT_REPLACE) {}

// Hidden before the message shows, so the entry does not come back over
// the closing popup when the message is read.
void nickname_change::on_complete() {
    hide();
    ui::popup::gpu::popup_manager::getInstance().show_common_popup(
        logic::lang::text_of(logic::lang::lang_enum::TXT_NICKNAME_CHANGE_OK),
        {std::make_shared<common::common_popup_btn_data>(common::common_popup::BTN_CONFIRM, nullptr)});
}

}  // namespace ui::popups::nickname_change
