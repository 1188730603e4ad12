/*
 * Builds a scaled button with a currency mark and a price text on top, and forwards clicks to the
 * owner's callback. init() must run before set_cost(), which has no text to write to until then.
 * The parts are children of the widget, and clear() releases them.
 */
#include "ui/popups/package_first/btn_buy.h"

#include "common_lib/font/font_finder.h"
#include "logic/game/UserCurrency.h"
#include "ui/util/gpu/caption_rim.h"
#include "ui/util/gpu/util.h"

namespace ui::popups::package_first {

namespace {
using gpu_util = ui::util::gpu::util;
constexpr double BUTTON_SCALE = 2;
constexpr double MARK_SCALE = 1.8;
constexpr double COST_SIZE = 64;
constexpr double GAP = 12;
constexpr std::uint32_t COST_COLOR = 0xFFFFFF;
}  // namespace

void btn_buy::init() {
    // Held weakly because the widget owns the button that owns this callback. Locking it also
    // keeps the widget alive while the owner's callback runs.
    std::weak_ptr<btn_buy> me = self<btn_buy>();
    btn_ = gpu_util::init_btn_using_texture(
        self<btn_buy>(), gpu_util::common_texture("btn/btn_type10"), gpu_util::common_texture("btn/btn_type10_down"),
        [me](rt::event&) {
            if (auto widget = me.lock())
                if (widget->callback_) widget->callback_();
        });
    // Without the button there is no price text either, so set_cost() returns false.
    if (!btn_) return;
    btn_->set_scale(BUTTON_SCALE);
    const double width = btn_->width();
    const double height = btn_->height();
    img_mark_ = gpu_util::init_img_using_texture(self<btn_buy>(), gpu_util::common_texture("cn"));
    // Taken before the mark is scaled, so the factor is applied by hand.
    const double mark_width = img_mark_ ? img_mark_->width() * MARK_SCALE : 0;
    if (img_mark_) img_mark_->set_scale(MARK_SCALE);
    const auto& fonts = common_lib::font::font_finder::getInstance();
    txt_cost_ = gpu_util::init_text(self<btn_buy>(), 0, 0, width / 2, height, COST_SIZE, COST_COLOR,
                                    fonts.number_font_gpu(), rt::h_align::left, rt::v_align::center);
    // The mark and the price stand together in the middle of the button;
    // touches go to the button beneath them.
    const double text_width = width / 2;
    // Only half of the text box counts as filled by the price. With a width of 400 and a mark of
    // 54, left is (400 - 54 - 12 - 100) / 2 = 117 and the price starts at 183.
    const double left = (width - mark_width - GAP - text_width / 2) / 2;
    if (img_mark_) {
        img_mark_->set_position(left, (height - img_mark_->height()) / 2);
        img_mark_->set_touchable(false);
    }
    txt_cost_->set_position(left + mark_width + GAP, 0);
    txt_cost_->set_touchable(false);
    // White on the lit grey face: its deepened rim keeps the price read.
    ui::util::gpu::caption_rim::apply(*txt_cost_, ui::util::gpu::caption_rim::face_of(btn_->up_texture()));
}

bool btn_buy::set_cost(double in_value) {
    if (!txt_cost_) return false;
    txt_cost_->set_text(logic::game::UserCurrency::thousandsSeperate(in_value));
    return true;
}

// The callback is kept; only the parts made by init() go.
bool btn_buy::clear() {
    btn_ = gpu_util::clear_btn(btn_);
    img_mark_ = gpu_util::clear_img(img_mark_, false);
    txt_cost_ = gpu_util::clear_text(txt_cost_);
    return true;
}

}  // namespace ui::popups::package_first
