/*
 * Builds, fills and runs the survival result popup, from its atlas to the event that leaves the
 * stage. init() asks for the atlas, init_contents() makes the parts, and show() keeps the run
 * record, empties the figures and fills them again. The entrance then runs in steps: onShow()
 * brings in the panel, on_panel_in() the buttons, and the last button starts the retry pulse. A
 * press goes through leave(), which stores next_action_ and hides the form; onHide() reads that
 * action to choose the event. Parts whose art is absent stay null, so most uses check them first.
 */
#include "stages/game/result/survival/form_survival.h"

#include <algorithm>
#include <string>

#include "common_lib/image/image_manager.h"
#include "logic/EventIDManager.h"
#include "logic/card/card_manager.h"
#include "logic/dress_room/full_set/full_set_manager.h"
#include "logic/enums.h"
#include "logic/game/game_end_data.h"
#include "logic/game/game_enum.h"
#include "logic/game/game_manager.h"
#include "logic/game/popup_queue.h"
#include "logic/lang/lang_enum.h"
#include "logic/lang/lang_format.h"
#include "logic/lang/lang_manager.h"
#include "logic/survival/connect_manager.h"
#include "logic/survival/survival_manager.h"
#include "logic/survival/survival_my_info.h"
#include "logic/survival/survival_ranking_manager.h"
#include "sound/SoundManager.h"
#include "sound/sound_enum.h"
#include "stages/game/game_data.h"
#include "stages/game/result/run_record.h"
#include "stages/game/result/survival/detail_figures.h"
#include "stages/game/state/ready/state_ready_survival.h"
#include "ui/popup/gpu/popup_enums.h"
#include "ui/popup/gpu/popup_manager.h"
#include "ui/popup/popup_queue_drain.h"
#include "ui/ranking_survival/ranking_survival.h"
#include "ui/tween/tween_scale_brief.h"
#include "ui/util/gpu/util.h"
#include "ui/util/skeleton/util.h"

