/*
 * Runs the ticket roulette from opening to prize. init_contents builds the parts from the atlas;
 * show then subscribes to the answers, sends the requests for tickets, free pick and goods, and
 * the answers fill the parts in. A click on a spin button sends a pick, the pick event turns the
 * wheel, and the wheel's end frees the controls. The flag did_click_ ties these steps together: it
 * is set before a pick is sent and dropped when the pick fails or the spin is complete, so each
 * path that sets it for a pick must lead to one of these ends.
 */
#include "ui/popups/ticket_shop/ticket_shop.h"

#include <string>

#include "common_lib/font/font_finder.h"
#include "logic/Session.h"
#include "logic/enums.h"
#include "logic/help/help_enum.h"
#include "logic/help/help_manager.h"
#include "logic/lang/lang_enum.h"
#include "logic/lang/lang_format.h"
#include "logic/lang/lang_manager.h"
#include "logic/reward/connect_manager.h"
#include "logic/shop/shop_manager.h"
#include "logic/survival/survival_manager.h"
#include "logic/ticket_shop/ticket_shop_enum.h"
#include "logic/user/user_data.h"
#include "logic/world/world_manager.h"
#include "runtime/io/local_store.h"
#include "ui/popup/gpu/popup_enums.h"
#include "ui/popup/gpu/popup_factory.h"
#include "ui/popup/gpu/popup_manager.h"
#include "ui/popups/common/common_popup.h"
#include "ui/popups/common/common_popup_btn_data.h"
#include "ui/util/gpu/util.h"
#include "ui/util/skeleton/util.h"

