/*
 * Builds one level card, fills it from its level's row and picks its look by comparing that level
 * with the survival manager's current and opened levels. set_info fetches the row, fills the side
 * that shows and ends in refresh; taps and turns later rely on the row it left. The chosen look
 * goes through the owning list, which returns the earlier card to normal, so refresh calls the
 * owner instead of set_select. Both sides share one callback, which unfolds whichever side is
 * current when a squeeze ends.
 */
#include "ui/popups/survival_level/item.h"

#include <string>

#include "common_lib/font/font_finder.h"
#include "logic/lang/lang_enum.h"
#include "logic/lang/lang_manager.h"
#include "logic/survival/connect_manager.h"
#include "logic/survival/local_data.h"
#include "logic/survival/survival_manager.h"
#include "sound/SoundManager.h"
#include "sound/sound_enum.h"
#include "ui/popup/gpu/popup_enums.h"
#include "ui/popup/gpu/popup_manager.h"
#include "ui/popups/survival_level/list.h"
#include "ui/util/gpu/caption_rim.h"
#include "ui/util/gpu/util.h"

namespace ui::popups::survival_level {

namespace {
using gpu_util = ui::util::gpu::util;
using logic::survival::survival_manager;

constexpr double LEVEL_Y = 8, NAME_Y = 34, TEXT_HEIGHT = 26, TEXT_SIZE = 20;
// Where the sides stand on the card, under the two texts.
constexpr double SIDES_X = 0, SIDES_Y = 64;
constexpr double PICTURE_X = 24;
constexpr double LOCK_WIDTH = 60, LOCK_HEIGHT = 74;
constexpr double INFO_MARGIN = 6;
constexpr double MARKER_OVER = 12;

void play_button_sound() { sound::SoundManager::getInstance().playEffect(sound::sound_enum::SOUND_BUTTON); }
}  // namespace

// Does its work once per layer, since set_info calls it on each fill. The card must already be
// held by a shared_ptr, or weak_from_this yields an empty pointer and the buttons do nothing.
void item::init() {
    if (layer_) return;
    layer_ = std::make_shared<rt::container>();
    // The callbacks hold the card weakly, so the buttons and sides it owns don't keep it alive in
    // a cycle.
    std::weak_ptr<item> weak = weak_from_this();
    btn_card_ = gpu_util::init_btn(layer_, atlas_, "card", "", [weak](rt::event&) {
        if (auto self = weak.lock()) self->on_tap();
    });
    const auto& fonts = common_lib::font::font_finder::getInstance();
    txt_level_ = gpu_util::init_text(layer_, 0, LEVEL_Y, WIDTH, TEXT_HEIGHT, TEXT_SIZE, COLOR_NORMAL,
                                     fonts.title_font_gpu(), rt::h_align::center, rt::v_align::center);
    txt_name_ = gpu_util::init_text(layer_, 0, NAME_Y, WIDTH, TEXT_HEIGHT, TEXT_SIZE, COLOR_NORMAL,
                                    fonts.title_font_gpu(), rt::h_align::center, rt::v_align::center);
    sides_ = std::make_shared<rt::container>();
    sides_->set_position(SIDES_X, SIDES_Y);
    // The sides take no touches, so a tap on the picture or the effects can reach the card button
    // below them.
    sides_->set_touchable(false);
    layer_->add_child(sides_);
    auto on_hidden = [weak] {
        if (auto self = weak.lock()) self->complete_hide_ani();
    };
    slot_front_ = std::make_shared<slot_front>(on_hidden);
    slot_front_->set_home(PICTURE_X, 0);
    sides_->add_child(slot_front_);
    slot_back_ = std::make_shared<slot_back>(on_hidden);
    sides_->add_child(slot_back_);
    slot_back_->init(atlas_);
    img_lock_ = gpu_util::init_img_using_texture(layer_, gpu_util::common_texture("etc/lock_small"),
                                                 (WIDTH - LOCK_WIDTH) / 2, SIDES_Y + 10);
    if (img_lock_) {
        img_lock_->set_width(LOCK_WIDTH);
        img_lock_->set_height(LOCK_HEIGHT);
    }
    img_use_ = gpu_util::init_img(layer_, atlas_, "use");
    // The marker overhangs the corner: at 50 units wide it would start at 158 - 50 + 12 = 120 and
    // end at 170, 12 past the card's right edge.
    if (img_use_) img_use_->set_position(WIDTH - img_use_->width() + MARKER_OVER, -MARKER_OVER);
    btn_info_ = gpu_util::init_btn(layer_, atlas_, "btn_info", "", [weak](rt::event&) {
        if (auto self = weak.lock()) self->on_flip();
    });
    if (btn_info_) btn_info_->set_position(WIDTH - btn_info_->width() - INFO_MARGIN, HEIGHT - btn_info_->height() - INFO_MARGIN);
}

bool item::set_info(const rt::payload& in_info) {
    // A card beyond the pool is filled before any holder shows it.
    init();
    // An unknown level leaves row_ null, and then taps, turns and refreshes do nothing until a
    // later fill finds a row.
    row_ = logic::survival::local_data::getInstance().get_data_using_level(static_cast<std::uint32_t>(in_info.as_int(0)));
    if (!row_ || !layer_) return false;
    txt_level_->set_text(logic::lang::text_of(logic::lang::lang_enum::TXT_LEVEL) + " " + std::to_string(row_->level()));
    txt_name_->set_text(row_->name());
    // Only the first fill sets which side shows; a card filled again keeps the side it was turned
    // to.
    if (!did_fill_) {
        did_fill_ = true;
        is_front_ = true;
        slot_front_->show(false);
        slot_back_->hide(false);
    }
    current_side()->set_info(row_);
    return refresh();
}

slot_abstract* item::current_side() const {
    return is_front_ ? static_cast<slot_abstract*>(slot_front_.get()) : static_cast<slot_abstract*>(slot_back_.get());
}

// The current level is tested first, so it shows as chosen even if it lies above the opened level.
// With current level 3 and opened level 5, card 3 is chosen, 4 and 5 are open and 6 is locked.
bool item::refresh() {
    if (!row_ || !layer_) return false;
    const auto& levels = survival_manager::getInstance();
    if (row_->level() == levels.current_level())
        owner_->select(this, false);
    else if (row_->level() > levels.enable_level())
        set_lock();
    else
        set_normal();
    return true;
}

void item::set_look(const char* in_card_texture, bool in_locked, bool in_chosen, std::uint32_t in_color) {
    const auto face = atlas_ ? atlas_->get_texture(in_card_texture) : nullptr;
    if (btn_card_ && face) btn_card_->set_up_texture(face);
    if (img_lock_) img_lock_->set_visible(in_locked);
    if (img_use_) img_use_->set_visible(in_chosen);
    // The light blues of an open or a locked card read on its lit navy top
    // with a rim of the card's deepened colour; the chosen card's dark
    // brown needs none.
    const auto rim = ui::util::gpu::caption_rim::face_of(face);
    for (const auto& text : {txt_level_, txt_name_}) {
        text->set_color(in_color);
        ui::util::gpu::caption_rim::apply(*text, rim);
    }
}

void item::set_normal() {
    state_ = state::normal;
    set_look("card", false, false, COLOR_NORMAL);
}

void item::set_lock() {
    state_ = state::locked;
    set_look("card", true, false, COLOR_LOCK);
}

// A tap passes true and sends the request; refresh passes false, so following the manager's level
// sends nothing.
void item::set_select(bool in_need_change_data) {
    state_ = state::chosen;
    set_look("card_use", false, true, COLOR_SELECT);
    if (in_need_change_data && row_) logic::survival::connect_manager::getInstance().send_set_level_req(row_->level());
}

bool item::show_detail_popup() const {
    if (!row_) return false;
    return ui::popup::gpu::popup_manager::getInstance().show(ui::popup::gpu::popup_enums::POPUP_SURVIVAL_LEVEL_DETAIL,
                                                             rt::payload(static_cast<std::int64_t>(row_->level())));
}

void item::on_tap() {
    // The row is tested before the owner is used, because clear nulls both.
    if (!row_ || !owner_->enable_click_list()) return;
    play_button_sound();
    if (is_locked() || state::chosen == state_) {
        show_detail_popup();
        return;
    }
    owner_->select(this, true);
}

// Turns the card: the side shown squeezes away, then the other unfolds.
void item::on_flip() {
    if (!row_) return;
    play_button_sound();
    // is_front_ changes before the squeeze starts, so the callback at its end finds the new side
    // as the current one. That side is filled here because set_info fills only the side that
    // shows.
    slot_abstract* leaving = current_side();
    is_front_ = !is_front_;
    current_side()->set_info(row_);
    refresh();
    leaving->hide(true);
}

void item::complete_hide_ani() {
    if (layer_) current_side()->show(true);
}

// The sides go first: clearing them stops their tweens and drops their end callbacks before the
// rest of the card is released.
bool item::clear() {
    if (slot_front_) slot_front_->clear();
    if (slot_back_) slot_back_->clear();
    slot_front_.reset();
    slot_back_.reset();
    sides_ = gpu_util::clear_sprite(sides_);
    btn_card_ = gpu_util::clear_btn(btn_card_);
    btn_info_ = gpu_util::clear_btn(btn_info_);
    img_lock_ = gpu_util::clear_img(img_lock_, false);
    img_use_ = gpu_util::clear_img(img_use_, false);
    txt_level_ = gpu_util::clear_text(txt_level_);
    txt_name_ = gpu_util::clear_text(txt_name_);
    row_ = nullptr;
    owner_ = nullptr;
    return list_item::clear();
}

}  // namespace ui::popups::survival_level
