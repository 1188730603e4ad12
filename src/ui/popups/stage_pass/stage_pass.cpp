/*
 * Decides whether the current stage has a pass to sell, builds the popup, and turns its two
 * buttons into a purchase or a return to the failure flow. find_offer is the single source of the
 * offer: is_due asks it on a failure, and fill asks it again on show and copies the numbers into
 * the popup. From then on the click handlers use those copies and the cost held by the button, not
 * the table. The play count in stage_data_manager ties the steps together: it selects the row, and
 * it goes back to zero once the offer is shown or cannot be built.
 */
#include "ui/popups/stage_pass/stage_pass.h"

#include <optional>
#include <string>

#include "common_lib/font/font_finder.h"
#include "logic/EventIDManager.h"
#include "logic/Session.h"
#include "logic/game/game_manager.h"
#include "logic/lang/lang_enum.h"
#include "logic/lang/lang_format.h"
#include "logic/lang/lang_manager.h"
#include "logic/shop/shop_manager.h"
#include "logic/stage_buy/local_data.h"
#include "logic/stage_data/connect_manager.h"
#include "logic/stage_data/data/stage_data.h"
#include "logic/stage_data/info/stage_info_manager.h"
#include "logic/stage_data/stage_data_manager.h"
#include "logic/user/user_data.h"
#include "logic/world/data/world_data.h"
#include "logic/world/info/world_info_manager.h"
#include "logic/world/world_manager.h"
#include "runtime/io/local_store.h"
#include "ui/popup/gpu/popup_enums.h"
#include "ui/popup/gpu/popup_factory.h"
#include "ui/popup/gpu/popup_manager.h"
#include "ui/util/gpu/util.h"

