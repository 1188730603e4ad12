/*
 * Builds the card of one goods and keeps its promotion, amount and price current.
 * refresh_promotion() reads the cost in force, notes its promotions in shown_ and fills the badge,
 * the amount and the button; it runs at the end of the build and again at each buy tap. The tap
 * compares the promotions shown before with those found now, and from that buy_ runs at once or
 * waits for the player's consent.
 */
#include "ui/shop/shop_item.h"

#include "common_lib/font/font_finder.h"
#include "logic/game/UserCurrency.h"
#include "logic/shop/shop_item_data_manager.h"
#include "logic/shop/shop_manager.h"
#include "sound/SoundManager.h"
#include "sound/sound_enum.h"
#include "ui/sale_frame/sale_bonus.h"
#include "ui/tween/tween_button_manager.h"
#include "ui/util/gpu/util.h"

namespace ui::shop {

namespace {
using gpu_util = ui::util::gpu::util;
using logic::shop::shop_manager;

constexpr double CARD_GRID = 26;
constexpr double CARD_GRID_END = 38;
constexpr double FRAME_X = 12;
constexpr double FRAME_Y = 12;
constexpr double FRAME_WIDTH = 160;
constexpr double FRAME_HEIGHT = 130;
constexpr double TAG_X = 2;
constexpr double TAG_Y = 2;
constexpr double BADGE_SCALE = 0.75;
constexpr double BADGE_Y = 100;
constexpr double BADGE_RIGHT = 6;
constexpr double AMOUNT_Y = 144;
constexpr double AMOUNT_HEIGHT = 38;
constexpr double AMOUNT_SIZE = 32;
constexpr std::uint32_t AMOUNT_COLOR = 0x6B3A1E;
constexpr double BUTTON_Y = 226;

ui::sale_frame::sale_bonus bonus_of(const logic::shop::cost_data& in_cost_data) {
    return {in_cost_data.add_type(), in_cost_data.add_offset()};
}
}  // namespace

std::shared_ptr<shop_item> shop_item::make(const std::shared_ptr<rt::texture_atlas>& in_atlas,
                                           logic::shop::goods_id in_goods, buy_fn in_buy) {
    // Built in a second step because self() needs a shared pointer that already owns the card,
    // which a constructor does not have.
    auto row = std::make_shared<shop_item>(in_goods);
    row->build(in_atlas, std::move(in_buy));
    return row;
}

void shop_item::build(const std::shared_ptr<rt::texture_atlas>& in_atlas, buy_fn in_buy) {
    const auto* row = logic::shop::shop_item_data_manager::getInstance().get_data(goods_);
    // Goods without a data row leave an empty card, on which refresh_promotion() returns false.
    if (!row) return;
    buy_ = std::move(in_buy);
    auto me = self<rt::container>();
    img_bg_ = gpu_util::init_scale9_img(me, in_atlas ? in_atlas->get_texture("item_bg_ruby") : nullptr, 0, 0, WIDTH,
                                        HEIGHT, CARD_GRID, CARD_GRID, CARD_GRID_END, CARD_GRID_END);
    img_frame_ = gpu_util::init_scale9_img_type3(me, FRAME_X, FRAME_Y, FRAME_WIDTH, FRAME_HEIGHT);
    img_pic_ = gpu_util::init_img(me, in_atlas, row->tex_name(), 0, 0, -1, true);
    if (img_pic_)
        img_pic_->set_position(FRAME_X + (FRAME_WIDTH - img_pic_->width()) / 2,
                               FRAME_Y + (FRAME_HEIGHT - img_pic_->height()) / 2);
    sale_tag_ = std::make_shared<ui::sale_frame::sale_tag>();
    sale_tag_->set_position(TAG_X, TAG_Y);
    add_child(sale_tag_);
    sale_tag_->set_tag(row->label_type());
    txt_amount_ = gpu_util::init_text(me, 0, AMOUNT_Y, WIDTH, AMOUNT_HEIGHT, AMOUNT_SIZE, AMOUNT_COLOR,
                                      common_lib::font::font_finder::getInstance().title_font_gpu(),
                                      rt::h_align::center, rt::v_align::center);
    sale_msg_ = std::make_shared<ui::sale_frame::sale_msg>(true);
    sale_msg_->set_scale(BADGE_SCALE);
    // The position depends on the scaled width: a background 100 wide takes 75, and the badge then
    // ends BADGE_RIGHT short of the card's right edge.
    const double badge_width = sale_msg_->bg() ? sale_msg_->bg()->width() * BADGE_SCALE : 0;
    sale_msg_->set_position(WIDTH - badge_width - BADGE_RIGHT, BADGE_Y);
    sale_msg_->hide();
    add_child(sale_msg_);
    // The card owns the button, so a strong pointer in the button's callback would form a cycle
    // and neither would be freed.
    std::weak_ptr<shop_item> weak = self<shop_item>();
    cost_btn_ = std::make_shared<cost_btn>(in_atlas ? in_atlas->get_texture("btn_buy") : nullptr, [weak](rt::event&) {
        if (auto me = weak.lock()) me->on_buy_tap();
    });
    const double face_width = cost_btn_->face() ? cost_btn_->face()->width() : 0;
    cost_btn_->set_position((WIDTH - face_width) / 2, BUTTON_Y);
    add_child(cost_btn_);
    // Comes last because it writes to the badge, the amount and the button.
    refresh_promotion();
}

bool shop_item::refresh_promotion() {
    // build() makes the button after the badge and the amount text, so where it exists they do
    // too.
    if (!cost_btn_) return false;
    const auto cost = shop_manager::getInstance().calc_product_cost_info(goods_);
    // Without a cost the card keeps what it showed, shown_ included.
    if (!cost) return false;
    shown_ = promotion_flags::of(*cost);
    const auto* row = logic::shop::shop_item_data_manager::getInstance().get_data(goods_);
    const double built_in_bonus = row ? row->showing_add_value() : 0;
    const auto bonus = bonus_of(*cost);
    sale_msg_->set_info(shown_.bonus ? &bonus : nullptr, built_in_bonus);
    // A running bonus shows the amount it gives; otherwise the built-in
    // bonus stands in the badge and the amount reads without it.
    double amount = cost->value();
    // With a value of 1100 and a built-in bonus of 100 the amount reads 1000. If add_value() is
    // 1500, it reads 1500 and the built-in bonus is not taken off.
    if (0 != cost->add_value()) amount = cost->add_value();
    else if (0 < built_in_bonus) amount = cost->value() - built_in_bonus;
    txt_amount_->set_text(logic::game::UserCurrency::thousandsSeperate(amount));
    cost_btn_->set_info(&*cost);
    return true;
}

void shop_item::on_buy_tap() {
    ui::tween::tween_button_manager::getInstance().add(cost_btn_);
    sound::SoundManager::getInstance().playEffect(sound::sound_enum::SOUND_BUTTON);
    // Copied before the refresh overwrites shown_; otherwise both sides would match and a
    // promotion that ran out would go unnoticed.
    const promotion_flags before = shown_;
    refresh_promotion();
    std::weak_ptr<shop_item> weak = self<shop_item>();
    // The question may be answered after the card is gone or cleared, so both the card and buy_
    // are tested at that moment.
    buy_unless_ran_out(before, shown_, [weak] {
        if (auto me = weak.lock(); me && me->buy_) me->buy_(*me);
    });
}

void shop_item::clear() {
    // The atlas was handed to build() and is not the card's own, so the textures stay.
    img_bg_ = gpu_util::clear_scale9_img(img_bg_, false);
    img_frame_ = gpu_util::clear_scale9_img(img_frame_, false);
    img_pic_ = gpu_util::clear_img(img_pic_, false);
    txt_amount_ = gpu_util::clear_text(txt_amount_);
    if (sale_msg_) sale_msg_->clear();
    sale_msg_ = gpu_util::clear_sprite(sale_msg_);
    if (sale_tag_) sale_tag_->clear();
    sale_tag_ = gpu_util::clear_sprite(sale_tag_);
    if (cost_btn_) cost_btn_->clear();
    cost_btn_ = gpu_util::clear_sprite(cost_btn_);
    // Frees what the callback captured and turns a late answer to the expired question into
    // nothing.
    buy_ = nullptr;
}

}  // namespace ui::shop
