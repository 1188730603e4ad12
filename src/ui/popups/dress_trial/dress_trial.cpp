/*
 * Runs one popup in two variants, chosen by is_trial_start_: one starts a set's trial run, the
 * other offers the set for sale after it. show reads the variant and the set's index before the
 * base popup opens, because init_contents builds only the button that the variant needs. set_info
 * then fills the texts and loads the heroine, whose costume is settled later, when her load event
 * arrives. In the end variant set_info_cost decides between gold and rubies, and the purchase uses
 * that same choice. Closing the end variant resets the trial and sends the BACK event.
 */
#include "ui/popups/dress_trial/dress_trial.h"

#include <string>

#include "common_lib/font/font_finder.h"
#include "logic/EventIDManager.h"
#include "logic/dress_room/full_set/full_set_manager.h"
#include "logic/game/game_manager.h"
#include "logic/lang/lang_enum.h"
#include "logic/lang/lang_manager.h"
#include "logic/shop/shop_enum.h"
#include "ui/popup/gpu/popup_enums.h"
#include "ui/popup/gpu/popup_manager.h"
#include "ui/util/gpu/caption_rim.h"
#include "ui/util/gpu/util.h"

namespace ui::popups::dress_trial {

namespace {
using logic::dress_room::full_set::full_set_manager;
using logic::lang::lang_enum;
using logic::lang::text_of;
using ui::popup::gpu::popup_enums;
using ui::popup::gpu::popup_manager;
using ui::util::gpu::util;

// From top to bottom: the title fills 16 to 80, the name 108 to 148 and the description 340 to
// 396, with the button row at 424. The heroine's holder has its origin at 330, just above the
// description.
constexpr double TITLE_Y = 16, TITLE_HEIGHT = 64;
constexpr double BODY_Y = 96;
constexpr double NAME_Y = 108, NAME_HEIGHT = 40;
constexpr double HEROINE_Y = 330;
constexpr double DESC_Y = 340, DESC_HEIGHT = 56;
constexpr double BUTTON_Y = 424;
}  // namespace

dress_trial::dress_trial() : set_popup(PATH) {}

dress_trial::~dress_trial() = default;

void dress_trial::init_contents() {
    init_group();
    img_bg_ = util::init_img(group_, atlas_, "bg");
    const double width = img_bg_ ? img_bg_->width() : 440;
    img_title_bg_ = util::init_img(group_, atlas_, "title_bg");
    if (img_title_bg_) img_title_bg_->set_position((width - img_title_bg_->width()) / 2, TITLE_Y);
    img_body_bg_ = util::init_img(group_, atlas_, "body_bg");
    if (img_body_bg_) img_body_bg_->set_position((width - img_body_bg_->width()) / 2, BODY_Y);
    add_close_button(width);
    // Held weakly because the popup owns the buttons that keep these click functions.
    std::weak_ptr<dress_trial> me = self<dress_trial>();
    const auto& fonts = common_lib::font::font_finder::getInstance();
    txt_title_ = util::init_text(group_, 40, TITLE_Y, width - 80, TITLE_HEIGHT, 32, 0xFFFFFF, fonts.title_font_gpu(),
                                 rt::h_align::center, rt::v_align::center);
    // White on the lit plate: the plate's deepened rim keeps the title read.
    ui::util::gpu::caption_rim::apply(*txt_title_, ui::util::gpu::caption_rim::face_of(
                                                       img_title_bg_ ? img_title_bg_->get_texture() : nullptr));
    txt_name_ = util::init_text(group_, 40, NAME_Y, width - 80, NAME_HEIGHT, 26, 0x4A2C1A, fonts.string_font_gpu(),
                                rt::h_align::center, rt::v_align::center);
    txt_desc_ = util::init_text(group_, 40, DESC_Y, width - 80, DESC_HEIGHT, 20, 0x8A5A36, fonts.string_font_gpu(),
                                rt::h_align::center, rt::v_align::center);
    character_holder_ = std::make_shared<rt::container>();
    // The heroine is only a picture here and must not take touches.
    character_holder_->set_touchable(false);
    character_holder_->set_position(width / 2 + 28, HEROINE_Y);
    group_->add_child(character_holder_);
    // The variant is known before the build: it adds one of the two buttons.
    if (is_trial_start_) {
        btn_start_ = util::init_btn_type6(group_, 0, BUTTON_Y, text_of(lang_enum::TXT_START), [me](rt::event&) {
            if (auto popup = me.lock()) popup->onClickStart();
        });
        if (btn_start_) btn_start_->set_x((width - btn_start_->width()) / 2);
    } else {
        btn_buy_ = std::make_shared<btn_buy>([me](rt::event&) {
            if (auto popup = me.lock()) popup->onClickBuy();
        });
        group_->add_child(btn_buy_);
        // init adds the button's art, so the width used for centring is read only after it.
        btn_buy_->init();
        btn_buy_->set_position((width - btn_buy_->width()) / 2, BUTTON_Y);
    }
    complete_init();
}

bool dress_trial::show(const rt::payload& in_obj) {
    // A null argument keeps the index and variant from before. An argument without an index gives
    // -1, and one without the flag gives the start variant.
    if (!in_obj.is_null()) {
        full_set_index_ = in_obj[full_set_manager::KEY_FULL_SET_INDEX].as_int(-1);
        is_trial_start_ = in_obj[full_set_manager::KEY_IS_START].as_bool(true);
    }
    if (!popup::show(in_obj)) return false;
    if (!set_info()) {
        // An index without a row leaves nothing to show, so the popup that the base has just
        // opened is closed at once.
        hide(false);
        return false;
    }
    remove_click_event();
    return true;
}

// Fills both variants. The heroine is created only while there is none, so a repeated call renews
// the texts and keeps her.
bool dress_trial::set_info() {
    const auto* set = row();
    if (!set) return false;
    const auto index = static_cast<std::uint32_t>(full_set_index_);
    txt_name_->set_text(full_set_manager::getInstance().get_full_name(index));
    if (!overview_character_ && character_holder_) {
        // Cancels the popup's own scale so that she appears at her natural size: at a popup scale
        // of 0.8 she gets 1.25, and the product is 1. A scale of zero would divide by zero, so it
        // gives 1.
        const double scale = 0 != scale_x() ? 1 / scale_x() : 1;
        overview_character_ = std::make_unique<ui::figure::overview_character_front_gpu>(character_holder_, 0, 0, scale);
        // The variant and the parts are copied because the load may end long after this call, when
        // the row pointer should no longer be relied on.
        const bool is_start = is_trial_start_;
        const std::vector<std::int32_t> parts = set->dress_index_vec();
        // Registered before init_armature_set below, so that a load which ends at once is not
        // missed.
        loaded_listener_ = overview_character_->add_listener(
            ui::figure::overview_character_abstract_gpu::EVENT_LOADED, [this, is_start, parts](rt::event&) {
                loaded_listener_.reset();
                overview_character_->remove_refresh_events();
                // At a trial's end she keeps the set she wears: the trial set.
                if (!is_start) return;
                overview_character_->reset();
                // A negative entry stands for no part and is skipped: {12, -1, 30} puts on 12 and
                // 30. Cast to unsigned, -1 would become 4294967295.
                for (std::int32_t part : parts)
                    if (part >= 0) overview_character_->change_costume(static_cast<std::uint32_t>(part));
            });
        overview_character_->init_armature_set();
    }
    // The start variant ends here, so it neither asks for a price nor opens the purses.
    if (is_trial_start_) {
        txt_title_->set_text(text_of(lang_enum::TXT_DRESS_TRIAL));
        // What the set's trial run is about.
        txt_desc_->set_text(text_of_set(index, {lang_enum::TXT_DRESS_TRIAL_MAGICIAN, lang_enum::TXT_DRESS_TRIAL_VIKING,
                                                lang_enum::TXT_DRESS_TRIAL_GREENBEAR, lang_enum::TXT_DRESS_TRIAL_KNIGHT}));
        return true;
    }
    txt_title_->set_text(text_of(lang_enum::TXT_DRESS_TRIAL_COMPLETE));
    txt_desc_->set_text(text_of(lang_enum::TXT_DRESS_TRIAL_BUY_ASK));
    set_info_cost();
    // The purses show while the offer stands.
    popup_manager::getInstance().show(popup_enums::POPUP_STAT);
    return true;
}

// Picks the currency afresh on each call, so a refresh follows the challenge's present state. With
// the challenge unmet, is_buy_force_ turns true, the ruby price is taken and the goods id is the
// ruby one; once it is met, all three turn to gold. The goods id serves the button's label, while
// the amount comes from take_price.
bool dress_trial::set_info_cost() {
    const auto* set = row();
    if (!set || !btn_buy_) return false;
    const auto index = static_cast<std::uint32_t>(full_set_index_);
    const bool met = full_set_manager::getInstance().is_complete_challenge(set->challenge_type(), set->challenge_value());
    is_buy_force_ = !met;
    const auto cost = take_price(is_buy_force_);
    if (!cost) return false;
    using logic::shop::shop_enum;
    const auto goods = shop_enum::convert_full_set_type_to_shop_type(
        index, met ? shop_enum::PAY_TYPE_GOLD : shop_enum::PAY_TYPE_RUBY);
    return btn_buy_->set_info(goods, &*cost);
}

void dress_trial::onClickStart() {
    if (!act_once()) return;
    press(btn_start_);
    // The index is checked first because a negative one would turn into a huge unsigned number.
    if (full_set_index_ >= 0) full_set_manager::getInstance().start_trial(static_cast<std::uint32_t>(full_set_index_));
    hide();
}

// Gives offer_buy the two steps it needs from this popup: renewing the price, and asking about the
// purchase.
void dress_trial::onClickBuy() {
    offer_buy(btn_buy_, [this] { set_info_cost(); }, [this] { buy_after_question(); });
}

void dress_trial::buy_after_question() {
    if (!btn_buy_ || full_set_index_ < 0) return;
    const auto index = static_cast<std::uint32_t>(full_set_index_);
    // Index and currency are copied into the answer's function, which therefore does not need the
    // popup. A yes buys in the currency the question named, even if is_buy_force_ changes in the
    // meantime.
    const bool is_ruby = is_buy_force_;
    // The bought popup that follows closes this one.
    ui::dress_room::set_purchase::ask(index, is_ruby, btn_buy_->price(),
                                      [index, is_ruby] { ui::dress_room::set_purchase::buy(index, is_ruby); });
}

void dress_trial::onHide() {
    if (overview_character_) overview_character_->clear();
    overview_character_.reset();
    // Read before the base's onHide, while the popup's state is sure to be intact. The pointer
    // below keeps the object alive until the end of this function.
    const bool was_end = !is_trial_start_;
    auto keep = self<dress_trial>();
    popup_manager::getInstance().hide(popup_enums::POPUP_STAT);
    popup::onHide();
    // Only the end variant resets the trial. Doing so for the start variant would throw away the
    // run that onClickStart has just begun. The reset comes before BACK, so whoever handles that
    // event finds the trial already over.
    if (was_end) {
        full_set_manager::getInstance().reset_trial();
        logic::game::game_manager::getInstance().dispatch_event(logic::EventIDManager::BACK);
    }
}

bool dress_trial::clear() {
    // Dropped before the figure, because its callback works on overview_character_ through this
    // popup.
    loaded_listener_.reset();
    // onHide may have released the heroine already, hence the null check.
    if (overview_character_) overview_character_->clear();
    overview_character_.reset();
    character_holder_ = util::clear_sprite(character_holder_);
    img_title_bg_ = util::clear_img(img_title_bg_, false);
    img_body_bg_ = util::clear_img(img_body_bg_, false);
    btn_start_ = util::clear_text_btn(btn_start_);
    if (btn_buy_) btn_buy_->clear();
    btn_buy_ = util::clear_sprite(btn_buy_);
    // Loops over addresses so that each member itself takes the value clear_text returns.
    for (auto* field : {&txt_title_, &txt_name_, &txt_desc_}) *field = util::clear_text(*field);
    clear_panel();
    return set_popup::clear();
}

}  // namespace ui::popups::dress_trial