namespace ui::popups::stage_pass {

namespace {

using logic::lang::lang_enum;
using ui::popup::gpu::popup_enums;
using ui::util::gpu::util;

// The width is a fallback for a missing background image; otherwise the layout follows the image's
// own width.
constexpr double WIDTH = 540;
constexpr double TITLE_Y = 44, TITLE_HEIGHT = 56;
constexpr double DESC_Y = 130, DESC_HEIGHT = 150;
constexpr double ADVICE_Y = 300, ADVICE_HEIGHT = 150;
constexpr double PASS_Y = 500;
// The inset applies on both sides, so a 540 wide popup leaves 540 - 2 * 40 = 460 for the
// description and the advice.
constexpr double TEXT_INSET = 40;
constexpr std::uint32_t TITLE_COLOR = 0x4B351E;
constexpr std::uint32_t DESC_COLOR = 0x4A2C1A;
constexpr std::uint32_t ADVICE_COLOR = 0xC0392B;

}  // namespace

stage_pass::stage_pass() : popup(true, true) { set_removed_when_hidden(); }

stage_pass::~stage_pass() = default;

void stage_pass::install() {
    ui::popup::gpu::popup_factory::getInstance().add_kind<stage_pass>(popup_enums::POPUP_STAGE_PASS);
}

// Each lookup feeds the next: stage index to record, record level to world, world index to world
// level, and that level with the play count to the price row. Any missing link means no offer.
std::optional<stage_pass::offer> stage_pass::find_offer() {
    auto& stages = logic::stage_data::stage_data_manager::getInstance();
    const auto* stage = stages.current_stage();
    // The index is signed and is cast to unsigned below, so a negative one must stop here or it
    // would wrap to a huge index. The record's level gets the same check before its cast.
    if (!stage || 0 > stage->index()) return std::nullopt;
    auto& records = logic::stage_data::info::stage_info_manager::getInstance();
    const auto* record = records.get_data(static_cast<std::uint32_t>(stage->index()));
    if (!record || 0 > record->level()) return std::nullopt;
    const auto level = static_cast<std::uint32_t>(record->level());
    if (records.is_clear_stage(level, record->depth())) return std::nullopt;
    const auto* world = logic::world::world_manager::getInstance().get_world_data_using_stage_level(level);
    if (!world || 0 > world->index()) return std::nullopt;
    const std::int32_t world_level = logic::world::info::world_info_manager::getInstance().get_level(world->index());
    const auto* row = logic::stage_buy::local_data::getInstance().get_data(world_level, stages.current_stage_play_count());
    if (!row) return std::nullopt;
    offer found;
    found.world_level = world_level;
    found.stage_level = record->level();
    found.stage_depth = static_cast<std::int32_t>(record->depth());
    // The score to book is the stage's own one-star threshold, so it does not depend on what the
    // player reached.
    found.score = static_cast<std::int32_t>(stage->condition_star1());
    found.fail_count = row->fail_count();
    found.cost = row->cost();
    return found;
}

bool stage_pass::is_due() {
    const auto found = find_offer();
    if (!found) return false;
    const std::int32_t play_count = logic::stage_data::stage_data_manager::getInstance().current_stage_play_count();
    // With a row fail count of 5, play counts 5, 8 and 11 leave remainder 0 and are due, while 6
    // and 7 leave 1 and 2 and are not.
    return 0 == (play_count - found->fail_count) % OFFER_EVERY;
}

void stage_pass::init() {
    show_loading_circle();
    util::set_origin_scale3(this);
    make_atlas(PATH);
}

void stage_pass::init_contents() {
    init_group();
    img_bg_ = util::init_img(group_, atlas_, "bg");
    const double width = img_bg_ ? img_bg_->width() : WIDTH;
    img_deco_ = util::init_img(group_, atlas_, "deco");
    // Centred, with half its height above the popup's top edge.
    if (img_deco_) img_deco_->set_position((width - img_deco_->width()) / 2, -img_deco_->height() / 2);
    const auto& fonts = common_lib::font::font_finder::getInstance();
    txt_title_ = util::init_text(group_, 0, TITLE_Y, width, TITLE_HEIGHT, 38, TITLE_COLOR, fonts.title_font_gpu(),
                                 rt::h_align::center, rt::v_align::center);
    txt_title_->set_text(logic::lang::text_of(lang_enum::TXT_STAGE_PASS));
    txt_desc_ = util::init_text(group_, TEXT_INSET, DESC_Y, width - 2 * TEXT_INSET, DESC_HEIGHT, 30, DESC_COLOR,
                                fonts.string_font_gpu(), rt::h_align::center, rt::v_align::center);
    txt_desc_->set_text(logic::lang::text_of(lang_enum::TXT_STAGE_PASS_DESC));
    txt_advice_ = util::init_text(group_, TEXT_INSET, ADVICE_Y, width - 2 * TEXT_INSET, ADVICE_HEIGHT, 28,
                                  ADVICE_COLOR, fonts.string_font_gpu(), rt::h_align::center, rt::v_align::center);
    txt_advice_->set_text(logic::lang::text_of(lang_enum::TXT_STAGE_PASS_ADVICE));
    // The popup owns the buttons and the buttons own their callbacks, so a shared pointer captured
    // here would form a cycle and keep the popup alive.
    std::weak_ptr<stage_pass> me = self<stage_pass>();
    btn_pass_ = std::make_shared<btn_pass>([me] {
        if (auto popup = me.lock()) popup->onClickPass();
    });
    // At a width of 540 the button starts at (540 - 320) / 2 = 110.
    btn_pass_->set_position((width - btn_pass::WIDTH) / 2, PASS_Y);
    group_->add_child(btn_pass_);
    btn_close_ = util::init_btn_using_texture(
        group_, util::common_texture("btn/btn_close"), nullptr,
        [me](rt::event&) {
            if (auto popup = me.lock()) popup->onClickClose();
        },
        0, 0, true);
    // Overhangs the corner by 12 to the right and 12 above. The position depends on the button's
    // own width, so it is set after creation.
    if (btn_close_) btn_close_->set_position(width - btn_close_->width() + 12, -12);
    set_back_button(btn_close_);
    complete_init();
}

bool stage_pass::show(const rt::payload& in_obj) {
    if (!popup::show(in_obj)) return false;
    // The offer is looked up again here, as the state may differ from when is_due was asked.
    if (!fill()) {
        // Nothing to sell after all: gone at once, the next opening makes a new one.
        hide(false);
        return false;
    }
    // Only the two buttons close the pass.
    remove_click_event();
    ui::popup::gpu::popup_manager::getInstance().show(popup_enums::POPUP_STAT);
    return true;
}

bool stage_pass::fill() {
    const auto found = find_offer();
    if (!found) return false;
    // The button keeps the price for the whole popup: the ruby check, the confirmation text and
    // the offline charge all read it back, so the player pays the amount shown.
    btn_pass_->set_cost(found->cost);
    world_level_ = found->world_level;
    stage_level_ = found->stage_level;
    stage_depth_ = found->stage_depth;
    score_ = found->score;
    // Must come after find_offer, which selects the row by this count. Starting again from zero
    // means the failures are counted afresh whether the player buys or closes.
    logic::stage_data::stage_data_manager::getInstance().set_current_stage_play_count(0);
    return true;
}

void stage_pass::on_build_failed() {
    // Reset before the event goes out, so its handlers already see a count of zero.
    logic::stage_data::stage_data_manager::getInstance().set_current_stage_play_count(0);
    popup::on_build_failed();
    logic::game::game_manager::getInstance().dispatch_event(logic::EventIDManager::SHOW_FAIL_POPUP);
}

// Opens the confirmation and changes no ruby itself. act_once is left to onUsePass, so asking the
// question does not use up the popup's one action.
void stage_pass::onClickPass() {
    if (did_click_) return;
    press(nullptr);
    const std::int32_t cost = btn_pass_->cost();
    // An exact balance is enough: a cost of 30 passes with 30 rubies and leads to the shortage
    // popup with 29.
    if (logic::user::user_data::getInstance().ruby() < cost) {
        logic::shop::shop_manager::getInstance().show_ruby_shortage_popup();
        return;
    }
    // The confirmation is a popup of its own and may outlast this one; its answer is then dropped.
    std::weak_ptr<stage_pass> me = self<stage_pass>();
    ui::popup::gpu::popup_manager::getInstance().show_common_confirm_popup(
        logic::lang::text_of(lang_enum::TXT_CONFIRM),
        logic::lang::lang_format::fill(logic::lang::text_of(lang_enum::TXT_STAGE_PASS_CONFIRM), {std::to_string(cost)}),
        [me] {
            if (auto popup = me.lock()) popup->onUsePass();
        });
}

void stage_pass::onUsePass() {
    // Shared with onClickClose, so one popup either buys or closes, and a repeated confirmation
    // cannot send a second request or charge twice.
    if (!act_once()) return;
    // Offline the clear is booked here, so the price is charged here too,
    // in the same store commit as the clear.
    std::optional<rt::local_store::group> together;
    // When logged in, the group stays empty and no ruby is deducted here; the request goes out by
    // itself. Offline, the group has to be open before set_ruby and stay open until the send call
    // has returned.
    if (!logic::Session::getInstance().did_login()) {
        together.emplace();
        auto& user = logic::user::user_data::getInstance();
        user.set_ruby(user.ruby() - btn_pass_->cost());
    }
    logic::stage_data::connect_manager::getInstance().send_stage_buy_req(world_level_, stage_level_, stage_depth_,
                                                                         score_);
    if (together) together->commit();
    hide();
}

void stage_pass::onClickClose() {
    if (!act_once()) return;
    press(btn_close_);
    // Hidden before the event is sent, so the pass is already on its way out when the fail form is
    // asked for.
    hide();
    logic::game::game_manager::getInstance().dispatch_event(logic::EventIDManager::SHOW_FAIL_POPUP);
}

bool stage_pass::clear() {
    txt_title_ = util::clear_text(txt_title_);
    txt_desc_ = util::clear_text(txt_desc_);
    txt_advice_ = util::clear_text(txt_advice_);
    btn_close_ = util::clear_btn(btn_close_);
    // The button may not exist yet if the popup goes before init_contents has run. Its own parts
    // are cleared before the button itself is released.
    if (btn_pass_) btn_pass_->clear();
    btn_pass_ = util::clear_sprite(btn_pass_);
    img_deco_ = util::clear_img(img_deco_, false);
    world_level_ = stage_level_ = stage_depth_ = score_ = 0;
    return popup::clear();
}

}  // namespace ui::popups::stage_pass
