/*
 * Announces one survival level with its icon, name and a sentence. init requests the atlas, and
 * init_contents builds the frame, texts and button around the background's size. show reads the
 * record, runs the base show, and fills the parts only if the level has a row and is worth
 * announcing. The sound comes last, so a refused notice stays silent. onHide returns the record
 * fields to their defaults.
 */
#include "ui/popups/survival_new_level/survival_new_level.h"

#include <string>

#include "common_lib/font/font_finder.h"
#include "logic/lang/lang_enum.h"
#include "logic/lang/lang_format.h"
#include "logic/lang/lang_manager.h"
#include "logic/survival/local_data.h"
#include "logic/survival/survival_manager.h"
#include "sound/SoundManager.h"
#include "sound/sound_enum.h"
#include "ui/util/gpu/util.h"

namespace ui::popups::survival_new_level {

namespace {
using gpu_util = ui::util::gpu::util;
using logic::lang::lang_enum;
using logic::survival::survival_manager;

constexpr double DECO_OVER_RIM = 30;
constexpr double NAME_Y = 22, TITLE_SIZE = 27;
constexpr double ICON_Y = 92;
constexpr double DESC_MARGIN_X = 40, DESC_Y = 214, DESC_SIZE = 24;
constexpr double BUTTON_BOTTOM_MARGIN = 34;
constexpr double LABEL_SIZE = 30, LABEL_HEIGHT = 44;
constexpr std::uint32_t TEXT_COLOR = 0xFFFFFF;
}  // namespace

// Asks for removal once hidden, so nothing built here is meant to be reused by a later notice.
survival_new_level::survival_new_level() : popup(true, true) { set_removed_when_hidden(); }

survival_new_level::~survival_new_level() = default;

void survival_new_level::init() {
    show_loading_circle();
    gpu_util::set_origin_scale3(this);
    make_atlas(PATH);
}

void survival_new_level::init_contents() {
    init_group();
    img_bg_ = gpu_util::init_img(group_, atlas_, "bg");
    const double width = img_bg_ ? img_bg_->width() : 0;
    const double height = img_bg_ ? img_bg_->height() : 0;
    img_deco_ = gpu_util::init_img(group_, atlas_, "deco");
    // Hangs the decoration over the top edge so that only its lowest 30 units overlap the
    // background. An image 100 high gets y -70.
    if (img_deco_) img_deco_->set_position((width - img_deco_->width()) / 2, DECO_OVER_RIM - img_deco_->height());
    img_name_ = gpu_util::init_img(group_, atlas_, "name");
    const double name_x = img_name_ ? (width - img_name_->width()) / 2 : 0;
    // If the name image is missing, the title still gets a band 54 high to be centred in.
    const double name_height = img_name_ ? img_name_->height() : 54;
    if (img_name_) img_name_->set_position(name_x, NAME_Y);
    const auto& fonts = common_lib::font::font_finder::getInstance();
    txt_title_ = gpu_util::init_text(group_, 0, NAME_Y, width, name_height, TITLE_SIZE, TEXT_COLOR, fonts.title_font_gpu(),
                                     rt::h_align::center, rt::v_align::center);
    icon_layer_ = std::make_shared<rt::container>();
    icon_layer_->set_position((width - ICON_SIZE) / 2, ICON_Y);
    icon_layer_->set_touchable(false);
    group_->add_child(icon_layer_);
    std::weak_ptr<survival_new_level> me = self<survival_new_level>();
    auto texture = atlas_ ? atlas_->get_texture("btn") : nullptr;
    const double button_width = texture ? texture->width() : 200;
    const double button_height = texture ? texture->height() : 78;
    // Measured up from the bottom edge: with a background 400 high and a button 78 high, y is 400
    // - 34 - 78 = 288. The description uses this value too, so it must be known before that text
    // is built.
    const double button_y = height - BUTTON_BOTTOM_MARGIN - button_height;
    // The label is centred by hand within the button: at a height of 78 its offset is (78 - 44) /
    // 2 = 17.
    btn_close_ = gpu_util::init_text_btn(
        group_, texture,
        [me](rt::event&) {
            if (auto self = me.lock()) self->on_close();
        },
        logic::lang::text_of(lang_enum::TXT_CONFIRM2), (width - button_width) / 2, button_y, 0,
        (button_height - LABEL_HEIGHT) / 2, button_width, LABEL_HEIGHT, LABEL_SIZE, TEXT_COLOR);
    // The text button wraps a plain button, and it is that inner one which the back key handling
    // takes.
    if (btn_close_) set_back_button(btn_close_->btn());
    // The description fills the space between y 214 and the button's top. With the button at 288
    // it is 74 high, and its text is centred there.
    txt_desc_ = gpu_util::init_text(group_, DESC_MARGIN_X, DESC_Y, width - 2 * DESC_MARGIN_X, button_y - DESC_Y, DESC_SIZE,
                                    TEXT_COLOR, fonts.title_font_gpu(), rt::h_align::center, rt::v_align::center);
    complete_init();
}

bool survival_new_level::show(const rt::payload& in_obj) {
    // A record without a level counts as level 1. With a null payload both fields keep their
    // present values.
    if (!in_obj.is_null()) {
        level_ = static_cast<std::uint32_t>(in_obj[KEY_LEVEL].as_int(1));
        is_open_ = in_obj[KEY_IS_OPEN].as_bool();
    }
    if (!popup::show(in_obj)) return false;
    // Only an opened level 1 is refused. Level 1 with is_open_ false passes, since the chosen
    // level can change back to 1, and it gets the TXT_SURVIVAL_CHANGE_LV sentence.
    const logic::survival::survival_data* row = logic::survival::local_data::getInstance().get_data_using_level(level_);
    // Level 1 is open from the start: it is never announced as opened.
    if (!row || (1 == level_ && is_open_)) {
        hide(false);
        return false;
    }
    txt_title_->set_text(row->name());
    // Both sentences receive the same values in the same order, level number and then name, so
    // their placeholders must agree on it.
    txt_desc_->set_text(logic::lang::lang_format::fill(
        logic::lang::text_of(is_open_ ? lang_enum::TXT_SURVIVAL_OPEN_LV : lang_enum::TXT_SURVIVAL_CHANGE_LV),
        {std::to_string(level_), row->name()}));
    icon_.load(icon_layer_, survival_manager::get_icon_filename(level_));
    sound::SoundManager::getInstance().playEffect(sound::sound_enum::SOUND_LEVEL_UP);
    return true;
}

// The latch is set before hide, so a second tap while the popup is closing does nothing.
void survival_new_level::on_close() {
    if (did_click_) return;
    did_click_ = true;
    hide();
    press(nullptr);
}

// Puts back the members' initial values, so a following show with a null payload would not repeat
// the previous notice.
void survival_new_level::onHide() {
    level_ = 1;
    is_open_ = false;
    popup::onHide();
}

bool survival_new_level::clear() {
    // The icon is cleared first, while the layer it was loaded into still exists.
    icon_.clear();
    icon_layer_ = gpu_util::clear_sprite(icon_layer_);
    img_deco_ = gpu_util::clear_img(img_deco_);
    img_name_ = gpu_util::clear_img(img_name_);
    txt_title_ = gpu_util::clear_text(txt_title_);
    txt_desc_ = gpu_util::clear_text(txt_desc_);
    btn_close_ = gpu_util::clear_text_btn(btn_close_);
    return popup::clear();
}

}  // namespace ui::popups::survival_new_level