namespace stages::game::result::survival {

namespace {
using common_lib::image::image_manager;
using logic::lang::lang_enum;
using ui::popup::gpu::popup_enums;
using ui::util::gpu::util;
namespace skeleton = ui::util::skeleton;

// Places on the board, in units of the shown (doubled) background.
constexpr double CHAIN_INSET = 40, CHAIN_GAP = 36;
// Negative heights reach above the board's top edge, which is y 0 in the group.
constexpr double LIGHT_Y = -46;
constexpr double TITLE_Y = -70;
constexpr double TITLE_DECO_X = 30, TITLE_DECO_Y = 10;
constexpr double RECORD_Y = 34;
constexpr double LIGHT_DECO_X = 130, LIGHT_DECO_Y = 315;
constexpr double CHARACTER_X = 0, CHARACTER_Y = 405;
// The panel stands below her bubble, whose words keep to one line so that
// it does not grow up into the record lines.
constexpr double STAT_X = 262, STAT_Y = 248;
constexpr double BUBBLE_TEXT_WIDTH = 360;
constexpr double BTN_GAP = 24, BTN_MARGIN = 18;
// The retry button swings between 98% and 103% of its size.
constexpr double PULSE_LOW = 0.98, PULSE_HIGH = 1.03, PULSE_HALF_PERIOD = 1;
constexpr unsigned BTN_TEXT_SIZE = 30;
constexpr std::uint32_t BTN_TEXT_COLOR = 0xFFFFFF;

// The result can be null, and the callers that build from it test it or hand it on.
std::shared_ptr<rt::texture> texture_of(const char* in_atlas, const char* in_name) {
    return image_manager::getInstance().get_texture_from_atlas(in_atlas, in_name);
}

ui::popup::gpu::popup_manager& popups() { return ui::popup::gpu::popup_manager::getInstance(); }

// The player's place among all survival players, as a top percentage.
std::uint32_t standing_percent() {
    // Read afresh on each call, because the rank can change while the form is open.
    const auto& mine = logic::survival::survival_my_info::getInstance();
    return logic::survival::survival_manager::calc_percent(mine.total_rank(), mine.total_user());
}
}  // namespace

form_survival::form_survival() : popup(true, true, BG_ALPHA) {}

form_survival::~form_survival() = default;

// Only the atlas is asked for here; everything cut from it waits for init_contents().
void form_survival::init() {
    show_loading_circle();
    util::set_origin_scale3(this);
    make_atlas(PATH);
}

// The order matters twice: children added later are drawn over earlier ones, and the pulse needs
// the retry position that init_buttons() works out.
void form_survival::init_contents() {
    init_group();
    init_board();
    record_ = std::make_shared<record>();
    record_->set_y(RECORD_Y);
    group_->add_child(record_);
    init_buttons();
    // The form owns the panel and the panel keeps this callback, so a shared pointer in it would
    // form a cycle and the form would never be freed.
    std::weak_ptr<form_survival> me = self<form_survival>();
    stat_ = std::make_shared<stat>(atlas_ ? atlas_->get_texture("stat_bg") : nullptr, [me] {
        if (auto form = me.lock()) form->on_detail();
    });
    stat_->set_position(STAT_X, STAT_Y);
    group_->add_child(stat_);
    // Above the panel, so that her bubble reads whole.
    if (auto bubble = texture_of(image_manager::TEXTURE_ATLAS_COMMON, "etc/bubble")) {
        // Made only when the bubble texture is there, which is why the rest of the form tests
        // character_ before using it.
        character_ = std::make_shared<ui::dress_room::character>(bubble, nullptr, nullptr, true, 0);
        character_->set_position(CHARACTER_X, CHARACTER_Y);
        if (character_->bubble()) character_->bubble()->set_max_text_width(BUBBLE_TEXT_WIDTH);
        group_->add_child(character_);
        character_->init();
    }
    if (btn_retry_)
        retry_pulse_ = std::make_unique<ui::tween::tween_scale_repeat>(btn_retry_, PULSE_LOW, PULSE_HIGH,
                                                                       PULSE_HALF_PERIOD, retry_x_, retry_y_);
    // Placing the group needs group_height_, which set_group_rect() takes from the board image, so
    // this comes after the board is made.
    complete_init();
}

void form_survival::init_board() {
    auto chain = texture_of(image_manager::TEXTURE_ATLAS_OUTGAME, "popup/chain");
    auto bg = atlas_ ? atlas_->get_texture("bg") : nullptr;
    // The board is drawn at twice its texture size, so a texture 284 wide counts as 568. Without
    // one the fixed content width stands in, and the centring below still works.
    const double width = bg ? bg->width() * 2 : CONTENT_WIDTH;
    if (chain) {
        // Two chains on the left and two mirrored on the right. With a width of 568 and a chain 20
        // wide the left edges are 40, 76, 472 and 508, which leaves 40 free at either end.
        const double xs[] = {CHAIN_INSET, CHAIN_INSET + CHAIN_GAP, width - CHAIN_INSET - CHAIN_GAP - chain->width(),
                             width - CHAIN_INSET - chain->width()};
        // Raised by its own height, so that a chain's lower end meets the board's top edge.
        for (int i = 0; i < 4; ++i) img_chains_[i] = util::init_img_using_texture(group_, chain, xs[i], -chain->height());
    }
    img_bg_ = util::init_img(group_, atlas_, "bg");
    if (img_bg_) util::set_big_scale(img_bg_.get());
    img_light_ = util::init_img(group_, atlas_, "light");
    // Centred on the doubled board: a light 200 wide on 568 starts at x 184.
    if (img_light_) img_light_->set_position((width - img_light_->width()) / 2, LIGHT_Y);
    deco_title_ = skeleton::util::init_deco(group_, "skeleton_anim/worldmap/obj/worldmap_devu", "worldmap_devu",
                                            TITLE_DECO_X, TITLE_DECO_Y, false);
    img_title_ = util::init_img(group_, atlas_, "title");
    if (img_title_) img_title_->set_position((width - img_title_->width()) / 2, TITLE_Y);
    deco_light_ = skeleton::util::init_deco(group_, "skeleton_anim/game_result/light2", "light", LIGHT_DECO_X,
                                            LIGHT_DECO_Y, true);
    deco_ = std::make_shared<ui::dress_room::deco::deco>();
    group_->add_child(deco_);
}

// All three buttons end in leave() and differ only in the action they pass. They hold the form
// weakly, as the form owns them.
void form_survival::init_buttons() {
    std::weak_ptr<form_survival> me = self<form_survival>();
    btn_close_ = util::init_btn_using_texture(
        group_, texture_of(image_manager::TEXTURE_ATLAS_COMMON, "btn/btn_close2"), nullptr,
        [me](rt::event&) {
            if (auto form = me.lock()) form->leave(ACTION_GO_WORLDMAP);
        },
        0, 0, true);
    // Stands out 10 units past the top right corner: a button 60 wide starts at x 518 and ends at
    // 578.
    if (btn_close_) btn_close_->set_position(CONTENT_WIDTH - btn_close_->width() + 10, -10);
    set_back_button(btn_close_);
    // Takes its size from the texture and gives back null when the texture is absent.
    const auto text_btn = [&](const char* in_texture, std::int32_t in_text, std::uint32_t in_action) {
        auto texture = atlas_ ? atlas_->get_texture(in_texture) : nullptr;
        if (!texture) return std::shared_ptr<ui::util::gpu::text_button>();
        auto button = util::init_text_btn(
            group_, texture,
            [me, in_action](rt::event&) {
                if (auto form = me.lock()) form->leave(in_action);
            },
            logic::lang::text_of(in_text), 0, 0, 0, 0, texture->width(), texture->height(), BTN_TEXT_SIZE,
            BTN_TEXT_COLOR);
        if (button) button->set_v_align(rt::v_align::center);
        return button;
    };
    btn_top_ = text_btn("btn_top", lang_enum::TXT_GO_FIRST, ACTION_GO_TOP);
    btn_retry_ = text_btn("btn_retry", lang_enum::TXT_RETRY, ACTION_RESTART);
    // The row is laid out from both widths, so with either button absent neither is placed.
    if (!btn_top_ || !btn_retry_) return;
    auto bg = atlas_ ? atlas_->get_texture("bg") : nullptr;
    // Along the board's bottom, clear of the ranking strip below it.
    const double y = (bg ? bg->height() * 2 : 0) - BTN_MARGIN - btn_top_->height();
    // The pair is centred as one block. Widths of 200 and 240 with the gap of 24 make 464, so top
    // starts at 52 and retry at 52 + 200 + 24 = 276.
    const double total = btn_top_->width() + BTN_GAP + btn_retry_->width();
    btn_top_->set_position((CONTENT_WIDTH - total) / 2, y);
    // Kept in members because the pulse is built around this place and onHide() puts the button
    // back on it.
    retry_x_ = btn_top_->x() + btn_top_->width() + BTN_GAP;
    retry_y_ = y;
    btn_retry_->set_position(retry_x_, retry_y_);
}

// The width is the fixed content width, whatever the board measures; only the height follows the
// image. Without a board there is nothing to measure and the answer is false.
bool form_survival::set_group_rect() {
    if (!img_bg_) return false;
    group_width_ = CONTENT_WIDTH;
    group_height_ = img_bg_->height();
    return true;
}

// Centred across the screen, counting the 90 units its figures panel
// reaches past the board on the right, its bottom clear of the ranking strip.
void form_survival::complete_init() {
    popup::complete_init();
    if (!group_) return;
    // Both scales are divisors below, so a scale of 0 is taken as 1.
    const double scale_x = 0 != this->scale_x() ? this->scale_x() : 1;
    const double scale_y = 0 != this->scale_y() ? this->scale_y() : 1;
    const double margin = logic::enums::is_iphone4_resolution() ? BOTTOM_MARGIN_IPHONE4 : BOTTOM_MARGIN;
    // Dividing by the scale turns screen units into the form's own, the units in which the strip
    // height and the margin are subtracted.
    const double bottom = logic::enums::HEIGHT / scale_y - (ui::ranking_survival::ranking_survival::HEIGHT + margin);
    // The group may start left of the screen edge: 640 units of width give (640 - (568 + 90)) / 2
    // = -9.
    group_->set_position((logic::enums::WIDTH / scale_x - (group_width_ + EXTRA_RIGHT)) / 2, bottom - group_height_);
    // Comes after the move, since the motion brings the group to its stored origin and not to
    // wherever it stands.
    refresh_tween_pos();
}

// Makes the motion once; a second call finds util_tween_ set and returns false. Both pointers
// share one object: the popup drives it through the base type, while motion_ keeps the type that
// has set_fall().
bool form_survival::init_tween() {
    if (!use_tween_ || !group_ || util_tween_) return false;
    motion_ = std::make_shared<fall_or_fade>(group_);
    util_tween_ = motion_;
    return true;
}

// The record and the flag are stored before popup::show() can refuse, so a show that comes while
// the form is still building loses nothing. An argument without a record leaves the earlier run in
// place.
bool form_survival::show(const rt::payload& in_obj) {
    if (auto kept = run_record::read(in_obj)) {
        game_data_ = kept->run;
        game_end_data_ = kept->result;
        need_fall_ani_ = in_obj[KEY_NEED_FALL_ANI].as_bool(false);
    }
    // Has to precede popup::show(), because start_show() picks fall or fade from this flag at the
    // moment it starts.
    if (motion_) motion_->set_fall(need_fall_ani_);
    if (!popup::show(in_obj)) return false;
    logic::game::game_manager::getInstance().dispatch_event(logic::game::game_enum::EVENT_HIDE_CHANCE_POPUP);
    // Only the form's own buttons close it.
    remove_click_event();
    // Paired with remove_event() in hide().
    if (character_) character_->add_event();
    show_decorations(true);
    // Emptied before fill(), which returns early without a result; the figures of an earlier run
    // would otherwise stay on view.
    stat_->reset();
    record_->reset();
    if (character_) character_->reset_ui();
    // The buttons stay hidden until on_panel_in(), and the panel until onShow().
    for (const auto& button : {btn_top_, btn_retry_})
        if (button) button->set_visible(false);
    stat_->hide();
    fill();
    hear_standing();
    return true;
}

// Dresses the form for the outfit now worn, then writes the run's figures. Without a result only
// the outfit and the default action are set.
void form_survival::fill() {
    const std::uint32_t worn = logic::dress_room::full_set::full_set_manager::getInstance().current_full_set_index();
    if (deco_) deco_->set_info(worn);
    if (character_) {
        character_->reset();
        character_->init_character();
    }
    // A form shown again still holds the action of its last close, so it goes back to the world
    // map until a button says otherwise.
    next_action_ = ACTION_GO_WORLDMAP;
    if (!game_end_data_) return;
    stat_->set_info(game_end_data_.get());
    const double total = game_end_data_->total_score();
    auto& mine = logic::survival::survival_my_info::getInstance();
    // The stored score is unsigned: the fraction is dropped and a negative total becomes 0, so
    // 1,234.9 is stored as 1,234 and -5 as 0.
    mine.set_score(static_cast<std::uint32_t>(std::max(0.0, total)));
    top_percent_ = standing_percent();
    record_->set_info(total, game_end_data_->score_add_offset(), top_percent_);
    react_to_ranking();
}

// The placement's or the score's answer sets the total rank and then
// raises one of these (through the group list it asks for, or at once).
void form_survival::hear_standing() {
    using logic::survival::connect_manager;
    // The listeners hold the form weakly, so an answer that arrives after the form is gone does
    // nothing.
    std::weak_ptr<form_survival> me = self<form_survival>();
    const auto refresh = [me] {
        if (auto form = me.lock()) form->refresh_top_percent();
    };
    auto& link = connect_manager::getInstance();
    // Both subscriptions are kept in members so that hide() and clear() can end them.
    standing_sub_ = link.on<connect_manager::received_get_info_event>(
        [refresh](const connect_manager::received_get_info_event&) { refresh(); });
    standing_refresh_sub_ =
        link.on<connect_manager::refresh_event>([refresh](const connect_manager::refresh_event&) { refresh(); });
}

// Renews only the percentage; the total and its bonus stay as fill() wrote them.
void form_survival::refresh_top_percent() {
    if (!game_end_data_ || !record_) return;
    top_percent_ = standing_percent();
    record_->set_top_percent(top_percent_);
}

// Gathers the group and world ranks, lets ranking_reaction::of() decide, and carries out the
// crown, the card suggestion and the bubble text. It reads game_end_data_ unchecked, so fill()
// calls it only after its own test for a result.
void form_survival::react_to_ranking() {
    const auto& rankings = logic::survival::survival_ranking_manager::getInstance();
    ranking_reaction::facts facts;
    facts.group_rank = rankings.my_rank_normal();
    facts.prev_group_rank = rankings.my_prev_rank_normal();
    facts.world_rank = rankings.my_rank_world();
    facts.prev_world_rank = rankings.my_prev_rank_world();
    // fill() has already passed this total to set_score(), so the comparison sees the score as it
    // stands after that. The total is clamped and cut exactly as it was there, or a fraction would
    // keep equal scores from matching.
    facts.is_best = static_cast<std::uint32_t>(std::max(0.0, game_end_data_->total_score())) ==
                    logic::survival::survival_my_info::getInstance().score();
    reaction_ = ranking_reaction::of(facts);
    if (character_) character_->set_need_show_crown(reaction_.show_crown);
    if (reaction_.suggest_card) logic::card::card_manager::getInstance().check_show_suggest_popup_survival();
    std::string text = logic::lang::text_of(reaction_.text);
    // Only a climb above 0 is written into the text: a climb of 3 fills in "3", while 0 leaves the
    // text as it is.
    if (0 < reaction_.climb) text = logic::lang::lang_format::fill(text, {std::to_string(reaction_.climb)});
    if (character_)
        character_->set_bubble_info(
            text, true, true, logic::dress_room::full_set::full_set_manager::getInstance().current_full_set_index());
}

void form_survival::onShow() {
    std::weak_ptr<form_survival> me = self<form_survival>();
    stat_->show();
    ui::tween::tween_scale_brief::object_list panel{stat_};
    // The buttons wait for this callback, so they cannot appear before the panel is in.
    ui::tween::tween_scale_brief::play_tween_queue(&panel, POP_DURATION, 0, 0, 0, 1,
                                                   [me](const std::shared_ptr<rt::display_object>&) {
                                                       if (auto form = me.lock()) form->on_panel_in();
                                                   });
    popups().show(popup_enums::POPUP_RANKING_SURVIVAL);
    popups().show(popup_enums::POPUP_STAT);
}

void form_survival::on_panel_in() {
    if (character_) character_->show_ui();
    ui::popup::popup_queue_drain::pop();
    // Top stands last in the list, and the callback below relies on its being the end of the row.
    ui::tween::tween_scale_brief::object_list buttons{btn_retry_, btn_top_};
    for (const auto& button : buttons)
        if (button) button->set_visible(true);
    std::weak_ptr<form_survival> me = self<form_survival>();
    // Used only to compare addresses and never dereferenced, so it need not keep the button alive.
    const rt::display_object* top = btn_top_.get();
    ui::tween::tween_scale_brief::play_tween_queue(&buttons, POP_DURATION, 0, POP_GAP, 0, 1,
                                                   [me, top](const std::shared_ptr<rt::display_object>& in_obj) {
                                                       auto form = me.lock();
                                                       // The callback is given each button, but the pulse
                                                       // waits for top. Retry comes in first, and a pulse
                                                       // started earlier would scale it while its own
                                                       // entrance still does.
                                                       if (form && in_obj.get() == top && form->retry_pulse_)
                                                           form->retry_pulse_->start_up();
                                                   });
}

// The figures are collected at the press, from the result the form holds.
void form_survival::on_detail() {
    if (!game_end_data_) return;
    popups().show(popup_enums::POPUP_SURVIVAL_RESULT_DETAIL, detail_figures(*game_end_data_));
}

// A press that act_once() turns down changes nothing. The action is stored before hide(), because
// onHide() chooses the event from it.
void form_survival::leave(std::uint32_t in_action) {
    if (!act_once()) return;
    next_action_ = in_action;
    sound::SoundManager::getInstance().playEffect(sound::sound_enum::SOUND_BUTTON);
    hide();
}

// A refused hide returns at once and leaves the listeners and the ranking strip as they were.
bool form_survival::hide(bool in_use_tween) {
    if (!popup::hide(in_use_tween)) return false;
    standing_sub_.reset();
    standing_refresh_sub_.reset();
    if (character_) character_->remove_event();
    popups().hide(popup_enums::POPUP_RANKING_SURVIVAL);
    return true;
}

// Absent decorations are skipped, so it can be called whichever of them were built.
void form_survival::show_decorations(bool in_visible) {
    for (const auto& deco : {deco_light_, deco_title_}) {
        if (!deco) continue;
        if (in_visible)
            deco->show();
        else
            deco->hide();
    }
    if (!deco_) return;
    if (in_visible)
        deco_->show();
    else
        deco_->hide();
}

void form_survival::onHide() {
    popup::onHide();
    // Entries not shown yet are dropped with the form.
    logic::game::popup_queue::getInstance().reset();
    if (character_) character_->clear_character();
    show_decorations(false);
    // The pulse is stopped before the button goes back to its laid-out place, or it could go on
    // changing the button after that.
    if (retry_pulse_) retry_pulse_->stop(true);
    if (btn_retry_) btn_retry_->set_position(retry_x_, retry_y_);
    auto& game = logic::game::game_manager::getInstance();
    // Top and retry send the same event and differ only in the flag set just before it: true for
    // retry, false for top. The flag comes first so that whoever handles the event finds it set.
    switch (next_action_) {
        case ACTION_GO_TOP:
        case ACTION_RESTART:
            state::ready::state_ready_survival::getInstance().set_need_show_start_popup(ACTION_RESTART == next_action_);
            game.dispatch_event(logic::game::game_enum::EVENT_START);
            break;
        // Close lands here, as does a hide that no button asked for, since fill() set the world
        // map as the default.
        default: game.dispatch_event(logic::EventIDManager::BACK); break;
    }
    popups().remove_item(popup_enums::POPUP_SURVIVAL_RESULT_DETAIL);
}

// Sends the event itself, the same one the default case in onHide() sends.
void form_survival::on_build_failed() {
    popup::on_build_failed();
    logic::game::game_manager::getInstance().dispatch_event(logic::EventIDManager::BACK);
}

bool form_survival::clear() {
    // The listeners go first, so that no late answer reaches a form that is half taken apart.
    standing_sub_.reset();
    standing_refresh_sub_.reset();
    // Parts with a clear() of their own get that call while the pointer still holds them; the
    // helper's result then replaces the pointer.
    if (character_) character_->clear();
    character_ = util::clear_sprite(character_);
    if (deco_) deco_->clear();
    deco_ = util::clear_sprite(deco_);
    deco_title_ = skeleton::util::clear_deco(deco_title_);
    deco_light_ = skeleton::util::clear_deco(deco_light_);
    // Goes before the retry button it scales.
    if (retry_pulse_) retry_pulse_->clear();
    retry_pulse_.reset();
    btn_top_ = util::clear_text_btn(btn_top_);
    btn_retry_ = util::clear_text_btn(btn_retry_);
    btn_close_ = util::clear_btn(btn_close_);
    if (stat_) stat_->clear();
    stat_ = util::clear_sprite(stat_);
    if (record_) record_->clear();
    record_ = util::clear_sprite(record_);
    for (auto& chain : img_chains_) chain = util::clear_img(chain, false);
    img_light_ = util::clear_img(img_light_, false);
    img_title_ = util::clear_img(img_title_, false);
    motion_.reset();
    game_data_.reset();
    game_end_data_.reset();
    // Back to the default action, so nothing of the last run decides a later close.
    next_action_ = ACTION_GO_WORLDMAP;
    need_fall_ani_ = false;
    // Both popups belong to this form's run and are removed along with it.
    popups().remove_item(popup_enums::POPUP_RANKING_SURVIVAL);
    popups().remove_item(popup_enums::POPUP_SURVIVAL_RESULT_DETAIL);
    return popup::clear();
}

}  // namespace stages::game::result::survival
