/*
 * Runs the popup in which a survival run is prepared and started. init_contents lays out the
 * parts; show subscribes to the managers behind them, fills them and asks the server for news. A
 * start tap goes through send_game_start, a close tap straight to next_step, which hides the popup
 * and 800 ms later calls start or brings back the lobby, as is_start_ says. did_click_ keeps out a
 * second start or close, and delayed callbacks hold the popup weakly because it may be gone when
 * they run.
 */
#include "ui/popups/survival_start_info/survival_start_info.h"

#include <algorithm>
#include <string>

#include "common_lib/font/font_finder.h"
#include "logic/EventIDManager.h"
#include "logic/Session.h"
#include "logic/card/card_manager.h"
#include "logic/dress_room/full_set/full_set_manager.h"
#include "logic/enums.h"
#include "logic/game/game_connect_manager.h"
#include "logic/game/game_enum.h"
#include "logic/game/game_manager.h"
#include "logic/game/run_stage.h"
#include "logic/help/help_enum.h"
#include "logic/help/help_manager.h"
#include "logic/item/item_manager.h"
#include "logic/lang/lang_enum.h"
#include "logic/lang/lang_format.h"
#include "logic/lang/lang_manager.h"
#include "logic/random_box/connect_manager.h"
#include "logic/random_box/random_box_manager.h"
#include "logic/shop/package_manager.h"
#include "logic/shop/shop_connect_manager.h"
#include "logic/stage_data/info/stage_info_manager.h"
#include "logic/stage_data/stage_data_manager.h"
#include "logic/survival/connect_manager.h"
#include "logic/survival/survival_enum.h"
#include "logic/survival/survival_manager.h"
#include "runtime/core/loop.h"
#include "ui/popup/gpu/popup_enums.h"
#include "ui/popup/gpu/popup_factory.h"
#include "ui/popup/gpu/popup_manager.h"
#include "ui/popups/start_info/start_target.h"
#include "ui/util/gpu/util.h"

