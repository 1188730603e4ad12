/*
 * Builds and drives one card of a booster that can be bought along with a revival. The constructor
 * makes the parts and ends in reset(), so a card starts out locked; refresh() passes through
 * reset() again before it picks the offered or the in-use look. A click on an offered card toggles
 * the selection, has the owning list add up the prices again and then plays a flip. The check
 * picture's visibility is the selection itself, so look and selection change together in
 * set_selected_look().
 */
#include "stages/game/result/revival/revival_item/revival_item.h"

#include <string>

#include "common_lib/font/font_finder.h"
#include "common_lib/image/image_manager.h"
#include "logic/game/UserCurrency.h"
#include "logic/item/item_enum.h"
#include "logic/item/item_info_manager.h"
#include "logic/lang/lang_enum.h"
#include "logic/lang/lang_manager.h"
#include "logic/shop/shop_enum.h"
#include "logic/shop/shop_manager.h"
#include "logic/stage_data/info/stage_info_manager.h"
#include "logic/util/util_image.h"
#include "sound/SoundManager.h"
#include "sound/sound_enum.h"
#include "stages/game/result/revival/revival_item/revival_item_list.h"
#include "ui/popups/survival_start_info/item/slot/btn_slot_gpu.h"
#include "ui/popups/survival_start_info/item/slot/lock_small.h"
#include "ui/util/gpu/button.h"
#include "ui/util/gpu/caption_rim.h"
#include "ui/util/gpu/util.h"

