/*
 * Builds a two-choice panel from the look shared with the common popups and gives each button its
 * handler. init() prepares the atlas, init_contents() makes the parts, and complete_init(), called
 * at its end, places the buttons by the group's size. The login and start handlers pass
 * act_once(), hide the popup and only then open the login popup or raise the client mode event.
 */
#include "ui/popups/select_network_mode/select_network_mode.h"

#include "logic/game/game_bus.h"
#include "logic/game/game_enum.h"
#include "logic/lang/lang_enum.h"
#include "logic/lang/lang_manager.h"
#include "ui/popup/gpu/popup_enums.h"
#include "ui/popup/gpu/popup_manager.h"
#include "ui/popups/common/common_popup_look.h"
#include "ui/util/gpu/util.h"

namespace ui::popups::select_network_mode {

namespace {
using gpu_util = ui::util::gpu::util;
using look = ui::popups::common::common_popup_look;
using logic::lang::lang_enum;
using ui::popup::gpu::popup_enums;

using logic::lang::text_of;
}  // namespace

select_network_mode::select_network_mode() : popup(true, true) { set_removed_when_hidden(); }

select_network_mode::~select_network_mode() = default;

void select_network_mode::init() {
    show_loading_circle();
    gpu_util::set_origin_scale3(this);
    make_atlas(look::ATLAS_FOLDER, atlas_root::packaged);
}

// It shares the message popup's atlas, which ships with the program.
void select_network_mode::init_contents() {
    init_group();
    img_bg_ = look::make_bg(group_, atlas_);
    // Without a background the ornament and the message are laid out for a width of 0.
    const double width = img_bg_ ? img_bg_->width() : 0;
    img_deco_ = look::make_deco(group_, atlas_, width);
    txt_desc_ = look::make_message(group_, width);
    if (txt_desc_) txt_desc_->set_text(text_of(lang_enum::TXT_SELECT_NETWORK_MODE));
    // The popup owns its buttons and they keep their handlers, so a strong pointer in a handler
    // would form a cycle and the popup would never be freed. A handler that outlives the popup
    // finds the lock empty and does nothing.
    std::weak_ptr<select_network_mode> me = self<select_network_mode>();
    btn_close_ = look::make_button(group_, atlas_, look::TEXTURE_CLOSE, [me](rt::event&) {
        if (auto self = me.lock()) self->on_close();
    });
    set_back_button(btn_close_);
    btn_login_ = look::make_button(group_, atlas_, look::TEXTURE_BTN, [me](rt::event&) {
        if (auto self = me.lock()) self->on_login();
    });
    btn_start_ = look::make_button(group_, atlas_, look::TEXTURE_BTN, [me](rt::event&) {
        if (auto self = me.lock()) self->on_start();
    });
    txt_login_ = look::make_label(btn_login_, text_of(lang_enum::TXT_LOGIN));
    txt_start_ = look::make_label(btn_start_, text_of(lang_enum::TXT_START_NOW));
    complete_init();
}

void select_network_mode::complete_init() {
    popup::complete_init();
    if (btn_close_) btn_close_->set_position(group_width_ - btn_close_->width() - look::CLOSE_MARGIN, look::CLOSE_MARGIN);
    // The two buttons stand on either side of the middle. In a group 600 wide with a login button
    // 200 wide, login is at 300 - 200 - 5 = 95 and ends at 295, while start begins at 305.
    if (btn_login_)
        btn_login_->set_position(group_width_ / 2 - btn_login_->width() - BUTTON_GAP,
                                 look::button_row_y(group_height_, btn_login_->height()));
    if (btn_start_) btn_start_->set_position(group_width_ / 2 + BUTTON_GAP, look::button_row_y(group_height_, btn_start_->height()));
}

bool select_network_mode::show(const rt::payload& in_obj) {
    if (!popup::show(in_obj)) return false;
    // Only its buttons close it: the choice must be made.
    remove_click_event();
    return true;
}

void select_network_mode::on_close() { close_by(btn_close_); }

void select_network_mode::on_login() {
    // A second tap in the same show stops here, so the login popup is not asked for twice.
    if (!act_once()) return;
    hide();
    ui::popup::gpu::popup_manager::getInstance().show(popup_enums::POPUP_LOGIN_EXIST);
}

void select_network_mode::on_start() {
    if (!act_once()) return;
    // Hidden before the event goes out, so its listeners run after this popup has been told to
    // hide.
    hide();
    logic::game::game_bus::dispatch_event(logic::game::game_enum::EVENT_START_CLIENT_MODE);
}

// Lets go of the parts this class declares; the background and the group are inherited members and
// are not touched here.
bool select_network_mode::clear() {
    img_deco_ = gpu_util::clear_img(img_deco_, false);
    txt_desc_ = gpu_util::clear_text(txt_desc_);
    txt_login_ = gpu_util::clear_text(txt_login_);
    txt_start_ = gpu_util::clear_text(txt_start_);
    btn_close_ = gpu_util::clear_btn(btn_close_);
    btn_login_ = gpu_util::clear_btn(btn_login_);
    btn_start_ = gpu_util::clear_btn(btn_start_);
    return popup::clear();
}

}  // namespace ui::popups::select_network_mode
