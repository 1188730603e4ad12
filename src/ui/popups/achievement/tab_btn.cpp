/*
 * Builds a tab from a text button, a check mark and a count badge, and switches them together
 * between the selected and the unselected look. The flag is_selected_ decides whether a tap on the
 * button or the badge reaches the caller's handler, and whether the badge may be shown. Without
 * the normal texture none of the parts is made, so the other methods test each part before using
 * it.
 */
#include "ui/popups/achievement/tab_btn.h"

#include "logic/lang/lang_enum.h"
#include "logic/lang/lang_manager.h"
#include "ui/util/gpu/util.h"

namespace ui::popups::achievement {

namespace {
using gpu_util = ui::util::gpu::util;
constexpr unsigned LABEL_SIZE = 26;
constexpr std::uint32_t COLOR_NORMAL = 0x452A16;
constexpr std::uint32_t COLOR_SELECT = 0xFFFFFF;
constexpr double CHECK_X = 12;
// The label starts right of the check mark.
constexpr double LABEL_X = 44;
}  // namespace

tab_btn::tab_btn(const std::shared_ptr<rt::texture_atlas>& in_atlas, ui::util::gpu::button::click_fn in_click) {
    if (in_atlas) {
        normal_ = in_atlas->get_texture("achieve/btn_tab");
        down_ = in_atlas->get_texture("achieve/btn_tab_down");
    }
    if (!normal_) return;
    // A selected tab takes no taps, its badge neither.
    auto click = [this, on_click = std::move(in_click)](rt::event& in_event) {
        // The flag is read at tap time, so the one handler shared by button and badge follows
        // later select and unselect calls.
        if (!is_selected_ && on_click) on_click(in_event);
    };
    // The label box starts at 44 and ends 8 short of the right edge: a texture 200 wide leaves it
    // 148.
    btn_ = gpu_util::init_text_btn(nullptr, normal_, click, "", 0, 0, LABEL_X, 0, normal_->width() - LABEL_X - 8, normal_->height(),
                                   LABEL_SIZE, COLOR_NORMAL);
    if (btn_) {
        btn_->set_v_align(rt::v_align::center);
        add_child(btn_);
    }
    if (in_atlas)
        if (auto texture = in_atlas->get_texture("check")) {
            check_ = gpu_util::init_img_using_texture(nullptr, texture);
            check_->set_position(CHECK_X, (normal_->height() - texture->height()) / 2);
            check_->set_touchable(false);
            check_->set_visible(false);
            add_child(check_);
        }
    alarm_ = std::make_shared<ui::popups::survival_ready::alarm>(click);
    alarm_->set_position(normal_->width() - 30, -16);
    alarm_->hide();
    add_child(alarm_);
}

void tab_btn::set_label(const std::string& in_label) {
    if (btn_) btn_->set_text(in_label);
}

void tab_btn::set_type_daily() { set_label(logic::lang::text_of(logic::lang::lang_enum::TXT_DAILY_ACHIEVEMENT)); }

void tab_btn::set_type_all() { set_label(logic::lang::text_of(logic::lang::lang_enum::TXT_ALL_ACHIEVEMENT)); }

void tab_btn::select() {
    is_selected_ = true;
    if (btn_) {
        // Without the pressed texture the normal one stays, and the text colour and check mark
        // alone show the selection.
        btn_->set_texture(down_ ? down_ : normal_);
        btn_->set_text_color(COLOR_SELECT);
    }
    if (check_) check_->set_visible(true);
    hide_alarm();
}

// The badge that select hid stays hidden here; it returns only through show_alarm, which must come
// after this call because it does nothing on a selected tab.
void tab_btn::unselect() {
    is_selected_ = false;
    if (btn_) {
        btn_->set_texture(normal_);
        btn_->set_text_color(COLOR_NORMAL);
    }
    if (check_) check_->set_visible(false);
}

void tab_btn::set_alarm(const std::string& in_text) {
    if (alarm_) alarm_->text(in_text);
}

void tab_btn::show_alarm() {
    if (alarm_ && !is_selected_) alarm_->show();
}

void tab_btn::hide_alarm() {
    if (alarm_) alarm_->hide();
}

bool tab_btn::clear() {
    btn_ = gpu_util::clear_text_btn(btn_);
    if (alarm_) alarm_->clear();
    alarm_ = nullptr;
    check_ = nullptr;
    normal_.reset();
    down_.reset();
    return true;
}

}  // namespace ui::popups::achievement
