/*
 * Lays a caption, a ruby icon and a price over a scaled texture button, all inside one container.
 * init builds the parts, then set_cost writes the price and stores the amount to be paid, which
 * the owning popup reads through cost() before it sends a purchase. The texts are made untouchable
 * so that they don't take the taps meant for the button.
 */
#include "ui/popups/survival_level_detail/btn_enter.h"

#include "common_lib/font/font_finder.h"
#include "logic/game/UserCurrency.h"
#include "logic/lang/lang_enum.h"
#include "logic/lang/lang_manager.h"
#include "ui/util/gpu/caption_rim.h"
#include "ui/util/gpu/util.h"

namespace ui::popups::survival_level_detail {

namespace {
using gpu_util = ui::util::gpu::util;
constexpr double BUTTON_SCALE = 1.4;
constexpr double CAPTION_Y = 10, CAPTION_HEIGHT = 40, CAPTION_SIZE = 28;
constexpr double RUBY_SIZE = 34, PRICE_X = 84, PRICE_Y = 54, PRICE_HEIGHT = 40, PRICE_SIZE = 24;
constexpr std::uint32_t TEXT_COLOR = 0xFFFFFF;

std::string amount(double in_value) { return logic::game::UserCurrency::thousandsSeperate(in_value); }
}  // namespace

void btn_enter::init(std::function<void()> in_on_click) {
    auto me = self<rt::container>();
    btn_ = gpu_util::init_btn_using_texture(
        me, gpu_util::common_texture("btn/btn_type2"), nullptr,
        [in_on_click](rt::event&) {
            if (in_on_click) in_on_click();
        },
        0, 0, true);
    // Without the button there is no width to lay the texts out against, so they stay null and
    // set_cost answers false.
    if (!btn_) return;
    btn_->set_scale(BUTTON_SCALE);
    const double width = btn_->width();
    const auto& fonts = common_lib::font::font_finder::getInstance();
    txt_caption_ = gpu_util::init_text(me, 0, CAPTION_Y, width, CAPTION_HEIGHT, CAPTION_SIZE, TEXT_COLOR,
                                       fonts.title_font_gpu(), rt::h_align::center, rt::v_align::center);
    txt_caption_->set_text(logic::lang::text_of(logic::lang::lang_enum::TXT_ENTER_INSTANTLY));
    txt_caption_->set_touchable(false);
    // The icon's left edge is 84 - 34 - 6 = 44, so it ends at 78, 6 units before the price. Its
    // centre, 57 + 17 = 74, matches the middle of the price field, 54 + 20.
    img_ruby_ = gpu_util::init_img_using_texture(me, gpu_util::common_texture("ruby"), PRICE_X - RUBY_SIZE - 6, PRICE_Y + 3);
    if (img_ruby_) {
        img_ruby_->set_width(RUBY_SIZE);
        img_ruby_->set_height(RUBY_SIZE);
    }
    txt_price_ = gpu_util::init_text(me, PRICE_X, PRICE_Y, width - PRICE_X - 10, PRICE_HEIGHT, PRICE_SIZE, TEXT_COLOR,
                                     fonts.title_font_gpu(), rt::h_align::left, rt::v_align::center);
    txt_price_->set_touchable(false);
    // White on the lit button: its deepened rim keeps both read.
    const auto rim = ui::util::gpu::caption_rim::face_of(btn_->up_texture());
    ui::util::gpu::caption_rim::apply(*txt_caption_, rim);
    ui::util::gpu::caption_rim::apply(*txt_price_, rim);
}

bool btn_enter::set_cost(const std::optional<logic::shop::cost_data>& in_cost) {
    if (!in_cost || !txt_price_) return false;
    // cost_ takes price(), what is paid, while cost() is the list sum. On sale, with a list sum of
    // 300 and a price of 200, the text reads "x300->200" and cost_ is 200.
    cost_ = in_cost->price();
    txt_price_->set_text(in_cost->is_sale() ? "x" + amount(in_cost->cost()) + "->" + amount(cost_) : "x" + amount(cost_));
    return true;
}

void btn_enter::clear() {
    btn_ = gpu_util::clear_btn(btn_);
    txt_caption_ = gpu_util::clear_text(txt_caption_);
    txt_price_ = gpu_util::clear_text(txt_price_);
    img_ruby_ = gpu_util::clear_img(img_ruby_, false);
}

}  // namespace ui::popups::survival_level_detail
