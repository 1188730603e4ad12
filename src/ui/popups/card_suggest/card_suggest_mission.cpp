/*
 * Offers one fixed card for the coming run and carries the player's answer through payment to
 * equipping. show keeps the cost and the stage from the payload and listens for the stage-help
 * answer; on_use asks, on_confirmed pays, and both the offline path and a positive answer end in
 * use_internal. did_click_ is the lock across these steps: on_confirmed sets it when payment
 * starts, and a negative answer releases it. The start event goes out when the player closes the
 * offer or when the card goes straight into the first slot.
 */
#include "ui/popups/card_suggest/card_suggest_mission.h"

#include <string>

#include "common_lib/font/font_finder.h"
#include "logic/Session.h"
#include "logic/card/card_enum.h"
#include "logic/card/card_manager.h"
#include "logic/card/local_data.h"
#include "logic/game/game_bus.h"
#include "logic/game/game_enum.h"
#include "logic/game/save_data.h"
#include "logic/lang/lang_enum.h"
#include "logic/lang/lang_format.h"
#include "logic/lang/lang_manager.h"
#include "logic/shop/shop_manager.h"
#include "logic/stage_data/connect_manager.h"
#include "logic/user/user_data.h"
#include "ui/popup/gpu/popup_enums.h"
#include "ui/popup/gpu/popup_manager.h"
#include "ui/popups/card_suggest/suggest_panel.h"
#include "ui/util/gpu/util.h"