namespace stages::game::result::revival::revival_item {

namespace {
using common_lib::image::image_manager;
using logic::lang::lang_enum;
using logic::item::item_enum;
using ui::util::gpu::util;

// The card counts as 100 wide and is centred in its cell, which leaves (123 - 100) / 2 = 11.5 on
// each side.
constexpr double CARD_X = (revival_item::WIDTH - 100) / 2;
constexpr double ICON_SIZE = 72;
constexpr double ICON_Y = 14;
constexpr double PRICE_Y = 96;
constexpr double PRICE_HEIGHT = 30;
constexpr double RUBY_SIZE = 28;
constexpr std::uint32_t PRICE_COLOR = 0xFFFFFF;
constexpr std::uint32_t NOTE_COLOR = 0xFFF2C6;
constexpr double NOTE_SIZE = 18;

// "x" and the price, or the old price, "->" and the sale price.
std::string price_text(const logic::shop::cost_data& in_cost) {
    // A cost of 20 gives "20"; with a sale cost of 15 it gives "20->15". A sale cost of 0 means
    // there is no sale.
    const std::string normal = logic::game::UserCurrency::thousandsSeperate(in_cost.cost());
    if (0 == in_cost.sale_cost()) return normal;
    return normal + "->" + logic::game::UserCurrency::thousandsSeperate(in_cost.sale_cost());
}
}  // namespace

// The owner is a plain pointer, not owned here, and has to stay valid while the card can be
// clicked. The list hands the same three textures to each of its cards.
revival_item::revival_item(revival_item_list* in_owner, std::uint32_t in_item_index,
                           std::shared_ptr<rt::texture> in_card, std::shared_ptr<rt::texture> in_card_select,
                           std::shared_ptr<rt::texture> in_check)
    : owner_(in_owner),
      item_index_(in_item_index),
      card_(std::move(in_card)),
      card_select_(std::move(in_card_select)),
      check_(std::move(in_check)) {
    build();
}

revival_item::~revival_item() = default;

void revival_item::build() {
    if (card_) {
        btn_ = std::make_shared<ui::util::gpu::button>(card_);
        // A disabled card stays fully opaque; the lock, the grey icon and the note tell the player
        // that it can't be bought.
        btn_->set_alpha_when_disabled(1);
        btn_->set_position(CARD_X, 0);
        btn_->set_click_callback([this](rt::event&) { on_click(); });
        add_child(btn_);
    }
    if (auto texture = logic::item::item_info_manager::getInstance().get_texture(item_index_)) {
        img_icon_ = std::make_shared<rt::image>(texture);
        // The icon lies on the button, so it must let touches through; the check, the ruby and the
        // text do the same.
        img_icon_->set_touchable(false);
        img_icon_->set_width(ICON_SIZE);
        img_icon_->set_height(ICON_SIZE);
        img_icon_->set_position((WIDTH - ICON_SIZE) / 2, ICON_Y);
        add_child(img_icon_);
    }
    if (check_) {
        img_check_ = std::make_shared<rt::image>(check_);
        img_check_->set_touchable(false);
        // The check sits at the right edge and sticks out 10 above the card.
        img_check_->set_position(WIDTH - img_check_->width() - 2, -10);
        add_child(img_check_);
    }
    if (auto ruby = image_manager::getInstance().get_texture_from_atlas(image_manager::TEXTURE_ATLAS_COMMON, "ruby")) {
        img_cost_icon_ = std::make_shared<rt::image>(ruby);
        img_cost_icon_->set_touchable(false);
        img_cost_icon_->set_width(RUBY_SIZE);
        img_cost_icon_->set_height(RUBY_SIZE);
        img_cost_icon_->set_position(CARD_X + 8, PRICE_Y + (PRICE_HEIGHT - RUBY_SIZE) / 2);
        add_child(img_cost_icon_);
    }
    txt_desc_ = util::init_text(nullptr, CARD_X + 8, PRICE_Y, 84, PRICE_HEIGHT, 20, PRICE_COLOR,
                                common_lib::font::font_finder::getInstance().number_font_gpu(), rt::h_align::right,
                                rt::v_align::center);
    txt_desc_->set_touchable(false);
    // Its light lines stand on the card's face.
    ui::util::gpu::caption_rim::apply(*txt_desc_, ui::util::gpu::caption_rim::face_of(card_));
    add_child(txt_desc_);
    lock_ = std::make_shared<ui::popups::survival_start_info::item::slot::lock_small>(
        logic::lang::text_of(lang_enum::TXT_LOCK_ITEM), 50, 60);
    lock_->set_position((WIDTH - 50) / 2, 20);
    add_child(lock_);
    // Comes last because it works on the parts made above. The list places the card only after
    // construction; has_place_ is still false here, so stop_ani() leaves the position alone.
    reset();
}

// Puts back whatever the other looks change: selection, button, ruby, lock and the note's size,
// colour, box and alignment. refresh() relies on this and sets only what differs from the locked
// look.
bool revival_item::reset() {
    stop_ani();
    is_using_ = false;
    if (btn_) btn_->set_enabled(false);
    set_selected_look(false);
    if (img_cost_icon_) img_cost_icon_->set_visible(false);
    if (txt_desc_) {
        txt_desc_->set_text(logic::lang::text_of(lang_enum::TXT_UNABLE_USE));
        txt_desc_->set_font_size(NOTE_SIZE);
        txt_desc_->set_color(NOTE_COLOR);
        txt_desc_->set_position(CARD_X, PRICE_Y);
        txt_desc_->set_box_width(100);
        txt_desc_->set_h_align(rt::h_align::center);
    }
    if (lock_) lock_->show();
    return true;
}

bool revival_item::refresh(std::uint32_t in_use_type) {
    reset();
    const std::int32_t level = ui::popups::survival_start_info::item::slot::btn_slot_gpu::get_enable_stage_lv(item_index_);
    // The item opens once the stage of its level is cleared. The test for a negative level has to
    // stand before the cast, which would turn -1 into 4294967295.
    const bool enabled = item_enum::USE_TYPE_UNABLE != in_use_type && 0 <= level &&
                         logic::stage_data::info::stage_info_manager::getInstance().is_clear_stage(
                             static_cast<std::uint32_t>(level), 0);
    if (!enabled) return true;
    if (lock_) lock_->hide();
    const logic::item::item_info_data* info = logic::item::item_info_manager::getInstance().get_info(item_index_);
    // The item is held, not yet spent and set to be used. The button stays disabled from reset(),
    // so the player can't deselect the card. Its check is shown all the same, which is why the
    // list asks is_using() as well as is_select().
    if (info && 0 != info->count() && !info->did_used() && item_enum::IS_USED_STATE == info->use_state()) {
        is_using_ = true;
        set_selected_look(true);
        if (txt_desc_) {
            txt_desc_->set_text(logic::lang::text_of(lang_enum::TXT_USING));
            txt_desc_->set_h_align(rt::h_align::center);
        }
        return true;
    }
    if (btn_) btn_->set_enabled(true);
    if (img_cost_icon_) img_cost_icon_->set_visible(true);
    if (txt_desc_) {
        txt_desc_->set_font_size(20);
        txt_desc_->set_color(PRICE_COLOR);
        // Centred beside the ruby, clear of the card's rounded rim.
        txt_desc_->set_position(CARD_X + 8 + RUBY_SIZE, PRICE_Y);
        // The box is 52 wide and starts at 47.5, so it ends at 99.5, 12 short of the card's right
        // edge at 111.5.
        txt_desc_->set_box_width(100 - 20 - RUBY_SIZE);
        txt_desc_->set_h_align(rt::h_align::center);
    }
    refresh_cost();
    return true;
}

void revival_item::refresh_cost() {
    const auto cost = logic::shop::shop_manager::getInstance().calc_product_cost_info(
        logic::shop::shop_enum::convert_shop_revival_item_index(item_index_));
    if (!cost) return;
    // Keeps the price the player really pays, which the list sums: cost 20 with sale cost 15
    // stores 15, while the text shows both.
    cost_ = static_cast<std::uint32_t>(0 == cost->sale_cost() ? cost->cost() : cost->sale_cost());
    if (txt_desc_) txt_desc_->set_text(price_text(*cost));
}

void revival_item::set_selected_look(bool in_selected) {
    if (img_check_) img_check_->set_visible(in_selected);
    if (btn_) {
        const auto& picture = in_selected ? card_select_ : card_;
        if (picture) btn_->set_up_texture(picture);
    }
    // Only a selected or in-use card has a coloured icon; an offered card stays grey until it is
    // picked.
    if (img_icon_) img_icon_->set_filter(in_selected ? nullptr : logic::util::util_image::make_gray_filter_gpu());
}

bool revival_item::is_select() const { return img_check_ && img_check_->visible(); }

void revival_item::on_click() {
    if (!btn_ || !btn_->enabled()) return;
    // The toggle must come before click_item(), since the list reads is_select() of its cards to
    // form the sum.
    set_selected_look(!is_select());
    if (owner_) owner_->click_item();
    play_ani();
    sound::SoundManager::getInstance().playEffect(sound::sound_enum::SOUND_BUTTON);
}

bool revival_item::play_ani() {
    // The resting place is taken once, at the first flip, when the list has already positioned the
    // card. From then on stop_ani() returns the card to it, so a card moved later needs a new
    // place here too.
    if (!has_place_) {
        has_place_ = true;
        place_x_ = x();
        place_y_ = y();
    }
    stop_ani();
    auto me = self<revival_item>();
    // The second half starts from the end of the first, so a whole flip takes 0.2 seconds. The
    // resting place is set again after each half.
    flip_.start(me, 1, 1, 0, 1, DURATION, rt::transition::linear, [this] {
        set_position(place_x_, place_y_);
        flip_.start(self<revival_item>(), 0, 1, 1, 1, DURATION, rt::transition::linear,
                    [this] { set_position(place_x_, place_y_); });
    });
    return true;
}

// A flip cut off midway would leave the card squeezed, so scale and place are restored here. This
// lets a quick second click start a new flip from the full size.
void revival_item::stop_ani() {
    flip_.stop();
    set_scale(1);
    if (has_place_) set_position(place_x_, place_y_);
}

bool revival_item::clear() {
    // The flip's callbacks hold this card, so it is stopped before the parts are taken down.
    stop_ani();
    if (lock_) {
        lock_->clear();
        lock_ = util::clear_sprite(lock_);
    }
    btn_ = util::clear_btn(btn_);
    img_icon_ = util::clear_img(img_icon_, false);
    img_check_ = util::clear_img(img_check_, false);
    img_cost_icon_ = util::clear_img(img_cost_icon_, false);
    txt_desc_ = util::clear_text(txt_desc_);
    card_.reset();
    card_select_.reset();
    check_.reset();
    return true;
}

}  // namespace stages::game::result::revival::revival_item
