/*
 * Stacks a picture, a line of text and a connect button into one panel that can be fitted into a
 * given region. The constructor lays the parts out downwards with a running y, and the button
 * plays a sound and opens the login popup. fit_into then scales and centres the finished stack, so
 * it belongs after construction.
 */
#include "ui/ranking_survival/connect_help.h"

#include <algorithm>

#include "common_lib/font/font_finder.h"
#include "common_lib/image/image_manager.h"
#include "logic/lang/lang_enum.h"
#include "logic/lang/lang_manager.h"
#include "sound/SoundManager.h"
#include "sound/sound_enum.h"
#include "ui/popup/gpu/popup_enums.h"
#include "ui/popup/gpu/popup_manager.h"
#include "ui/util/gpu/util.h"

namespace ui::ranking_survival {

namespace {
using gpu_util = ui::util::gpu::util;
using logic::lang::lang_enum;
using logic::lang::text_of;

constexpr double TEXT_GAP = 12;
constexpr double TEXT_HEIGHT = 64;
constexpr double BUTTON_GAP = 14;
constexpr unsigned LABEL_SIZE = 28;
constexpr std::uint32_t TEXT_COLOR = 0x6B4226;
constexpr std::uint32_t LABEL_COLOR = 0xFFFFFF;
}  // namespace

connect_help::connect_help(const std::shared_ptr<rt::texture>& in_button_texture) {
    const auto picture = common_lib::image::image_manager::getInstance().get_texture_from_atlas(
        common_lib::image::image_manager::TEXTURE_ATLAS_OUTGAME, "worldmap/add_friend");
    // y is the top of the next part. A scaled picture 100 high puts the text at 112 and the button
    // at 112 + 64 + 14 = 190; without a picture the text starts at 0.
    double y = 0;
    img_pic_ = gpu_util::init_img_using_texture(nullptr, picture);
    if (img_pic_) {
        add_child(img_pic_);
        img_pic_->set_scale(PIC_SCALE);
        img_pic_->set_position((WIDTH - img_pic_->width()) / 2, 0);
        y = img_pic_->height() + TEXT_GAP;
    }
    txt_desc_ = gpu_util::init_text(nullptr, 0, y, WIDTH, TEXT_HEIGHT, TEXT_SIZE, TEXT_COLOR,
                                    common_lib::font::font_finder::getInstance().string_font_gpu(), rt::h_align::center,
                                    rt::v_align::center);
    txt_desc_->set_text(text_of(lang_enum::TXT_SURVIVAL_UNABLE));
    add_child(txt_desc_);
    y += TEXT_HEIGHT + BUTTON_GAP;
    // Without a texture the panel ends at the text and btn_connect_ stays null, so code using the
    // button has to check it.
    if (!in_button_texture) return;
    btn_connect_ = gpu_util::init_text_btn(
        nullptr, in_button_texture,
        [](rt::event&) {
            sound::SoundManager::getInstance().playEffect(sound::sound_enum::SOUND_BUTTON);
            ui::popup::gpu::popup_manager::getInstance().show(ui::popup::gpu::popup_enums::POPUP_LOGIN_EXIST);
        },
        text_of(lang_enum::TXT_CONNECT), (WIDTH - in_button_texture->width()) / 2, y, 0, 0,
        in_button_texture->width(), in_button_texture->height(), LABEL_SIZE, LABEL_COLOR);
    btn_connect_->set_v_align(rt::v_align::center);
    add_child(btn_connect_);
}

void connect_help::clear() {
    // The picture belongs to the shared atlas.
    img_pic_ = gpu_util::clear_img(img_pic_, false);
    txt_desc_ = gpu_util::clear_text(txt_desc_);
    btn_connect_ = gpu_util::clear_text_btn(btn_connect_);
}

void connect_help::fit_into(const rt::rect& in_region) {
    // Measuring starts from scale 1 and the result is set outright, not multiplied in, so a
    // repeated call gives the same fit.
    set_scale(1);
    const rt::rect own = bounds_in(this);
    // The panel is only ever shrunk, never enlarged, and an empty side counts as 1 to avoid
    // dividing by 0. A panel of 400 by 350 in a region of 717 by 245 gets min(1, 0.7, 1.79) = 0.7.
    const double fit = std::min({1.0, 0 < own.height ? in_region.height / own.height : 1.0,
                                 0 < own.width ? in_region.width / own.width : 1.0});
    set_scale(fit);
    // Subtracting the scaled own.x and own.y corrects for content that does not start at the
    // panel's origin. With the region at x 50 and own.x at -10, x is 50 + (717 - 280) / 2 + 7 =
    // 275.5.
    set_x(in_region.x + (in_region.width - own.width * fit) / 2 - own.x * fit);
    set_y(in_region.y + (in_region.height - own.height * fit) / 2 - own.y * fit);
}

}  // namespace ui::ranking_survival
