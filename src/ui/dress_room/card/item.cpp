/*
 * Builds a set card's widgets once, then redraws them from the set row and from what the managers
 * say is worn, owned or achieved. set_info() turns the payload into a table row, and
 * refresh_using_view() passes it through the worn mark and the view side to one of two drawings,
 * owned or not owned. A tap on the card goes to the list, which calls back into select() and
 * unselect(), so the card does not raise itself. The drawing of a set not owned asks the list
 * which card is selected, so the list must update its selection before it calls either method.
 */
#include "ui/dress_room/card/item.h"

#include "common_lib/font/font_finder.h"
#include "logic/dress_room/full_set/data/local_data.h"
#include "logic/dress_room/full_set/full_set_manager.h"
#include "logic/dress_room/full_set/info/full_set_info_manager.h"
#include "logic/lang/lang_enum.h"
#include "logic/lang/lang_manager.h"
#include "logic/shop/shop_enum.h"
#include "logic/shop/shop_item_data_manager.h"
#include "runtime/anim/juggler.h"
#include "runtime/display/tween_props.h"
#include "sound/SoundManager.h"
#include "sound/sound_enum.h"
#include "ui/dress_room/card/list.h"
#include "ui/util/gpu/util.h"

namespace ui::dress_room::card {

namespace {
using logic::dress_room::full_set::full_set_manager;
using logic::dress_room::full_set::info::full_set_info_manager;
using logic::lang::lang_enum;
using logic::lang::text_of;
using ui::util::gpu::util;

// The card picture fills the top 300 units; the price button waits under
// it and comes into sight when the card rises.
constexpr double NAME_Y = 10, NAME_HEIGHT = 32;
constexpr double USE_X = 112, USE_Y = -12;
constexpr double FIGURE_X = 62, FIGURE_Y = 180;
constexpr double LEVEL_X = 15, LEVEL_Y = 236;
constexpr double CHALLENGE_X = 10, CHALLENGE_Y = 228;
constexpr double VIEW_X = 30, VIEW_Y = 184;
// Works out at 304, just under the face. With the layer raised by UP_POS_Y the button stands at
// 304 - 120 = 184 in the item's own space.
constexpr double BUY_Y = item::FACE_HEIGHT + 4;
constexpr double MSG_Y = -128;
constexpr double TAG_X = -6, TAG_Y = -6;
// Dark brown on both card faces, as the shop's labels: white washed out on
// the pink face and the stat panel's yellow level word vanished on the
// yellow worn face.
constexpr std::uint32_t NAME_WORN = 0x452A16;
constexpr std::uint32_t NAME_OTHER = 0x6B3A1E;
constexpr std::uint32_t LEVEL_COLOR = 0x6B3A1E;
}  // namespace

// The list holds its cards by shared_ptr while a card points back with a plain pointer, so neither
// keeps the other alive in a cycle; clear() drops that pointer. No widget exists until init() has
// run.
item::item(list* in_list, const std::shared_ptr<rt::texture_atlas>& in_atlas) : list_item(in_atlas), list_(in_list) {}

// A second call finds layer_ and changes nothing, so widgets are not doubled. The card button,
// worn mark and level panel may stay null when their textures are missing, so later code tests
// them. The name, figure, challenge, view toggle, buy buttons, tag and message are always made
// here, and the refresh methods use them untested once they have seen layer_.
void item::init() {
    if (layer_) return;
    layer_ = std::make_shared<rt::container>();
    tex_card_ = util::common_texture("etc/dress_card");
    tex_card_equip_ = atlas_ ? atlas_->get_texture("card_equip") : nullptr;
    // The item is held by its list; the callbacks live in its own layer.
    btn_card_ = util::init_btn_using_texture(layer_, tex_card_, nullptr, [this](rt::event&) { onClick(); });
    if (btn_card_) {
        util::set_big_scale(btn_card_.get());
        // A raised card ignores taps but keeps its look.
        btn_card_->set_alpha_when_disabled(1);
    }
    const std::string font = common_lib::font::font_finder::getInstance().string_font_gpu();
    txt_name_ = util::init_text(layer_, 6, NAME_Y, WIDTH - 12, NAME_HEIGHT, 22, NAME_OTHER, font, rt::h_align::center,
                                rt::v_align::center);
    // The name lies over the card button, so it must not take touches or a tap on it would miss
    // the card. The same holds for the worn mark and the sale tag.
    txt_name_->set_touchable(false);
    img_use_ = util::init_img(layer_, atlas_, "use", USE_X, USE_Y);
    if (img_use_) img_use_->set_touchable(false);
    auto gauge = atlas_ ? atlas_->get_texture("level_gauge") : nullptr;
    auto gauge_bg = atlas_ ? atlas_->get_texture("level_gauge_bg") : nullptr;
    // The level panel needs both textures; with either missing there is none, and an owned card
    // simply shows no level.
    if (gauge && gauge_bg) {
        level_ = std::make_shared<ui::dress_room::level>(gauge, gauge_bg);
        level_->set_position(LEVEL_X, LEVEL_Y);
        level_->txt_level()->set_color(LEVEL_COLOR);
        layer_->add_child(level_);
    }
    character_ = std::make_shared<character>();
    character_->set_position(FIGURE_X, FIGURE_Y);
    layer_->add_child(character_);
    auto tex = [this](const char* in_name) { return atlas_ ? atlas_->get_texture(in_name) : nullptr; };
    challenge_ = std::make_shared<challenge>(tex("mission_bg"), tex("mission_desc_bg"), tex("mission_gauge_bg"),
                                             tex("mission_gauge"));
    challenge_->set_position(CHALLENGE_X, CHALLENGE_Y);
    layer_->add_child(challenge_);
    btn_view_ = std::make_shared<btn_view>(tex("btn_view"), [this](rt::event&) { onClickView(); });
    btn_view_->set_position(VIEW_X, VIEW_Y);
    btn_view_->set_visible(false);
    layer_->add_child(btn_view_);
    // Both buy buttons ask the card, which asks the list, so one callback decides for card, view
    // toggle and purchases whether taps count.
    auto enable = [this] { return enable_click_list(); };
    btn_buy_gold_ = std::make_shared<btn::btn_buy_gold>(enable, tex("btn_buy_gold"));
    btn_buy_ruby_ = std::make_shared<btn::btn_buy_ruby>(enable, tex("btn_buy_ruby"));
    // Both buttons take the same place because at most one shows at a time: draw_not_owned() hides
    // the pair before it shows one.
    for (const std::shared_ptr<btn::btn_buy_abstract>& buy : {std::static_pointer_cast<btn::btn_buy_abstract>(btn_buy_gold_),
                                                              std::static_pointer_cast<btn::btn_buy_abstract>(btn_buy_ruby_)}) {
        buy->set_position(0, BUY_Y);
        layer_->add_child(buy);
        buy->init();
        buy->hide();
    }
    sale_tag_ = std::make_shared<ui::sale_frame::sale_tag>();
    sale_tag_->set_position(TAG_X, TAG_Y);
    sale_tag_->set_touchable(false);
    layer_->add_child(sale_tag_);
    challenge_msg_ = std::make_shared<challenge_msg>();
    challenge_msg_->place(WIDTH, MSG_Y);
    challenge_msg_->hide();
    layer_->add_child(challenge_msg_);
}

// A payload that is no number, or an index without a row, returns false and leaves the former set
// in place. data_ points into the full-set table and is not owned here. The row is kept even when
// the redraw returns false because the widgets are not there yet, so a later refresh() can draw
// it.
bool item::set_info(const rt::payload& in_info) {
    if (!in_info.is_number()) return false;
    const auto* row = logic::dress_room::full_set::data::local_data::getInstance().get_data_using_index(
        static_cast<std::uint32_t>(in_info.as_int()));
    if (!row) return false;
    data_ = row;
    return refresh_using_view(false);
}

// Redraws the whole card, and is the gate for the helpers below: draw_owned() and draw_not_owned()
// read data_ without testing it, so they must be reached through here. A reset turns the figure to
// the front before refresh_view() applies the side; otherwise the side the player chose is kept.
bool item::refresh_using_view(bool in_need_reset_view) {
    if (!sprite_ || !data_ || !layer_) return false;
    if (in_need_reset_view) is_front_ = true;
    txt_name_->set_text(data_->name());
    character_->show();
    character_->set_costume(data_->dress_index_vec());
    refresh_using();
    refresh_view();
    if (full_set_info_manager::getInstance().is_bought(data_->index())) draw_owned();
    else draw_not_owned();
    return true;
}

// Redraws just the worn state: mark, face and name colour. The list calls it alone on the card
// whose set was taken off, which spares that card's figure and challenge a full redraw.
bool item::refresh_using() {
    if (!data_ || !layer_) return false;
    const bool worn = data_->index() == full_set_manager::getInstance().current_full_set_index();
    if (img_use_) img_use_->set_visible(worn);
    // Without the worn texture the card keeps its plain face, and the mark and the name colour
    // still tell the worn set apart.
    auto face = worn && tex_card_equip_ ? tex_card_equip_ : tex_card_;
    if (btn_card_ && face) btn_card_->set_up_texture(face);
    txt_name_->set_color(worn ? NAME_WORN : NAME_OTHER);
    return true;
}

void item::draw_owned() {
    challenge_->hide();
    btn_buy_gold_->hide();
    btn_buy_ruby_->hide();
    sale_tag_->hide();
    challenge_msg_->hide();
    if (level_) {
        // The level panel needs the owned set's record for its experience; if the record is not
        // found, the panel is hidden rather than left with an earlier set's level.
        const auto* record = full_set_info_manager::getInstance().get_data(data_->index());
        if (record) level_->refresh(data_->index(), record->exp());
        level_->set_visible(nullptr != record);
    }
}

// Draws one of three states. Not selected: the challenge alone, with no price. Selected with the
// challenge met: the gold button. Selected with it unmet: the ruby button, plus the challenge
// message if set_info() accepts it. The sale tag follows the same met or unmet choice, even on a
// card that is not selected.
void item::draw_not_owned() {
    const auto& sets = full_set_manager::getInstance();
    const bool met = sets.is_complete_challenge(data_->challenge_type(), data_->challenge_value());
    const std::int64_t current = sets.get_challenge_value(data_->challenge_type());
    // Compares with the list's selection, not with the layer's height, so the result is right
    // while the raise is still running.
    const bool selected = list_ && list_->select_item().get() == this;
    challenge_->show();
    challenge_->set_info(data_, met, selected, current);
    btn_buy_gold_->hide();
    btn_buy_ruby_->hide();
    if (selected && met) btn_buy_gold_->show(data_->index());
    else if (selected) btn_buy_ruby_->show(data_->index());
    using logic::shop::shop_enum;
    const auto goods = shop_enum::convert_full_set_type_to_shop_type(
        data_->index(), met ? shop_enum::PAY_TYPE_GOLD : shop_enum::PAY_TYPE_RUBY);
    // A goods whose label went to 0 drops the tag it showed before.
    if (const auto* shop_row = logic::shop::shop_item_data_manager::getInstance().get_data(goods)) {
        if (sale_tag_->set_tag(shop_row->label_type())) sale_tag_->show();
        else sale_tag_->hide();
    }
    if (level_) level_->set_visible(false);
    if (selected && !met && challenge_msg_->set_info(data_->challenge_type(), data_->challenge_value(), current))
        challenge_msg_->show();
    else challenge_msg_->hide();
}

// The label names the side a tap would turn to, not the one in sight: while the front shows it
// reads TXT_BACK.
void item::refresh_view() {
    btn_view_->set_text(text_of(is_front_ ? lang_enum::TXT_BACK : lang_enum::TXT_FRONT));
    character_->set_direction(is_front_);
}

// Called by the list once this card is its selection; a refresh asked for here therefore draws the
// buy button. The card button is disabled so that a raised card cannot be selected again by a tap.
void item::select(bool in_need_refresh) {
    if (btn_card_) btn_card_->set_enabled(false);
    move_to(UP_POS_Y, false);
    btn_view_->set_visible(true);
    if (in_need_refresh) refresh_using_view(false);
}

// The list has already dropped its selection by now, so a refresh draws the card without price and
// message. in_is_force puts the card down at once instead of sliding it.
void item::unselect(bool in_need_refresh, bool in_is_force) {
    if (btn_card_) btn_card_->set_enabled(true);
    btn_view_->set_visible(false);
    move_to(0, in_is_force);
    if (in_need_refresh) refresh_using_view(false);
}

void item::move_to(double in_y, bool in_at_once) {
    if (!layer_) return;
    // One tween serves both directions, so a raise still running is taken off the juggler first.
    // Otherwise it would go on changing y after an immediate placement, or be reset while still in
    // play.
    rt::juggler::main().remove(raise_tween_.get());
    if (in_at_once) {
        layer_->set_y(in_y);
        return;
    }
    raise_tween_->reset(layer_, TWEEN_DURATION, rt::transition::sine_ease_in_out);
    raise_tween_->animate(rt::props::y(layer_), in_y);
    rt::juggler::main().add(raise_tween_);
}

// The visible button tells the currency. The argument matters for gold alone; the ruby path passes
// true whatever the caller asked.
bool item::buy(bool in_need_confirm_buy_gold) {
    if (!btn_buy_gold_ || !btn_buy_ruby_) return false;
    if (btn_buy_gold_->visible()) return btn_buy_gold_->check_buy(in_need_confirm_buy_gold);
    return btn_buy_ruby_->check_buy(true);
}

bool item::enable_click_list() const { return list_ && list_->enable_click_list(); }

void item::onClick() {
    if (!list_ || !enable_click_list()) return;
    // select() takes a shared_ptr and the callback has just this, so the list looks up its own
    // pointer to the card. The first true tries to wear the set, the second redraws the card as
    // selected.
    list_->select(std::static_pointer_cast<item>(list_->item_of(this)), true, true);
    sound::SoundManager::getInstance().playEffect(sound::sound_enum::SOUND_BUTTON);
}

// The side belongs to this card alone and lasts through ordinary refreshes, until a refresh that
// resets the view or clear().
void item::onClickView() {
    if (!enable_click_list()) return;
    is_front_ = !is_front_;
    refresh_view();
    sound::SoundManager::getInstance().playEffect(sound::sound_enum::SOUND_BUTTON);
}

// The tween leaves the juggler first, so that nothing moves the layer during the teardown. Each
// widget is cleared before its pointer is dropped, and the base class comes last. With data_ and
// list_ null, refreshes return false and taps no longer count.
bool item::clear() {
    rt::juggler::main().remove(raise_tween_.get());
    if (character_) character_->clear();
    character_.reset();
    if (challenge_) challenge_->clear();
    challenge_.reset();
    if (challenge_msg_) challenge_msg_->clear();
    challenge_msg_.reset();
    if (btn_view_) btn_view_->clear();
    btn_view_.reset();
    if (btn_buy_gold_) btn_buy_gold_->clear();
    btn_buy_gold_.reset();
    if (btn_buy_ruby_) btn_buy_ruby_->clear();
    btn_buy_ruby_.reset();
    if (sale_tag_) sale_tag_->clear();
    sale_tag_.reset();
    if (level_) level_->clear();
    level_.reset();
    btn_card_ = util::clear_btn(btn_card_);
    txt_name_ = util::clear_text(txt_name_);
    img_use_ = util::clear_img(img_use_, false);
    is_front_ = true;
    data_ = nullptr;
    list_ = nullptr;
    return list_item::clear();
}

}  // namespace ui::dress_room::card
