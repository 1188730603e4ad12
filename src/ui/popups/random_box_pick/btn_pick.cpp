/*
 * Lays out a price button of the random box and keeps its figures current. One flag chooses the
 * picture, the label and the free count that is read, so first pick and re-pick share this code.
 * init must run before show or refresh has anything to fill. A click is only handed to the
 * callback: nothing is tested or bought here.
 */
#include "ui/popups/random_box_pick/btn_pick.h"

#include "common_lib/font/font_finder.h"
#include "common_lib/image/image_manager.h"
#include "logic/game/UserCurrency.h"
#include "logic/lang/lang_enum.h"
#include "logic/lang/lang_manager.h"
#include "logic/random_box/random_box_manager.h"
#include "logic/shop/shop_manager.h"
#include "ui/util/gpu/caption_rim.h"
#include "ui/util/gpu/util.h"

namespace ui::popups::random_box_pick {

namespace {
using gpu_util = ui::util::gpu::util;
using logic::lang::lang_enum;

constexpr double LABEL_Y = 8, LABEL_HEIGHT = 40, LABEL_SIZE = 28;
constexpr double PRICE_X = 92, PRICE_Y = 50, PRICE_HEIGHT = 36, PRICE_SIZE = 24;
constexpr double BADGE_OVER = 18;
constexpr std::uint32_t TEXT_COLOR = 0xFFFFFF;
}  // namespace

void btn_pick::init(const std::shared_ptr<rt::texture_atlas>& in_atlas, std::function<void()> in_on_click) {
    auto me = self<rt::container>();
    btn_ = gpu_util::init_btn(
        me, in_atlas, is_again_ ? "btn_pick_again" : "btn_pick", "",
        [in_on_click](rt::event&) {
            if (in_on_click) in_on_click();
        },
        0, 0, true);
    // The other parts are placed from this width; 240 stands in when the button could not be made.
    const double width = btn_ ? btn_->width() : 240;
    const auto& fonts = common_lib::font::font_finder::getInstance();
    txt_label_ = gpu_util::init_text(me, 0, LABEL_Y, width, LABEL_HEIGHT, LABEL_SIZE, TEXT_COLOR, fonts.title_font_gpu(),
                                     rt::h_align::center, rt::v_align::center);
    txt_label_->set_text(logic::lang::text_of(is_again_ ? lang_enum::TXT_RANDOM_BOX_PICK_AGAIN : lang_enum::TXT_RANDOM_BOX_PICK));
    txt_label_->set_touchable(false);
    // The icon ends 6 left of the price and is centred on its line: x is 92 - 37 - 6 = 49, y is 50
    // + (36 - 37) / 2 = 49.5.
    img_gold_ = gpu_util::init_img_using_texture(me, gpu_util::common_texture("gold"), PRICE_X - GOLD_SIZE - 6,
                                                 PRICE_Y + (PRICE_HEIGHT - GOLD_SIZE) / 2);
    if (img_gold_) {
        img_gold_->set_width(GOLD_SIZE);
        img_gold_->set_height(GOLD_SIZE);
    }
    txt_price_ = gpu_util::init_text(me, PRICE_X, PRICE_Y, width - PRICE_X - 16, PRICE_HEIGHT, PRICE_SIZE, TEXT_COLOR,
                                     fonts.title_font_gpu(), rt::h_align::left, rt::v_align::center);
    txt_price_->set_touchable(false);
    // White on the lit button: its deepened rim keeps both read.
    if (btn_) {
        const auto rim = ui::util::gpu::caption_rim::face_of(btn_->up_texture());
        ui::util::gpu::caption_rim::apply(*txt_label_, rim);
        ui::util::gpu::caption_rim::apply(*txt_price_, rim);
    }
    // Placed over the start of the price, from x 84 to 154, and centred on its line at y 50 + (36
    // - 32) / 2 = 52.
    img_sale_ = gpu_util::init_img_using_texture(
        me, common_lib::image::image_manager::getInstance().get_texture_from_atlas("outgame", "item_sale/sale"),
        PRICE_X - 8, PRICE_Y + (PRICE_HEIGHT - SALE_HEIGHT) / 2);
    if (img_sale_) {
        img_sale_->set_width(SALE_WIDTH);
        img_sale_->set_height(SALE_HEIGHT);
    }
    free_count_ = std::make_shared<free_count>();
    add_child(free_count_);
    free_count_->init(in_atlas);
    // The badge sticks out 18 past the top right corner: 110 wide on a 240 wide button, it starts
    // at x 148 and y -18.
    free_count_->set_position(width - free_count_->width() + BADGE_OVER, -BADGE_OVER);
}

std::int32_t btn_pick::free_left() const {
    const auto& box = logic::random_box::random_box_manager::getInstance();
    return is_again_ ? box.remain_free_pick_again_count() : box.remain_free_pick_count();
}

// The price text doubles as the sign that init has run and clear has not; the badge is used
// unchecked after that test. Goods without a cost show an empty price. The price stays written
// while free picks are left, with the sale stick drawn over it.
void btn_pick::refresh() {
    if (!txt_price_) return;
    const auto cost = logic::shop::shop_manager::getInstance().calc_product_cost_info(goods_);
    txt_price_->set_text(cost ? logic::game::UserCurrency::thousandsSeperate(cost->price()) : "");
    const bool is_free = 0 < free_left();
    if (img_sale_) img_sale_->set_visible(is_free);
    free_count_->set_visible(is_free);
    free_count_->set_count(free_left());
}

// Refreshed before it is revealed, because the counts may have changed while the button was
// hidden.
void btn_pick::show() {
    refresh();
    set_visible(true);
}

void btn_pick::clear() {
    btn_ = gpu_util::clear_btn(btn_);
    txt_label_ = gpu_util::clear_text(txt_label_);
    txt_price_ = gpu_util::clear_text(txt_price_);
    img_gold_ = gpu_util::clear_img(img_gold_, false);
    img_sale_ = gpu_util::clear_img(img_sale_, false);
    if (free_count_) free_count_->clear();
    free_count_ = gpu_util::clear_sprite(free_count_);
}

}  // namespace ui::popups::random_box_pick