namespace ui::popups::survival_start_info {

namespace {

using logic::lang::lang_enum;
using logic::lang::text_of;
using ui::popup::gpu::popup_enums;
using ui::popup::gpu::popup_manager;
using ui::util::gpu::util;
namespace start_target = ui::popups::start_info::start_target;

constexpr unsigned KIND = popup_enums::POPUP_SURVIVAL_START_INFO;
// The panel's layout, in its own units (the background is drawn at twice
// its texture's size).
constexpr double BG_SCALE = 2;
constexpr double TITLE_Y = 17;
constexpr double TITLE_HEIGHT = 39;
constexpr unsigned TITLE_SIZE = 30;
constexpr std::uint32_t TITLE_COLOR = 0x4B351E;
constexpr double FRAME_Y = 82;
constexpr double FRAME_HEIGHT = 135;
constexpr double HEROINE_FRAME_X = 26;
constexpr double HEROINE_FRAME_WIDTH = 213;
// The heroine's frame ends at 26 + 213 = 239, which leaves a gap of 18 units before this one.
constexpr double CARD_FRAME_X = 257;
constexpr double CARD_FRAME_WIDTH = 317;
// Her feet stand near the frame's bottom, centred in it.
constexpr double HEROINE_X = 132;
constexpr double HEROINE_Y = 210;
constexpr double CARDS_X = 307;
constexpr double CARDS_Y = 94;
constexpr double STAT_X = 29;
constexpr double STAT_Y = 233;
constexpr double ITEMS_X = 22;
constexpr double ITEMS_Y = 378;
// The box ends at 522 + 112 = 634 and its text at 522 + 116 + 36 = 674, which leaves 12 units
// above the start button at 686.
constexpr double BOX_Y = 522;
constexpr double START_Y = 686;
constexpr double CLOSE_X = 538;
constexpr double CLOSE_Y = 12;
constexpr double DECO_OVERLAP = 14;

}  // namespace

survival_start_info::survival_start_info() : start_popup(BOTTOM_BAND, "popups/survival_start_info/") {}

survival_start_info::~survival_start_info() { stop_listening(); }

void survival_start_info::install() {
    ui::popup::gpu::popup_factory::getInstance().add_kind<survival_start_info>(KIND);
}

// Parts join the group from back to front, so the order of the calls is also the drawing order: a
// frame has to come before the heroine or the cards that stand in it.
void survival_start_info::init_contents() {
    init_group();
    img_light_ = util::init_img(group_, atlas_, "light");
    img_deco_ = util::init_img(group_, atlas_, "deco");
    img_bg_ = util::init_img(group_, atlas_, "bg");
    if (img_bg_) img_bg_->set_scale(BG_SCALE);
    // Read after the scale is set, because the title, the box and the start button are centred by
    // it. Without a background it is 0 and they are centred on the group's left edge.
    const double width = img_bg_ ? img_bg_->width() : 0;
    // The decoration crowns the panel in the light's glow.
    for (const auto& image : {img_light_, img_deco_}) {
        if (!image) continue;
        // On a panel 600 wide a picture of 200 by 100 lands at x = 200, y = -86, so its lower edge
        // reaches 14 units into the panel.
        image->set_position((width - image->width()) / 2, DECO_OVERLAP - image->height());
        image->set_touchable(false);
    }
    txt_title_ = util::init_text(group_, 0, TITLE_Y, width, TITLE_HEIGHT, TITLE_SIZE, TITLE_COLOR,
                                 common_lib::font::font_finder::getInstance().title_font_gpu(), rt::h_align::center,
                                 rt::v_align::center);
    txt_title_->set_text(text_of(lang_enum::TXT_READY));
    auto frame = [this](const char* in_name, double in_x, double in_width) {
        auto texture = atlas_ ? atlas_->get_texture(in_name) : nullptr;
        // A frame whose texture is missing is left out; what stands in it is still placed.
        if (texture) util::init_scale9_img(group_, texture, in_x, FRAME_Y, in_width, FRAME_HEIGHT, 19, 19, 29, 29);
    };
    frame("item/kolu_bg", HEROINE_FRAME_X, HEROINE_FRAME_WIDTH);
    character_ = std::make_shared<ui::popups::start_info::info::character>();
    character_->set_position(HEROINE_X, HEROINE_Y);
    group_->add_child(character_);
    frame("item/card_bg", CARD_FRAME_X, CARD_FRAME_WIDTH);
    // The row comes from a hook that may be unset, so card_row_ can stay null and each use of it
    // checks for that.
    if (const auto& make = ui::popups::start_info::ready_item::card_row_hook()) card_row_ = make(atlas_);
    if (card_row_ && card_row_->view()) {
        card_row_->view()->set_position(CARDS_X, CARDS_Y);
        group_->add_child(card_row_->view());
    }
    stat_ = std::make_shared<ui::popups::start_info::info::stat>(atlas_);
    stat_->set_position(STAT_X, STAT_Y);
    group_->add_child(stat_);
    btn_group_ = std::make_shared<item::btn_group_gpu>(atlas_);
    btn_group_->set_position(ITEMS_X, ITEMS_Y);
    group_->add_child(btn_group_);

    // The popup owns the box and the box owns this callback; a strong pointer here would close a
    // ring and keep the popup alive for good.
    std::weak_ptr<survival_start_info> me = self<survival_start_info>();
    random_box_ = std::make_shared<random_box::random_box>(atlas_, [me] {
        if (auto popup = me.lock()) popup->on_click_box();
    });
    random_box_->set_position((width - random_box::random_box::BOX_WIDTH) / 2, BOX_Y);
    group_->add_child(random_box_);
    init_close_button(CLOSE_X, CLOSE_Y);
    init_start_button(0, START_Y);
    // Placed at x = 0 first and centred now, since the button's width is known only once it
    // exists.
    btn_start_->set_x((width - btn_start_->width()) / 2);

    init_heart();
    // Comes last because it places the finished group and reads the start button's position.
    complete_init();
}

void survival_start_info::complete_init() {
    popup::complete_init();
    // Centred across, its bottom edge clear of the level strip.
    group_->set_x(static_cast<int>((logic::enums::WIDTH / scale_x() - group_width_) / 2));
    // Dividing by the scale turns screen units into the popup's own. With a height of 1000, a
    // scale of 2, 100 units kept free and a group 300 high, y is 500 - 100 - 300 = 100. A group
    // too high for the room stays at 0 rather than leaving the screen at the top.
    group_->set_y(static_cast<int>(std::max(0.0, logic::enums::HEIGHT / scale_y() - BOTTOM_ROOM - group_height_)));
    refresh_tween_pos();
    aim_heart(btn_start_ ? btn_start_->x() : 0, START_Y);
}

bool survival_start_info::show(const rt::payload& in_obj) {
    // A refused target leaves before anything is subscribed or sent.
    if (!show_target(in_obj)) return false;
    is_start_ = false;
    next_timer_.cancel();
    // Subscribed before the requests below, so that a refresh they cause, even at once, reaches
    // the popup.
    listen();
    fill();
    check_level();
    // The server's pick (offline nothing is sent and the stored pick shows).
    logic::random_box::connect_manager::getInstance().get_req();
    return true;
}

void survival_start_info::listen() {
    // Dropping the old subscriptions first keeps a repeated show from handling each event twice.
    stop_listening();
    std::weak_ptr<survival_start_info> weak = self<survival_start_info>();
    // Wraps a handler that needs no event data: it ignores the arguments and runs the handler only
    // while the popup exists. Handlers that read the event lock the weak pointer themselves.
    auto with = [weak](auto in_fn) {
        return [weak, in_fn](auto&&...) {
            if (auto popup = weak.lock()) in_fn(*popup);
        };
    };
    auto& session = logic::Session::getInstance();
    listeners_.push_back(session.add_listener(logic::Session::EVENT_RECEIVED_MAINTENANCE_REQ_PACKET,
                                              with([](survival_start_info& in_popup) {
                                                  // The flag is kept in the popup because
                                                  // refresh_start_enabled combines it with the season
                                                  // time, which changes through a different event.
                                                  in_popup.in_maintenance_ = logic::Session::getInstance().is_maintenance_state();
                                                  in_popup.refresh_start_enabled();
                                              })));
    using logic::survival::survival_manager;
    listeners_.push_back(survival_manager::getInstance().on<survival_manager::refresh_event>(
        with([](survival_start_info& in_popup) { in_popup.refresh_caption(); })));
    using survival_link = logic::survival::connect_manager;
    listeners_.push_back(survival_link::getInstance().on<survival_link::refresh_remain_time_event>(
        with([](survival_start_info& in_popup) { in_popup.refresh_start_enabled(); })));
    using logic::random_box::random_box_manager;
    listeners_.push_back(random_box_manager::getInstance().on<random_box_manager::refresh_event>(
        with([](survival_start_info& in_popup) {
            if (in_popup.random_box_) in_popup.random_box_->refresh();
        })));
    using logic::shop::shop_connect_manager;
    listeners_.push_back(shop_connect_manager::getInstance().on<shop_connect_manager::buy_item_event>(
        [weak](const shop_connect_manager::buy_item_event& in_event) {
            auto popup = weak.lock();
            // Only the slot of the bought type is refreshed, not the whole group.
            if (popup && popup->btn_group_) popup->btn_group_->refresh_item(in_event.type);
        }));
    auto& items = logic::item::item_manager::getInstance();
    listeners_.push_back(items.listen_refresh_all_item([weak] {
        auto popup = weak.lock();
        // Refilling the whole group needs the stage, so nothing happens until one is set.
        if (popup && popup->btn_group_ && popup->current_stage_) popup->btn_group_->refresh(popup->current_stage_);
    }));
    listeners_.push_back(items.listen_refresh_item([weak](std::uint32_t in_type, std::uint32_t) {
        auto popup = weak.lock();
        if (popup && popup->btn_group_) popup->btn_group_->refresh_item(in_type);
    }));
    listeners_.push_back(logic::dress_room::full_set::full_set_manager::getInstance().add_listener(
        logic::dress_room::full_set::full_set_manager::EVENT_REFRESH,
        with([](survival_start_info& in_popup) { in_popup.refresh_stat(); })));
    using logic::card::card_manager;
    listeners_.push_back(card_manager::getInstance().on<card_manager::refresh_event>(with([](survival_start_info& in_popup) {
        // A card change touches two displays, since the stat panel includes the score the card row
        // adds.
        in_popup.refresh_stat();
        in_popup.refresh_cards();
    })));
}

void survival_start_info::stop_listening() { listeners_.clear(); }

void survival_start_info::fill() {
    if (character_) character_->init_character();
    refresh_stat();
    if (random_box_) random_box_->refresh();
    refresh_cards();
    if (btn_group_) {
        btn_group_->refresh(current_stage_);
        // Gets the freshly filled slots ready for their entrance; show_ani in onShow then plays
        // it.
        btn_group_->ready_show_ani();
    }
    // Over the world map this popup does not open the stat popup, and hide leaves it alone under
    // the same test.
    if (!start_target::is_over_world_map()) popup_manager::getInstance().show(popup_enums::POPUP_STAT);
    refresh_caption();
    refresh_start_enabled();
    // Showing the popup starts the stage's play count again from 0.
    logic::stage_data::stage_data_manager::getInstance().set_current_stage_play_count(0);
}

// Opens the levels the player now qualifies for; when none opens, the
// server is asked for the current and the opened level.
void survival_start_info::check_level() {
    if (!logic::survival::survival_manager::getInstance().check_open_level())
        logic::survival::connect_manager::getInstance().send_get_level_req();
}

void survival_start_info::refresh_caption() {
    if (!btn_start_) return;
    const std::uint32_t level = logic::survival::survival_manager::getInstance().current_level();
    // At level 7 the caption is filled with "7". The survival refresh event comes back here, so a
    // level that opens while the popup is up shows on the button.
    btn_start_->set_text(logic::lang::lang_format::fill(text_of(lang_enum::TXT_START_SURVIVAL), {std::to_string(level)}));
}

void survival_start_info::refresh_stat() {
    // Without a card row the cards add 0 to the score.
    if (stat_) stat_->refresh(ui::popups::start_info::info::stat::SCORE_START_COLOR, card_row_ ? card_row_->score_add() : 0);
}

void survival_start_info::refresh_cards() {
    if (card_row_) card_row_->refresh(true);
}

// Logged in, a start waits for the season's end time: a time not known
// yet is no season over (it would send the player to the map), so the
// button stays off until the answer comes.
void survival_start_info::refresh_start_enabled() {
    if (!btn_start_) return;
    const bool season_unknown = logic::Session::getInstance().did_login() &&
                                logic::survival::survival_enum::NOT_INIT_REMAIN_TIME ==
                                    logic::survival::survival_manager::getInstance().remain_time();
    // Offline the time is not considered and maintenance alone decides. Logged in, an unknown time
    // turns the button off, but a known time of 0 leaves it on: the tap then leads to the season's
    // end popup in on_click_start.
    btn_start_->set_enabled(!in_maintenance_ && !season_unknown);
}

void survival_start_info::on_click_start() {
    press(btn_start_, press_sound::none);
    // The press is given without its sound, so a repeated tap ends here silently; the sound
    // belongs to the tap that counts.
    if (did_click_) return;
    play_button_sound();
    // Set before either branch, so a close tap is ignored as well from now on.
    did_click_ = true;
    auto& survival = logic::survival::survival_manager::getInstance();
    // A remaining time of 0 counts as over and 1 still lets the run start. The test needs a login,
    // so an offline start skips it.
    if (logic::Session::getInstance().did_login() && survival.remain_time() < 1) {
        std::weak_ptr<survival_start_info> me = self<survival_start_info>();
        // The player may answer much later, so the popup is looked up again then. The game is sent
        // back even when the popup has gone.
        survival.show_reset_league_popup([me] {
            if (auto popup = me.lock()) popup->hide(true);
            logic::game::game_manager::getInstance().dispatch_event(logic::EventIDManager::BACK);
        });
        return;
    }
    send_game_start();
}

void survival_start_info::send_game_start() {
    // Needs current_stage_ to be set, which is why the start can come only after a successful
    // show.
    const auto* record = logic::stage_data::info::stage_info_manager::getInstance().get_data(current_stage_->index());
    // A stage without a record is sent with depth 0, and the heart animation plays only when
    // send_start reports success.
    if (send_start(logic::game::run_stage{logic::game::game_connect_manager::STAGE_SURVIVAL_LV,
                                          record ? record->depth() : 0}))
        play_heart_ani();
}

// Hides, then 800 ms later either starts the run or brings the lobby back,
// whose sheet starts coming back meanwhile.
void survival_start_info::next_step() {
    // Close arrives here without having set the flag, so it is set now to ignore taps while the
    // popup hides.
    did_click_ = true;
    hide(true);
    if (!is_start_) popup_manager::getInstance().expect_show(popup_enums::POPUP_SURVIVAL_READY);
    std::weak_ptr<survival_start_info> me = self<survival_start_info>();
    next_timer_ = rt::loop::current().call_after_ms(NEXT_STEP_DELAY_MS, [me] {
        auto popup = me.lock();
        if (!popup) return;
        // Read when the timer fires, so the step taken follows the flag as it stands then.
        if (popup->is_start_) popup->start();
        else popup_manager::getInstance().show(popup_enums::POPUP_SURVIVAL_READY);
    });
}

// The game screen answers "event_start" from its survival wait with the
// run-up, and leaving the wait destroys this popup.
void survival_start_info::start() {
    auto& survival = logic::survival::survival_manager::getInstance();
    survival.set_current_session_play_count(survival.current_session_play_count() + 1);
    logic::random_box::connect_manager::getInstance().use_req();
    // Sent last: the play count and the use of the box must be booked before the game screen
    // leaves its wait.
    logic::game::game_manager::getInstance().dispatch_event(logic::game::game_enum::EVENT_START);
}

void survival_start_info::on_click_close() {
    if (did_click_) return;
    // Sends next_step down the lobby branch instead of the start.
    is_start_ = false;
    press(btn_close_);
    next_step();
}

// The popup stays open beneath the picker; a new pick arrives through the manager's refresh event,
// which listen ties to the box.
void survival_start_info::on_click_box() {
    press(random_box_);
    popup_manager::getInstance().show(popup_enums::POPUP_RANDOM_BOX_PICK);
}

void survival_start_info::onShow() {
    popup_manager::getInstance().show(popup_enums::POPUP_SURVIVAL_LEVEL);
    logic::shop::package_manager::getInstance().check_show_popup_when_game();
    logic::help::help_manager::getInstance().check_show_popup(logic::help::help_enum::TYPE_RANDOM_BOX, false);
    if (card_row_) card_row_->check_slot_empty();
    // Plays the entrance that fill got ready before the popup was up.
    if (btn_group_) btn_group_->show_ani();
}

bool survival_start_info::hide(bool in_use_tween) {
    // A hide from outside (a pause's exit, the game screen left) calls the
    // start or the lobby off: the box is not used, no session start counts.
    // The popup's own step hides first and only then books its timer.
    next_timer_.cancel();
    // When the base class declines to hide, the subscriptions and the companion popups stay,
    // though a waiting step has already been cancelled.
    if (!popup::hide(in_use_tween)) return false;
    // The popup is still fading when hidden with a tween; from here on manager events no longer
    // change what it shows. onHide and clear repeat the call, which does nothing on an empty list.
    stop_listening();
    auto& popups = popup_manager::getInstance();
    if (!start_target::is_over_world_map()) popups.hide(popup_enums::POPUP_STAT);
    popups.hide(popup_enums::POPUP_SURVIVAL_LEVEL);
    return true;
}

void survival_start_info::onHide() {
    stop_listening();
    // Undoes the init_character of fill, which sets the heroine up again at the next show.
    if (character_) character_->clear_character();
    popup::onHide();
}

bool survival_start_info::clear() {
    stop_listening();
    // A waiting step must not run once the parts are being taken down.
    next_timer_.cancel();
    img_deco_ = util::clear_img(img_deco_, false);
    img_light_ = util::clear_img(img_light_, false);
    txt_title_ = util::clear_text(txt_title_);
    if (character_) character_->clear();
    character_ = util::clear_sprite(character_);
    // The view belongs to the card row, so it is only taken out of the group here before the row
    // itself is let go.
    if (card_row_ && card_row_->view()) card_row_->view()->remove_from_parent();
    card_row_.reset();
    if (stat_) stat_->clear();
    stat_ = util::clear_sprite(stat_);
    if (btn_group_) btn_group_->clear();
    btn_group_ = util::clear_sprite(btn_group_);
    if (random_box_) random_box_->clear();
    random_box_ = util::clear_sprite(random_box_);
    // Follows the popup's own parts, so those have been released before the shared teardown
    // begins.
    return clear_parts();
}

}  // namespace ui::popups::survival_start_info
