#include "ui/dress_room/bubble.h"

#include "common_lib/font/font_finder.h"
#include "logic/dress_room/full_set/data/local_data.h"
#include "logic/game/game_bus.h"
#include "logic/game/game_enum.h"
#include "logic/lang/lang_enum.h"
#include "logic/lang/lang_manager.h"
#include "logic/user/user_data.h"
#include "runtime/display/touch.h"
#include "sound/SoundManager.h"
#include "sound/sound_enum.h"
#include "ui/popup/gpu/popup_enums.h"
#include "ui/popup/gpu/popup_manager.h"
#include "ui/tween/tween_button_manager.h"
#include "ui/util/gpu/util.h"

namespace ui::dress_room {

namespace {
using ui::util::gpu::util;
constexpr double TEXT_MARGIN = 14;
constexpr double BTN_HEIGHT = 44;
constexpr std::uint32_t TEXT_COLOR = 0x4A2C1A;
}  // namespace

bubble::bubble(const std::shared_ptr<rt::texture>& in_bg, const std::shared_ptr<rt::texture>& in_btn) {
    if (in_bg) {
        img_bg_ = std::make_shared<rt::image>(in_bg);
        util::set_big_scale(img_bg_.get());
        img_bg_->set_touchable(true);
        add_child(img_bg_);
        touch_listener_ = img_bg_->add_listener(rt::display_events::TOUCH, [this](rt::event& in_event) {
            if (rt::get_touch(in_event, img_bg_.get(), rt::touch_phase::began))
                ui::tween::tween_button_manager::getInstance().add(self<rt::display_object>());
        });
    }
    const double width = img_bg_ ? img_bg_->width() : 280;
    const double height = img_bg_ ? img_bg_->height() : 180;
    // Without a button the text takes the bubble's middle, lower down.
    const double text_height = in_btn ? height - BTN_HEIGHT - 3 * TEXT_MARGIN : height - 2 * TEXT_MARGIN - 16;
    txt_ = util::init_text(nullptr, TEXT_MARGIN, TEXT_MARGIN + (in_btn ? 0 : 6), width - 2 * TEXT_MARGIN, text_height,
                           24, TEXT_COLOR, common_lib::font::font_finder::getInstance().string_font_gpu(),
                           rt::h_align::center, rt::v_align::center);
    add_child(txt_);
    if (in_btn) {
        btn_write_ = util::init_text_btn(
            nullptr, in_btn,
            [this](rt::event&) {
                if (btn_write_) ui::tween::tween_button_manager::getInstance().add(btn_write_);
                sound::SoundManager::getInstance().playEffect(sound::sound_enum::SOUND_BUTTON);
                rt::payload trial;
                trial.set("full_set_index", full_set_index_);
                trial.set("is_start", true);
                ui::popup::gpu::popup_manager::getInstance().show(ui::popup::gpu::popup_enums::POPUP_DRESS_TRIAL, trial);
            },
            logic::lang::text_of(logic::lang::lang_enum::TXT_TRIAL), (width - in_btn->width()) / 2,
            height - BTN_HEIGHT - 2 * TEXT_MARGIN, 0, 0, in_btn->width(), in_btn->height(), 22, 0xFFFFFF);
        add_child(btn_write_);
    }
    msg_listener_ = logic::game::game_bus::getInstance().add_listener(logic::game::game_enum::EVENT_REFRESH_USER_MSG,
                                                                      [this](rt::event&) { on_user_msg(); });
}

bool bubble::set_info(const std::string& in_text, bool in_is_bought, bool in_is_forced, std::uint32_t in_full_set_index) {
    full_set_index_ = in_full_set_index;
    is_bought_ = in_is_bought;
    std::string shown = in_text;
    if (!in_is_forced && in_is_bought) {
        const std::string& own = logic::user::user_data::getInstance().input_msg();
        if (!own.empty()) shown = own;
    }
    if (txt_) txt_->set_text(shown);
    if (btn_write_) btn_write_->set_visible(!in_is_bought);
    return true;
}

void bubble::on_user_msg() {
    const auto* set = logic::dress_room::full_set::data::local_data::getInstance().get_data_using_index(full_set_index_);
    if (!set) return;
    const std::string& own = logic::user::user_data::getInstance().input_msg();
    if (txt_) txt_->set_text(own.empty() ? set->desc() : own);
}

bool bubble::clear() {
    touch_listener_.reset();
    msg_listener_.reset();
    img_bg_ = util::clear_img(img_bg_, false);
    txt_ = util::clear_text(txt_);
    btn_write_ = util::clear_text_btn(btn_write_);
    is_bought_ = false;
    full_set_index_ = 0;
    return true;
}

}  // namespace ui::dress_room