namespace ui::popups::card_suggest {

namespace {
using logic::card::card_enum;
using logic::card::card_manager;
using logic::lang::lang_enum;
using ui::util::gpu::util;
// The card covers 40 to 408, the description 416 to 496, and the use button starts at 512.
constexpr double CARD_Y = 40;
constexpr double DESC_Y = 416;
constexpr double DESC_HEIGHT = 80;
constexpr double USE_Y = 512;
constexpr std::uint32_t DESC_COLOR = 0x4A2C1A;

// Null when the table lacks the card, so callers must check: show then leaves the description
// blank, and on_use stops before asking.
const logic::card::card_data* mission_card() {
    return logic::card::local_data::getInstance().get_data_using_index(card_suggest_mission::MISSION_CARD_INDEX);
}
void let_the_stage_start() {
    logic::game::game_bus::dispatch_event(logic::game::game_enum::EVENT_HIDE_CARD_SUGGEST_MISSION);
}
}  // namespace

card_suggest_mission::card_suggest_mission() : popup(true, true) { set_removed_when_hidden(); }

card_suggest_mission::~card_suggest_mission() = default;

void card_suggest_mission::init() {
    show_loading_circle();
    make_atlas(suggest_panel::PATH);
}

void card_suggest_mission::init_contents() {
    init_group();
    img_bg_ = suggest_panel::build(group_, atlas_);
    const double width = img_bg_ ? img_bg_->width() : suggest_panel::WIDTH;
    frame_ = std::make_shared<card_frame::big::card_frame>();
    // The frame is scaled evenly to a width of 281; on a panel 540 wide it then stands at x (540 -
    // 281) / 2 = 129.5.
    frame_->set_scale(CARD_WIDTH / card_frame::big::card_frame::WIDTH);
    frame_->set_position((width - CARD_WIDTH) / 2, CARD_Y);
    group_->add_child(frame_);
    frame_->init();
    txt_desc_ = util::init_text(group_, 36, DESC_Y, width - 72, DESC_HEIGHT, 26, DESC_COLOR,
                                common_lib::font::font_finder::getInstance().string_font_gpu(), rt::h_align::center,
                                rt::v_align::center);
    txt_desc_->set_word_wrap(true);
    std::weak_ptr<card_suggest_mission> me = self<card_suggest_mission>();
    btn_use_ = std::make_shared<btn_use>([me] {
        if (auto self = me.lock()) self->on_use();
    });
    group_->add_child(btn_use_);
    btn_use_->init();
    // The container is centred by the width of its inner button, which is null when the button art
    // is missing; the position is then left alone.
    if (btn_use_->button())
        btn_use_->set_position((width - btn_use_->button()->width()) / 2, USE_Y);
    btn_close_ = suggest_panel::make_close(group_, width, [me](rt::event&) {
        if (auto self = me.lock()) self->on_close();
    });
    set_back_button(btn_close_);
    complete_init();
}

bool card_suggest_mission::show(const rt::payload& in_obj) {
    // Stored before popup::show. A payload without "world_lv" keeps the values of the previous
    // opening, while one with it but without help data sets the cost to 0 and has_help_ to false.
    if (in_obj.has("world_lv")) {
        has_help_ = in_obj.has("help_data") && !in_obj["help_data"].is_null();
        cost_ = has_help_ ? static_cast<std::int32_t>(in_obj["help_data"]["cost"].as_int(0)) : 0;
        world_lv_ = static_cast<std::int32_t>(in_obj["world_lv"].as_int(-1));
        stage_lv_ = static_cast<std::int32_t>(in_obj["stage_lv"].as_int(-1));
    }
    if (!popup::show(in_obj)) return false;
    remove_click_event();
    std::weak_ptr<card_suggest_mission> me = self<card_suggest_mission>();
    // Subscribed only once popup::show has accepted. A true answer goes on to equip the card; a
    // false one unlocks did_click_, so the player can try again.
    help_sub_ = logic::game::game_bus::getInstance().add_listener(logic::game::game_enum::EVENT_STAGE_HELP, [me](rt::event& in_event) {
        auto self = me.lock();
        if (!self) return;
        if (in_event.data["data"].as_bool())
            self->use_internal();
        else
            self->did_click_ = false;  // the request part has shown its error
    });
    if (!has_help_) {
        // Nothing to rent: gone at once, and the stage does not start by it.
        hide(false);
        return true;
    }
    // Placed after the has_help_ check, so an opening with nothing to rent does not mark the
    // suggestion as seen.
    logic::game::save_data::getInstance().set_show_card_suggest();
    const auto* card = mission_card();
    txt_desc_->set_text(card ? logic::lang::lang_format::fill(logic::lang::text_of(lang_enum::TXT_CARD_SUGGEST_DESC2),
                                                              {card->name(), std::to_string(card->ability_value())})
                             : "");
    frame_->set_info(MISSION_CARD_INDEX, false);
    btn_use_->set_info(cost_);
    return true;
}

void card_suggest_mission::on_close() {
    // Guards the event as well as the hide: a refused click must not ask for the stage start a
    // second time.
    if (!act_once()) return;
    press(btn_close_);
    hide();
    let_the_stage_start();
}

void card_suggest_mission::on_use() {
    // did_click_ is tested but not set here, so a player who declines the confirmation can press
    // use again.
    if (did_click_) return;
    press(btn_use_->button());
    const auto* card = mission_card();
    if (!card) return;
    std::weak_ptr<card_suggest_mission> me = self<card_suggest_mission>();
    ui::popup::gpu::popup_manager::getInstance().show_common_confirm_popup(
        logic::lang::text_of(lang_enum::TXT_CONFIRM),
        logic::lang::lang_format::fill(logic::lang::text_of(lang_enum::TXT_CARD_SUGGEST_DESC),
                                       {std::to_string(cost_), card->name()}),
        [me] {
            if (auto self = me.lock()) self->on_confirmed();
        });
}

void card_suggest_mission::on_confirmed() {
    // Tested again because the confirmation answers later than the press that opened it; a second
    // confirmation must not pay twice.
    if (did_click_) return;
    // An exact balance passes: 30 rubies cover a cost of 30 and leave 0. A shortage returns before
    // the lock is set, so use works again once the player has more rubies.
    if (logic::user::user_data::getInstance().ruby() < cost_) {
        logic::shop::shop_manager::getInstance().show_ruby_shortage_popup();
        return;
    }
    did_click_ = true;
    if (!logic::Session::getInstance().did_login()) {
        // Offline the rent is paid on the device, as the other offline purchases are.
        auto& user = logic::user::user_data::getInstance();
        user.set_ruby(user.ruby() - cost_);
        use_internal();
        return;
    }
    // Nothing is equipped yet; the listener added in show continues when the answer arrives.
    logic::stage_data::connect_manager::getInstance().send_stage_help_req(world_lv_, stage_lv_, 0);
}

void card_suggest_mission::use_internal() {
    hide();
    auto& cards = card_manager::getInstance();
    // The chooser opens only when the second slot is usable and both slots are filled. With slot 1
    // filled and slot 2 empty, the card still goes to slot 1 below. The chooser path returns
    // without sending the start event from here.
    if (cards.is_enable_use_additional_slot() && -1 != cards.get_equip_index(card_enum::SLOT1) &&
        -1 != cards.get_equip_index(card_enum::SLOT2)) {
        ui::popup::gpu::popup_manager::getInstance().show(ui::popup::gpu::popup_enums::POPUP_CARD_SELECT_TO_EQUIP_TEMP,
                                                          rt::payload(std::int64_t{MISSION_CARD_INDEX}));
        return;
    }
    // Held for this run only: the slot's own card comes back afterwards.
    cards.set_equip_index(card_enum::SLOT1, MISSION_CARD_INDEX, false, true, false, false);
    let_the_stage_start();
}

void card_suggest_mission::onHide() {
    // Ends the listening with the popup's visible life, so a later stage-help answer no longer
    // equips a card from here. clear resets it too, so neither depends on the other having run.
    help_sub_.reset();
    popup::onHide();
}

bool card_suggest_mission::clear() {
    help_sub_.reset();
    // The frame and the use button clear their own contents first, while these pointers still hold
    // them.
    if (frame_) frame_->clear();
    frame_ = util::clear_sprite(frame_);
    if (btn_use_) btn_use_->clear();
    btn_use_ = util::clear_sprite(btn_use_);
    btn_close_ = util::clear_btn(btn_close_);
    txt_desc_ = util::clear_text(txt_desc_);
    return popup::clear();
}

}  // namespace ui::popups::card_suggest
