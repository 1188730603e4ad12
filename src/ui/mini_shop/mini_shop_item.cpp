/*
 * Builds a shop card, fills it from the catalogue and the cost in force, and turns a tap into a
 * purchase. set_info stores the goods and draws the label and picture, while refresh works out the
 * count, badge and price from the cost. shown_ holds the promotion flags last drawn, and on_tap
 * compares them with a fresh reading before buy runs. The parts that set_info and refresh write to
 * come from build, so cards are made through make, and clear takes those parts down again.
 */
#include "ui/mini_shop/mini_shop_item.h"

#include "common_lib/font/font_finder.h"
#include "logic/item/item_info_manager.h"
#include "logic/lang/lang_enum.h"
#include "logic/lang/lang_format.h"
#include "logic/lang/lang_manager.h"
#include "logic/shop/shop_item_data_manager.h"
#include "logic/shop/shop_manager.h"
#include "logic/util/number_text.h"
#include "sound/SoundManager.h"
#include "sound/sound_enum.h"
#include "ui/sale_frame/sale_bonus.h"
#include "ui/shop/goods_purchase.h"
#include "ui/tween/tween_button_manager.h"
#include "ui/util/gpu/util.h"

namespace ui::mini_shop {

namespace {
using gpu_util = ui::util::gpu::util;
using logic::shop::shop_manager;

constexpr double PICTURE_Y = 16;
constexpr double TAG_X = 2;
constexpr double TAG_Y = 2;
constexpr double BADGE_SCALE = 0.7;
constexpr double BADGE_Y = 86;
// The gap left between the badge's right edge, after scaling, and the card's right edge.
constexpr double BADGE_RIGHT = 4;
constexpr double COUNT_Y = 128;
constexpr double COUNT_HEIGHT = 36;
constexpr double COUNT_SIZE = 30;
constexpr std::uint32_t COUNT_COLOR = 0x6B3A1E;
constexpr double PRICE_Y = 208;
// The price on the card's lower band: the currency picture on the left,
// the price beside it, the sale price's badge between it and the count.
constexpr ui::shop::price_view::look PRICE_LOOK{18, 6, 38, 30, 3, 58, 2, 96, 44, 28, 0x6B3A1E, 32, -48, 0.8};
}  // namespace

std::shared_ptr<mini_shop_item> mini_shop_item::make(const std::shared_ptr<rt::texture_atlas>& in_atlas,
                                                     before_buy_fn in_before_buy) {
    auto card = std::make_shared<mini_shop_item>();
    card->build(in_atlas, std::move(in_before_buy));
    return card;
}

// Runs after make_shared and not in a constructor, because it takes shared and weak pointers to
// the card itself.
void mini_shop_item::build(const std::shared_ptr<rt::texture_atlas>& in_atlas, before_buy_fn in_before_buy) {
    before_buy_ = std::move(in_before_buy);
    auto me = self<rt::container>();
    // The card owns the button and the button owns this handler, so a strong pointer here would
    // form a ring that keeps the card alive for good.
    std::weak_ptr<mini_shop_item> weak = self<mini_shop_item>();
    btn_card_ = gpu_util::init_btn_using_texture(me, in_atlas ? in_atlas->get_texture("card") : nullptr, nullptr,
                                                 [weak](rt::event&) {
                                                     if (auto card = weak.lock()) card->on_tap();
                                                 });
    // The parts lie on the card and let its taps through.
    picture_holder_ = std::make_shared<rt::container>();
    picture_holder_->set_touchable(false);
    add_child(picture_holder_);
    sale_tag_ = std::make_shared<ui::sale_frame::sale_tag>();
    sale_tag_->set_position(TAG_X, TAG_Y);
    sale_tag_->hide();
    add_child(sale_tag_);
    txt_count_ = gpu_util::init_text(me, 0, COUNT_Y, WIDTH, COUNT_HEIGHT, COUNT_SIZE, COUNT_COLOR,
                                     common_lib::font::font_finder::getInstance().title_font_gpu(), rt::h_align::center,
                                     rt::v_align::center);
    txt_count_->set_touchable(false);
    price_ = std::make_shared<ui::shop::price_view>(PRICE_LOOK);
    price_->set_position(0, PRICE_Y);
    add_child(price_);
    sale_msg_ = std::make_shared<ui::sale_frame::sale_msg>(true);
    sale_msg_->set_scale(BADGE_SCALE);
    // The background's width is scaled by hand so that the badge lines up on the right: a
    // background 100 wide counts as 70, which puts x at 168 - 70 - 4 = 94. Without a background
    // the width counts as 0.
    const double badge_width = sale_msg_->bg() ? sale_msg_->bg()->width() * BADGE_SCALE : 0;
    sale_msg_->set_position(WIDTH - badge_width - BADGE_RIGHT, BADGE_Y);
    sale_msg_->hide();
    add_child(sale_msg_);
}

// goods_ changes before the row is looked up, so after a false result the card still shows the old
// pack, and a tap does nothing because on_tap finds no row either.
bool mini_shop_item::set_info(std::uint32_t in_item, logic::shop::goods_id in_goods) {
    goods_ = in_goods;
    const auto* row = logic::shop::shop_item_data_manager::getInstance().get_data(in_goods);
    if (!row) return false;
    if (sale_tag_->set_tag(row->label_type())) sale_tag_->show();
    refresh();
    // The picture is centred across the card: (168 - 108) / 2 leaves 30 on either side.
    picture_.load_file(logic::item::item_info_manager::getInstance().get_file_path(in_item), picture_holder_,
                       (WIDTH - PICTURE_SIZE) / 2, PICTURE_Y, PICTURE_SIZE);
    return true;
}

// Without a cost it returns before touching anything, so shown_ and the drawn texts still belong
// together.
bool mini_shop_item::refresh() {
    const auto cost = shop_manager::getInstance().calc_product_cost_info(goods_);
    if (!cost) return false;
    shown_ = ui::shop::promotion_flags::of(*cost);
    const auto* row = logic::shop::shop_item_data_manager::getInstance().get_data(goods_);
    const ui::sale_frame::sale_bonus bonus{cost->add_type(), cost->add_offset()};
    // A null bonus tells the badge that no bonus is running, and a missing row counts as an added
    // value of 0.
    sale_msg_->set_info(shown_.bonus ? &bonus : nullptr, row ? row->showing_add_value() : 0);
    // Unlike the shop's rows, the count keeps the built-in bonus in it.
    const double count = 0 != cost->add_value() ? cost->add_value() : cost->value();
    using logic::lang::text_of;
    txt_count_->set_text(
        logic::lang::lang_format::fill(text_of(logic::lang::lang_enum::TXT_ITEM_COUNT), {logic::util::number_text(count)}));
    price_->set_info(&*cost);
    return true;
}

void mini_shop_item::on_tap() {
    if (!logic::shop::shop_item_data_manager::getInstance().get_data(goods_)) return;
    ui::tween::tween_button_manager::getInstance().add(self<rt::container>());
    sound::SoundManager::getInstance().playEffect(sound::sound_enum::SOUND_BUTTON);
    // Copied before refresh, which overwrites shown_; taken afterwards, both sides would be equal
    // and a promotion that ran out would go unnoticed.
    const ui::shop::promotion_flags before = shown_;
    refresh();
    std::weak_ptr<mini_shop_item> weak = self<mini_shop_item>();
    // The purchase may wait for an answer to a question, so the callback holds the card weakly and
    // does nothing if it has gone by then.
    ui::shop::buy_unless_ran_out(before, shown_, [weak] {
        if (auto card = weak.lock()) card->buy();
    });
}

// Looks the row up again because this can run later than the tap that led to it, when goods_ may
// name something else.
void mini_shop_item::buy() const {
    if (!logic::shop::shop_item_data_manager::getInstance().get_data(goods_)) return;
    ui::shop::buy_at_price_in_force(goods_, before_buy_);
}

void mini_shop_item::clear() {
    // The picture goes first, since it was loaded into picture_holder_, which is taken down next.
    picture_.clear();
    picture_holder_ = gpu_util::clear_sprite(picture_holder_);
    btn_card_ = gpu_util::clear_btn(btn_card_);
    txt_count_ = gpu_util::clear_text(txt_count_);
    if (price_) price_->clear();
    price_ = gpu_util::clear_sprite(price_);
    if (sale_msg_) sale_msg_->clear();
    sale_msg_ = gpu_util::clear_sprite(sale_msg_);
    if (sale_tag_) sale_tag_->clear();
    sale_tag_ = gpu_util::clear_sprite(sale_tag_);
    // Dropping the callback also lets go of whatever it captured.
    before_buy_ = nullptr;
}

}  // namespace ui::mini_shop
