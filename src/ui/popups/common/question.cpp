/*
 * Turns two callbacks into the No and Yes records of a message popup; an empty one leaves its
 * button only closing the popup, and the result is what the popup manager returns.
 */
#include "ui/popups/common/question.h"

#include <memory>
#include <utility>

#include "ui/popup/gpu/popup_manager.h"
#include "ui/popups/common/common_popup.h"
#include "ui/popups/common/common_popup_btn_data.h"

namespace ui::popups::common {

bool show_question(const std::string& in_msg, std::function<void()> in_on_yes, std::function<void()> in_on_no) {
    return popup::gpu::popup_manager::getInstance().show_common_popup(
        in_msg, {std::make_shared<common_popup_btn_data>(common_popup::BTN_CANCEL, std::move(in_on_no)),
                 std::make_shared<common_popup_btn_data>(common_popup::BTN_OK, std::move(in_on_yes))});
}

}  // namespace ui::popups::common
