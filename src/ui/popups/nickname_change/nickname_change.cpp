#include "ui/popups/nickname_change/nickname_change.h"

#include "logic/lang/lang_enum.h"
#include "ui/popup/gpu/popup_enums.h"
#include "ui/popup/gpu/popup_manager.h"
#include "ui/popups/common/common_popup.h"
#include "ui/popups/common/common_popup_btn_data.h"
#include "ui/tween/tween_button_manager.h"
#include "ui/util/gpu/util.h"

namespace ui::popups::nickname_change {

namespace {
using gpu_util = ui::util::gpu::util;

constexpr const char* TEXTURE_CLOSE = "btn_close";
constexpr double CLOSE_MARGIN = 12;
}  // namespace

nickname_change::nickname_change()
    : nickname_popup(ui::popup::gpu::popup_enums::POPUP_NICKNAME_CHANGE, logic::lang::lang_enum::TXT_REPLACE) {}

void nickname_change::init_extra() {
    std::weak_ptr<nickname_change> me = std::static_pointer_cast<nickname_change>(shared_from_this());
    btn_close_ = gpu_util::init_btn(
        group_, atlas_, TEXTURE_CLOSE, "",
        [me](rt::event&) {
            if (auto self = me.lock()) self->on_close();
        },
        0, 0, true);
    if (btn_close_) btn_close_->set_position(WIDTH - btn_close_->width() - CLOSE_MARGIN, CLOSE_MARGIN);
}

// A name still waiting for its answer does not hold the player here: the
// session takes it whenever the answer comes.
void nickname_change::on_close() {
    if (did_click_) return;
    did_click_ = true;
    play_click();
    ui::tween::tween_button_manager::getInstance().add(btn_close_);
    hide();
}

// Hidden before the message shows, so the entry does not come back over
// the closing popup when the message is read.
void nickname_change::on_complete() {
    hide();
    ui::popup::gpu::popup_manager::getInstance().show_common_popup(
        text_of(logic::lang::lang_enum::TXT_NICKNAME_CHANGE_OK),
        {std::make_shared<common::common_popup_btn_data>(common::common_popup::BTN_CONFIRM, nullptr)});
}

bool nickname_change::clear() {
    btn_close_ = gpu_util::clear_btn(btn_close_);
    return nickname_popup::clear();
}

}  // namespace ui::popups::nickname_change
