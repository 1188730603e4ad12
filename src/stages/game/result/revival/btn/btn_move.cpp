/*
 * Shows an offer of extra moves with its price, and picks the goods to buy from how far the stage
 * was completed. The base class holds the button, texts and price handling; the two variants
 * supply the goods table and the colour of the moves. A refresh turns the ratio into a band, the
 * band into a goods type and that into a price_, which show_price then writes out. The variants
 * must call init_parts from their own constructors, after the base has made the button whose size
 * the layout uses.
 */
#include "stages/game/result/revival/btn/btn_move.h"

#include <string>

#include "common_lib/font/font_finder.h"
#include "common_lib/image/image_manager.h"
#include "logic/lang/lang_enum.h"
#include "logic/lang/lang_manager.h"
#include "ui/util/gpu/button.h"
#include "ui/util/gpu/util.h"

namespace stages::game::result::revival::btn {

namespace {
using common_lib::image::image_manager;
using logic::shop::goods_id;
using logic::shop::shop_enum;
using ui::util::gpu::util;

constexpr std::uint32_t TITLE_COLOR = 0xFFFFFF;
constexpr std::uint32_t COST_COLOR = 0xFFFFFF;
constexpr double RUBY_SIZE = 30;
}  // namespace

// Upper bounds belong to their band: 0.5 gives 1 and 0.51 gives 2. Ratios below zero give 0, and a
// NaN fails each comparison and gives 3. The result stays within 0 to 3 because the goods tables
// are indexed with it unchecked.
std::uint32_t ratio_band(double in_ratio) {
    if (in_ratio <= 0.2) return 0;
    if (in_ratio <= 0.5) return 1;
    if (in_ratio <= 0.8) return 2;
    return 3;
}

btn_move::btn_move(std::shared_ptr<rt::texture> in_texture, std::function<void()> in_on_click)
    : on_click_(std::move(in_on_click)) {
    // No texture means no button; init_parts then lays the texts out on a size of 200 by 150.
    if (!in_texture) return;
    btn_ = util::init_btn_using_texture(
        nullptr, in_texture, nullptr,
        [this](rt::event&) {
            if (on_click_) on_click_();
        },
        0, 0, true);
    btn_->set_width(in_texture->width() * 2);
    btn_->set_height(in_texture->height() * 2);
    add_child(btn_);
}

btn_move::~btn_move() = default;

// Not called from the base constructor, as add_count_color is pure virtual and has no override to
// reach until the derived object is under construction.
void btn_move::init_parts() {
    const double width = btn_ ? btn_->width() : 200;
    const double height = btn_ ? btn_->height() : 150;
    const auto& fonts = common_lib::font::font_finder::getInstance();
    // Rows are shares of the height. At 150 the title spans 12 to 48, the moves 45 to 96 and the
    // price 99 to 138.
    txt_title_ = util::init_text(nullptr, 0, height * 0.08, width, height * 0.24, 22, TITLE_COLOR, fonts.title_font_gpu(),
                                 rt::h_align::center, rt::v_align::center);
    txt_title_->set_text(logic::lang::text_of(logic::lang::lang_enum::TXT_MOVE_COUNT));
    txt_add_count_ = util::init_text(nullptr, 0, height * 0.3, width, height * 0.34, 38, add_count_color(),
                                     fonts.number_font_gpu(), rt::h_align::center, rt::v_align::center);
    const double row_y = height * 0.66;
    const double row_height = height * 0.26;
    if (auto ruby = image_manager::getInstance().get_texture_from_atlas(image_manager::TEXTURE_ATLAS_COMMON, "ruby")) {
        img_cost_icon_ = std::make_shared<rt::image>(ruby);
        img_cost_icon_->set_width(RUBY_SIZE);
        img_cost_icon_->set_height(RUBY_SIZE);
        img_cost_icon_->set_position(width * 0.18, row_y + (row_height - RUBY_SIZE) / 2);
    }
    // Ruby and number share a strip with 18% of the width free on either side: at width 200 the
    // ruby starts at 36, the number at 70, and its box ends at 164.
    txt_cost_ = util::init_text(nullptr, width * 0.18 + RUBY_SIZE + 4, row_y, width * 0.64 - RUBY_SIZE - 4, row_height, 24,
                                COST_COLOR, fonts.number_font_gpu(), rt::h_align::left, rt::v_align::center);
    for (const std::shared_ptr<rt::display_object>& part :
         std::initializer_list<std::shared_ptr<rt::display_object>>{txt_title_, txt_add_count_, img_cost_icon_, txt_cost_}) {
        if (!part) continue;
        part->set_touchable(false);
        add_child(part);
    }
}

bool btn_move::refresh(std::uint32_t in_add_count, double in_ratio) {
    add_count_ = in_add_count;
    if (txt_add_count_) txt_add_count_->set_text("+ " + std::to_string(in_add_count));
    goods_type_ = find_goods_type(in_ratio);
    // When the shop lacks the goods, the former price and its text stay, and the result is still
    // true.
    if (price_.load(goods_type_)) show_price(0);
    return true;
}

bool btn_move::set_additional_cost(std::uint32_t in_extra) {
    show_price(in_extra);
    return true;
}

void btn_move::reset() { show_price(0); }

// There is no free look here: a zero price reads "x0".
void btn_move::show_price(std::uint32_t in_extra) {
    price_.add(in_extra);
    if (txt_cost_) txt_cost_->set_text(price_.text());
}

bool btn_move::clear() {
    btn_ = util::clear_btn(btn_);
    img_cost_icon_ = util::clear_img(img_cost_icon_, false);
    // Goes through the addresses of the members, so that each member itself receives the result of
    // clear_text.
    for (auto* txt : {&txt_cost_, &txt_title_, &txt_add_count_}) *txt = util::clear_text(*txt);
    return true;
}

btn_move_some::btn_move_some(std::shared_ptr<rt::texture> in_texture, std::function<void()> in_on_click)
    : btn_move(std::move(in_texture), std::move(in_on_click)) {
    init_parts();
}

goods_id btn_move_some::find_goods_type(double in_ratio) const {
    constexpr goods_id bands[] = {shop_enum::TYPE_REVIVAL_MOVE_SOME1, shop_enum::TYPE_REVIVAL_MOVE_SOME2,
                                  shop_enum::TYPE_REVIVAL_MOVE_SOME3, shop_enum::TYPE_REVIVAL_MOVE_SOME4};
    // A ratio of 0.5 falls in band 1 and so picks TYPE_REVIVAL_MOVE_SOME2.
    return bands[ratio_band(in_ratio)];
}

btn_move_many::btn_move_many(std::shared_ptr<rt::texture> in_texture, std::function<void()> in_on_click)
    : btn_move(std::move(in_texture), std::move(in_on_click)) {
    init_parts();
}

goods_id btn_move_many::find_goods_type(double in_ratio) const {
    constexpr goods_id bands[] = {shop_enum::TYPE_REVIVAL_MOVE_MANY1, shop_enum::TYPE_REVIVAL_MOVE_MANY2,
                                  shop_enum::TYPE_REVIVAL_MOVE_MANY3, shop_enum::TYPE_REVIVAL_MOVE_MANY4};
    return bands[ratio_band(in_ratio)];
}

}  // namespace stages::game::result::revival::btn
