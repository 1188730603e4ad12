/*
 * Builds a nine-slice button, a centred caption and a corner mark, and switches all three between
 * two looks. init ends in unselect, so the parts and selected_ agree from the start. A tap is only
 * reported through tap_; the look changes when select or unselect is called from outside.
 */
#include "ui/popups/card_compose/tab_btn.h"

#include "common_lib/font/font_finder.h"
#include "logic/card/card_enum.h"
#include "sound/SoundManager.h"
#include "sound/sound_enum.h"
#include "ui/util/gpu/util.h"

namespace ui::popups::card_compose {

namespace {
using gpu_util = ui::util::gpu::util;
// The tab texture's stretchable middle, as edges in the texture.
constexpr double GRID_LEFT = 16, GRID_TOP = 16, GRID_RIGHT = 29, GRID_BOTTOM = 29;
// The check sticks out past the tab by this much on the right and by twice as much at the top.
constexpr double CHECK_MARGIN = 6;
constexpr double CHECK_SCALE = 0.7;
}  // namespace

tab_btn::tab_btn(std::uint32_t in_grade, tap_fn in_tap) : grade_(in_grade), tap_(std::move(in_tap)) {}

void tab_btn::init(const std::shared_ptr<rt::texture>& in_tab, const std::shared_ptr<rt::texture>& in_check,
                   double in_width, double in_height) {
    auto me = self<rt::container>();
    face_ = util::gpu::caption_rim::face_of(in_tab);
    const auto& fonts = common_lib::font::font_finder::getInstance();
    label_ = std::make_shared<rt::text_field>(in_width, in_height, logic::card::card_enum::get_grade_name(grade_),
                                              fonts.title_font_gpu(), TEXT_SIZE, TXT_COLOR_NORMAL);
    label_->set_h_align(rt::h_align::center);
    label_->set_v_align(rt::v_align::center);
    label_->set_touchable(false);
    // The tab holds the button, so a handler with a strong pointer back to the tab would keep both
    // alive for good.
    std::weak_ptr<tab_btn> weak = self<tab_btn>();
    if (in_tab)
        btn_ = gpu_util::init_scale9_btn(
            me, in_tab, nullptr, nullptr,
            [weak](rt::event&) {
                auto tab = weak.lock();
                // A tap that still reaches the selected tab ends here, without sound or report.
                if (!tab || tab->selected_) return;
                sound::SoundManager::getInstance().playEffect(sound::sound_enum::SOUND_BUTTON);
                if (tab->tap_) tab->tap_(*tab);
            },
            0, 0, in_width, in_height, GRID_LEFT, GRID_TOP, GRID_RIGHT, GRID_BOTTOM, label_);
    // The selected tab stays bright: its colour and check tell it apart.
    if (btn_) btn_->set_alpha_when_disabled(1);
    check_ = gpu_util::init_img_using_texture(me, in_check, 0, 0);
    // A small mark on the tab's top right corner, clear of the centred label.
    if (check_) {
        check_->set_scale(CHECK_SCALE);
        // With a tab 100 wide and a check whose width() is 40, x is 100 - 28 + 6 = 78 and y is
        // -12.
        check_->set_position(in_width - check_->width() * CHECK_SCALE + CHECK_MARGIN, -CHECK_MARGIN * 2);
        check_->set_touchable(false);
    }
    unselect();
}

void tab_btn::select() {
    selected_ = true;
    if (btn_) btn_->set_enabled(false);
    if (label_) {
        label_->set_color(TXT_COLOR_SELECT);
        // The rim is applied anew after each colour change, here and in unselect.
        util::gpu::caption_rim::apply(*label_, face_);
    }
    if (check_) check_->set_visible(true);
}

void tab_btn::unselect() {
    selected_ = false;
    if (btn_) btn_->set_enabled(true);
    if (label_) {
        label_->set_color(TXT_COLOR_NORMAL);
        util::gpu::caption_rim::apply(*label_, face_);
    }
    if (check_) check_->set_visible(false);
}

void tab_btn::clear() {
    // The tap handler tests tap_ before calling it, so once it is emptied the owner hears nothing
    // more.
    tap_ = nullptr;
    btn_ = gpu_util::clear_scale9_btn(btn_);
    label_ = gpu_util::clear_text(label_);
    check_ = gpu_util::clear_img(check_, false);
}

}  // namespace ui::popups::card_compose