namespace ui::popups::ticket_shop {

namespace {

using logic::lang::lang_enum;
using logic::ticket_shop::connect_manager;
using logic::ticket_shop::ticket_shop_enum;
using ui::popup::gpu::popup_enums;
using ui::util::gpu::util;

constexpr double WIDTH = 640;
constexpr double TICKET_X = 56, TICKET_Y = 56;
constexpr double WHEEL_Y = 400;
constexpr double HELP_Y = 676, HELP_HEIGHT = 66, HELP_INSET = 30;
constexpr double BUTTON_Y = 762;
constexpr double ACTION_X = 36;
constexpr double SURVIVAL_X = 384;
constexpr std::uint32_t HELP_COLOR = 0x5A3418;
constexpr const char* CHARLIE_FILE = "skeleton_anim/worldmap/world7/charlie";
constexpr const char* CHARLIE_ARMATURE = "charlie";
constexpr double CHARLIE_X = 70, CHARLIE_Y = 650;
// How far above the screen's bottom the popup stands; less on screens
// whose width-to-height ratio lies between 0.66 and 0.67.
constexpr double BOTTOM_MARGIN = 100, BOTTOM_MARGIN_SQUAT = 50;

connect_manager& link() { return connect_manager::getInstance(); }
logic::user::user_data& user() { return logic::user::user_data::getInstance(); }

void show_message(std::int32_t in_text) {
    using common::common_popup;
    ui::popup::gpu::popup_manager::getInstance().show_common_popup(
        logic::lang::text_of(in_text), {std::make_shared<common::common_popup_btn_data>(common_popup::BTN_CONFIRM, nullptr)});
}

}  // namespace

// The popup is removed once hidden, so its state, did_click_ included, need not be put back for
// another opening.
ticket_shop::ticket_shop() : popup(true, true, 1) { set_removed_when_hidden(); }

ticket_shop::~ticket_shop() = default;

void ticket_shop::install() {
    ui::popup::gpu::popup_factory::getInstance().add_kind<ticket_shop>(popup_enums::POPUP_TICKET_SHOP);
}

void ticket_shop::init() {
    show_loading_circle();
    util::set_origin_scale3(this);
    make_atlas(PATH);
}

void ticket_shop::init_contents() {
    init_group();
    img_bg_ = util::init_img(group_, atlas_, "bg");
    // Without a background texture the fixed width stands in, so that the positions computed from
    // it below still hold.
    const double width = img_bg_ ? img_bg_->width() : WIDTH;
    img_title_ = util::init_img(group_, atlas_, "title");
    // The title is centred across the background, with its upper half above the top edge.
    if (img_title_) img_title_->set_position((width - img_title_->width()) / 2, -img_title_->height() / 2);
    img_deco_l_ = util::init_img(group_, atlas_, "deco_l", -34, -30);
    img_deco_r_ = util::init_img(group_, atlas_, "deco_r");
    // Counted from the right edge: on a background 640 wide, a decoration 100 wide stands at x =
    // 640 - 100 - 70 = 470.
    if (img_deco_r_) img_deco_r_->set_position(width - img_deco_r_->width() - 70, -img_deco_r_->height() / 2 + 6);

    ticket_have_ = std::make_shared<ticket_have>(atlas_ ? atlas_->get_texture("ticket_bg") : nullptr,
                                                 atlas_ ? atlas_->get_texture("ticket_small") : nullptr);
    ticket_have_->set_position(TICKET_X, TICKET_Y);
    group_->add_child(ticket_have_);

    roulette_ = std::make_shared<roulette::roulette>(atlas_);
    roulette_->set_position(width / 2, WHEEL_Y);
    group_->add_child(roulette_);

    // The inset is taken off on both sides: 640 - 2 * 30 = 580 units of text width on a background
    // 640 wide.
    txt_help_ = util::init_text(group_, HELP_INSET, HELP_Y, width - 2 * HELP_INSET, HELP_HEIGHT, 24, HELP_COLOR,
                                common_lib::font::font_finder::getInstance().string_font_gpu(), rt::h_align::center,
                                rt::v_align::center);
    txt_help_->set_text(logic::lang::text_of(lang_enum::TXT_TICKET_SHOP_HELP));
    deco_charlie_ =
        ui::util::skeleton::util::init_deco(group_, CHARLIE_FILE, CHARLIE_ARMATURE, CHARLIE_X, CHARLIE_Y, false);

    std::weak_ptr<ticket_shop> me = self<ticket_shop>();
    // Wraps a click method as a callback for a button. The popup owns its buttons, so a shared
    // pointer in the callback would make a cycle that keeps both alive; the weak one also turns a
    // late click into nothing once the popup has gone.
    auto call = [me](void (ticket_shop::*in_fn)()) {
        return [me, in_fn] {
            if (auto popup = me.lock()) (popup.get()->*in_fn)();
        };
    };
    btn_action_ = std::make_shared<btn_action>(atlas_ ? atlas_->get_texture("btn") : nullptr,
                                               atlas_ ? atlas_->get_texture("ticket_small") : nullptr,
                                               call(&ticket_shop::onClickSpin));
    btn_action_->set_position(ACTION_X, BUTTON_Y);
    group_->add_child(btn_action_);
    // Stands at the same place as the spin button; set_free_mode decides which of the two is
    // visible.
    btn_free_ = std::make_shared<btn_free>(atlas_, call(&ticket_shop::onClickFree));
    btn_free_->set_position(ACTION_X, BUTTON_Y);
    group_->add_child(btn_free_);
    btn_survival_ = std::make_shared<btn_survival>(atlas_ ? atlas_->get_texture("btn_survival") : nullptr,
                                                   call(&ticket_shop::onClickSurvival));
    btn_survival_->set_position(SURVIVAL_X, BUTTON_Y + 6);
    group_->add_child(btn_survival_);

    btn_close_ = util::init_btn_using_texture(
        group_, util::common_texture("btn/btn_close"), nullptr,
        [me](rt::event&) {
            if (auto popup = me.lock()) popup->onClickClose();
        },
        0, 0, true);
    if (btn_close_) btn_close_->set_position(width - btn_close_->width() + 12, -12);
    // The back key is tied to the close button, so the button has to exist by this point.
    set_back_button(btn_close_);
    complete_init();
}

void ticket_shop::complete_init() {
    popup::complete_init();
    const double ratio = logic::enums::WIDTH / logic::enums::HEIGHT;
    // The range includes both ends: 640 / 960 = 0.6667 takes the margin of 50, while 640 / 1136 =
    // 0.563 takes 100.
    const double margin = 0.66 <= ratio && ratio <= 0.67 ? BOTTOM_MARGIN_SQUAT : BOTTOM_MARGIN;
    // The screen's height is divided by the popup's scale to bring it into the group's units
    // before the group's height is taken off.
    const double free_height = logic::enums::HEIGHT / scale_y() - group_height_;
    // With 300 units free the offset is 200 - 300 = -100 for the margin of 100, and 100 - 300 =
    // -200 for the margin of 50.
    refresh_pos(0, 2 * margin - free_height);
}

bool ticket_shop::show(const rt::payload& in_obj) {
    // When the base refuses the show, nothing has been subscribed or sent and the world map's
    // objects stay visible.
    if (!popup::show(in_obj)) return false;
    // Comes before the requests below, so that no answer can be raised while nobody listens. It
    // uses the roulette, so the contents must be built by now.
    listen();
    remove_click_event();
    // The paid button is the starting state; the free one appears when the answer to the free-pick
    // request allows it.
    set_free_mode(false);
    btn_survival_->refresh();
    check_first_visit();
    link().send_ticket_get();
    link().send_pick_free_enable();
    link().send_goods_info();
    // onHide shows these objects again, so the two calls have to stay a pair.
    logic::world::world_manager::getInstance().hide_worldmap_obj();
    return true;
}

void ticket_shop::listen() {
    std::weak_ptr<ticket_shop> me = self<ticket_shop>();
    // The handlers hold weak pointers to the popup but use its parts without a null check. They
    // must therefore be unsubscribed before any part is dropped, as clear does.
    ticket_sub_ = user().add_listener(logic::user::user_data::EVENT_REFRESH_TICKET, [me](rt::event&) {
        if (auto popup = me.lock()) popup->ticket_have_->refresh();
    });
    pick_sub_ = link().on<connect_manager::pick_event>([me](const connect_manager::pick_event& in_event) {
        if (auto popup = me.lock()) popup->on_pick(in_event.pick_index);
    });
    free_enable_sub_ = link().on<connect_manager::pick_free_enable_event>(
        [me](const connect_manager::pick_free_enable_event& in_event) {
            if (auto popup = me.lock()) popup->set_free_mode(in_event.is_enable);
        });
    // The wheel gets its prizes here and not at building, since the goods are asked for at each
    // show.
    goods_sub_ = link().on<connect_manager::goods_refresh_event>([me](const connect_manager::goods_refresh_event&) {
        if (auto popup = me.lock()) popup->roulette_->set_info();
    });
    // The event's has_prize is not looked at: a stop on an empty slot has to free the buttons as
    // well.
    spin_sub_ = roulette_->on<roulette::roulette::spin_complete_event>(
        [me](const roulette::roulette::spin_complete_event&) {
            if (auto popup = me.lock()) popup->did_click_ = false;
        });
}

// Called from both onHide and clear, so that a popup cleared without having been hidden lets go of
// its handlers too.
void ticket_shop::stop_listening() {
    ticket_sub_.reset();
    pick_sub_.reset();
    free_enable_sub_.reset();
    goods_sub_.reset();
    spin_sub_.reset();
}

// Switches both buttons in one place, as they share a position and one of them has to be hidden.
void ticket_shop::set_free_mode(bool in_free) {
    btn_free_->set_visible(in_free);
    btn_action_->set_visible(!in_free);
}

// The not-enough message reads the count known at opening, before the
// ticket answer.
void ticket_shop::check_first_visit() {
    using logic::help::help_enum;
    auto& helps = logic::help::help_manager::getInstance();
    // The help mark tells a later visit from the first. On a later one the message comes only
    // below the price: with a price of 10, a count of 9 shows it and a count of 10 does not.
    if (helps.is_exist(help_enum::TYPE_TICKET_SHOP_ENTER_FIRST)) {
        if (ticket_shop_enum::NEED_TICKET > user().ticket()) show_message(lang_enum::TXT_TICKET_NOT_ENOUGH);
        return;
    }
    {
        // The visit's tickets and its mark reach the disk in one step: a
        // kill in between cannot pay them again at the next visit.
        rt::local_store::group together;
        // Either the server pays or the device does, not both. Logged in, the reward is requested
        // and the local count is left alone here; otherwise the count is raised on the spot, for
        // example from 5 to 5 + 30 = 35.
        if (logic::Session::getInstance().did_login())
            logic::reward::connect_manager::getInstance().send_action_reward_take_req(ACTION_FIRST_VISIT, true);
        else
            user().set_ticket(user().ticket() + FIRST_VISIT_TICKETS);
        // Has to stay inside the block, where the group is still open; the message below is shown
        // after the group has ended.
        helps.push_data(help_enum::TYPE_TICKET_SHOP_ENTER_FIRST, true, true);
    }
    show_message(lang_enum::TXT_TICKET_SHOP_ENTER_FIRST);
}

// A pick that won nothing, or a slot the wheel has not, gives the
// controls back at once.
void ticket_shop::on_pick(std::int32_t in_index) {
    // The outcome of any pick, free or paid, brings the paid button back; another free pick has to
    // be announced by a new event.
    set_free_mode(false);
    // A negative index stops the test before spin is called. When the spin does start, did_click_
    // stays set and spin_complete_event clears it.
    if (0 > in_index || !roulette_->spin(in_index)) did_click_ = false;
}

void ticket_shop::onClickSpin() {
    if (did_click_) return;
    press(btn_action_);
    // Too few tickets lead to the ruby question. did_click_ is left unset while it is open, so a
    // player who declines has nothing locked; pay_with_ruby sets it after the confirmation.
    if (ticket_shop_enum::NEED_TICKET > user().ticket()) {
        std::weak_ptr<ticket_shop> me = self<ticket_shop>();
        ui::popup::gpu::popup_manager::getInstance().show_common_confirm_popup(
            logic::lang::text_of(lang_enum::TXT_CONFIRM),
            logic::lang::lang_format::fill(logic::lang::text_of(lang_enum::TXT_TICKET_SHOP_RUBY_CONFIRM),
                                           {std::to_string(ticket_shop_enum::NEED_RUBY)}),
            [me] {
                if (auto popup = me.lock()) popup->pay_with_ruby();
            });
        return;
    }
    did_click_ = true;
    // True pays with tickets; pay_with_ruby passes false to pay with rubies.
    link().send_pick(true);
}

void ticket_shop::pay_with_ruby() {
    // The question stays open for as long as the player likes, so both the running pick and the
    // ruby count are checked at the moment of the answer. Too few rubies open the shortage popup
    // and leave the controls free.
    if (did_click_) return;
    if (ticket_shop_enum::NEED_RUBY > user().ruby()) {
        logic::shop::shop_manager::getInstance().show_ruby_shortage_popup();
        return;
    }
    did_click_ = true;
    link().send_pick(false);
}

void ticket_shop::onClickFree() {
    if (did_click_) return;
    press(btn_free_);
    // The free button goes before the request is sent, so the same offer cannot be pressed again
    // while the answer is awaited.
    set_free_mode(false);
    did_click_ = true;
    link().send_pick_free();
}

void ticket_shop::onClickSurvival() {
    if (did_click_) return;
    press(btn_survival_->button());
    // Not dropped again on this path: the popup is leaving, and its other buttons must not start a
    // pick meanwhile.
    did_click_ = true;
    hide();
    logic::survival::survival_manager::getInstance().check_enter();
}

void ticket_shop::onClickClose() {
    // A running pick also blocks closing, so the popup stays until the outcome has been handled.
    if (did_click_) return;
    did_click_ = true;
    hide();
    press(btn_close_);
}

void ticket_shop::onHide() {
    popup::onHide();
    // From here on a late answer no longer reaches the popup, even if the object lives a little
    // longer.
    stop_listening();
    logic::world::world_manager::getInstance().show_worldmap_obj();
}

bool ticket_shop::clear() {
    // Goes first because the handlers use the roulette, the counter and the buttons, which are
    // dropped below.
    stop_listening();
    // Each composite part first takes its own children apart and is then removed and set to null.
    // The null checks let clear run on a popup whose contents were never built.
    if (roulette_) roulette_->clear();
    roulette_ = util::clear_sprite(roulette_);
    if (ticket_have_) ticket_have_->clear();
    ticket_have_ = util::clear_sprite(ticket_have_);
    if (btn_action_) btn_action_->clear();
    btn_action_ = util::clear_sprite(btn_action_);
    if (btn_free_) btn_free_->clear();
    btn_free_ = util::clear_sprite(btn_free_);
    if (btn_survival_) btn_survival_->clear();
    btn_survival_ = util::clear_sprite(btn_survival_);
    btn_close_ = util::clear_btn(btn_close_);
    txt_help_ = util::clear_text(txt_help_);
    img_title_ = util::clear_img(img_title_, false);
    img_deco_l_ = util::clear_img(img_deco_l_, false);
    img_deco_r_ = util::clear_img(img_deco_r_, false);
    deco_charlie_ = ui::util::skeleton::util::clear_deco(deco_charlie_);
    return popup::clear();
}

}  // namespace ui::popups::ticket_shop
