/*
 * Builds the frame that panels deriving from lobby_panel lie on, and answers its confirm button.
 * The constructor adds the sheet, then the title, then the button, and takes width_ and height_
 * from the sheet, so a derived constructor can place its own content by them. A confirm click runs
 * on_confirm, which reaches the lobby through owner_ until clear_frame drops that pointer.
 */
#include "ui/popups/survival_ready/lobby_panel.h"

#include "common_lib/font/font_finder.h"
#include "logic/lang/lang_enum.h"
#include "logic/lang/lang_manager.h"
#include "sound/SoundManager.h"
#include "sound/sound_enum.h"
#include "ui/popups/survival_ready/lobby_face.h"
#include "ui/util/gpu/util.h"

namespace ui::popups::survival_ready {

namespace {
using ui::util::gpu::util;
constexpr double BG_SCALE = 2;
constexpr std::uint32_t TITLE_COLOR = 0x4A2C1A;
constexpr std::uint32_t CONFIRM_COLOR = 0xFFFFFF;
}  // namespace

// Null without an atlas, so callers test the texture, not the atlas.
std::shared_ptr<rt::texture> lobby_panel::texture(const std::shared_ptr<rt::texture_atlas>& in_atlas, const char* in_name) {
    return in_atlas ? in_atlas->get_texture(in_name) : nullptr;
}

lobby_panel::lobby_panel(lobby_face* in_owner, const std::shared_ptr<rt::texture_atlas>& in_atlas,
                         const std::string& in_title)
    : owner_(in_owner) {
    img_bg_ = util::init_img_using_texture(nullptr, texture(in_atlas, "bg2"));
    if (img_bg_) {
        img_bg_->set_scale(BG_SCALE);
        add_child(img_bg_);
        width_ = img_bg_->width();
        height_ = img_bg_->height();
    }
    txt_title_ = util::init_text(nullptr, 0, TITLE_Y, width_, TITLE_HEIGHT, TITLE_SIZE, TITLE_COLOR,
                                 common_lib::font::font_finder::getInstance().title_font_gpu(), rt::h_align::center,
                                 rt::v_align::center);
    txt_title_->set_text(in_title);
    add_child(txt_title_);
    const auto button = texture(in_atlas, "btn_confirm");
    // Without its picture there is no button: btn_confirm_ stays null and confirm_button() returns
    // null.
    if (!button) return;
    // Centred, with its lower edge MARGIN above the sheet's: on a sheet of 600 x 800, a button of
    // 200 x 60 lies at x 200, y 720.
    btn_confirm_ = util::init_text_btn(
        nullptr, button, [this](rt::event&) { on_confirm(); }, logic::lang::text_of(logic::lang::lang_enum::TXT_CONFIRM2),
        (width_ - button->width()) / 2, height_ - MARGIN - button->height(), 0, 0, button->width(), button->height(),
        CONFIRM_TEXT_SIZE, CONFIRM_COLOR);
    btn_confirm_->set_v_align(rt::v_align::center);
    add_child(btn_confirm_);
}

void lobby_panel::on_confirm() {
    hide();
    // owner_ is null once clear_frame has run; the panel then still hides and the sound still
    // plays.
    if (owner_) owner_->refresh_step();
    sound::SoundManager::getInstance().playEffect(sound::sound_enum::SOUND_BUTTON);
}

// Covers the frame alone; a derived panel's league rows go through clear_rows.
void lobby_panel::clear_frame() {
    img_bg_ = util::clear_img(img_bg_, false);
    txt_title_ = util::clear_text(txt_title_);
    btn_confirm_ = util::clear_text_btn(btn_confirm_);
    owner_ = nullptr;
}

}  // namespace ui::popups::survival_ready
