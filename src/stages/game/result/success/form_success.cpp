/*
 * Shows the result of a won stage, plays it in sequence and sends the player on. Showing fills the
 * parts and hides them; then the panels pop in, the stars and the level gauge run side by side,
 * and two flags join them again before the queued popups and the buttons appear. The buttons lead
 * to the map, the next stage, the same stage or a survival run. Hiding drops the animation
 * listeners at once, while the remaining state is reset when the hide has ended.
 */
#include "stages/game/result/success/form_success.h"

#include <algorithm>
#include <string>
#include <utility>

#include "logic/card/card_manager.h"
#include "logic/EventIDManager.h"
#include "logic/dress_room/full_set/full_set_manager.h"
#include "logic/enums.h"
#include "logic/game/game_bus.h"
#include "logic/game/game_enum.h"
#include "logic/game/game_manager.h"
#include "logic/game/popup_queue.h"
#include "logic/heart/heart_manager.h"
#include "logic/help/help_enum.h"
#include "logic/help/help_manager.h"
#include "logic/lang/lang_enum.h"
#include "logic/lang/lang_manager.h"
#include "logic/score/score_manager.h"
#include "logic/stage_data/data/stage_data.h"
#include "logic/stage_data/info/fail_info_manager.h"
#include "logic/stage_data/info/stage_info_manager.h"
#include "logic/stage_data/stage_data_manager.h"
#include "logic/survival/survival_manager.h"
#include "logic/user/user_data.h"
#include "logic/world/data/world_data.h"
#include "logic/world/info/world_info_manager.h"
#include "logic/world/world_manager.h"
#include "runtime/core/loop.h"
#include "runtime/display/asset_registry.h"
#include "sound/SoundManager.h"
#include "sound/sound_enum.h"
#include "tutorial/logic/tutorial_enum.h"
#include "tutorial/logic/tutorial_manager.h"
#include "ui/popup/gpu/popup_enums.h"
#include "ui/popup/gpu/popup_manager.h"
#include "ui/popup/popup_queue_drain.h"
#include "ui/popups/common/common_popup.h"
#include "ui/ranking/ranking.h"
#include "ui/tween/tween_scale_brief.h"
#include "ui/util/gpu/util.h"

namespace stages::game::result::success {

namespace {

using logic::lang::lang_enum;
using ui::popup::gpu::popup_enums;
using ui::util::gpu::util;

// The stars stand on the title plate.
constexpr double STAR_RISE = 30;
constexpr std::uint32_t LEVEL_TEXT_COLOR = 0x6B4226;
// Positions are in the group's coordinates, so group_offset_y moves the statistics, the gauge and
// the buttons together.
constexpr double STAT_X = 44, STAT_Y = 420;
constexpr double LEVEL_X = 60, LEVEL_Y = 556;
constexpr double BTN_Y = 676;
constexpr double BTN_GAP = 14;
// Between the buttons' bottom and the ranking strip's top.
constexpr double BTN_MARGIN_ABOVE_STRIP = 12;
constexpr double SHARE_DROP_DELAY_MS = 100;
// The stage level whose retry waits until the card-compose story was seen.
constexpr std::int32_t STAGE_LV_CARD_COMPOSE = 20;

logic::stage_data::stage_data_manager& stages_of() { return logic::stage_data::stage_data_manager::getInstance(); }

void click_sound() { sound::SoundManager::getInstance().playEffect(sound::sound_enum::SOUND_BUTTON); }

bool is_lesson(std::uint32_t in_type) { return ::tutorial::logic::tutorial_manager::getInstance().is_playing(in_type); }
// The survival lesson goes on from this form straight into a first survival run.
bool is_survival_lesson() { return is_lesson(::tutorial::logic::tutorial_enum::TYPE_SURVIVAL_MODE); }

}  // namespace

form_success::form_success() : base_room(true, true, 0.6) {}

form_success::~form_success() = default;

void form_success::init() {
    show_loading_circle();
    util::set_origin_scale3(this);
    make_atlas(PATH);
}

void form_success::init_contents() {
    // The group comes first, since the buttons, stars and panels made below are added to it.
    init_group();
    init_roof_deco();
    init_chain();
    init_bg();
    init_light();
    // The stars stand on the plate: the plain one, without the dress room's word.
    init_img(TITLE_PLATE_PLAIN);
    init_deco();
    init_btn_close();

    // The form owns the buttons and the buttons own these handlers; a strong pointer in a handler
    // would close the circle and keep the form alive.
    std::weak_ptr<form_success> me = self<form_success>();
    auto tex = [this](const char* in_name) { return atlas_ ? atlas_->get_texture(in_name) : nullptr; };
    btn_retry_ = std::make_shared<btn_retry>(tex("btn_retry"), [me] {
        if (auto form = me.lock()) form->onClickRetry();
    });
    btn_share_ = std::make_shared<btn_share>(atlas_, [me] {
        if (auto form = me.lock()) form->onClickShare();
    });
    const double retry_width = btn_retry_->btn() ? btn_retry_->btn()->width() : 0;
    const double share_width = btn_share_->width();
    const auto next_texture = tex("btn_next");
    // The next button is counted as two texture widths, or 0 without a texture. It is made after
    // the layout is known because its constructor takes the final position.
    const double next_width = next_texture ? next_texture->width() * 2 : 0;
    // Centres the three buttons with two gaps between them. Were the content 600 wide and the
    // buttons 150, 120 and 190, left would be (600 - 460 - 28) / 2 = 56, with share at 220 and
    // next at 354, ending at 544. The share button's place is kept even when it is not shown.
    const double left = (CONTENT_WIDTH - retry_width - share_width - next_width - 2 * BTN_GAP) / 2;
    btn_retry_->set_position(left, BTN_Y);
    btn_share_->set_position(left + retry_width + BTN_GAP, BTN_Y);
    btn_next_ = std::make_shared<btn_next>(next_texture, [me] {
        if (auto form = me.lock()) form->onClickNext();
    }, left + retry_width + share_width + 2 * BTN_GAP, BTN_Y);
    for (const std::shared_ptr<rt::display_object>& btn :
         {std::static_pointer_cast<rt::display_object>(btn_retry_), std::static_pointer_cast<rt::display_object>(btn_share_),
          std::static_pointer_cast<rt::display_object>(btn_next_)})
        group_->add_child(btn);

    star_ = ui::popups::start_info::star::star_group::create(rt::asset_registry::main().get_atlas("outgame"));
    if (star_) {
        // The stars are made once the row joins the display.
        group_->add_child(star_);
        // The bounds are taken in the row's own space, and subtracting row.x makes up for a left
        // edge that is not at 0. With x -20, width 200 and a content 600 wide, the row is set at
        // 220 and its visible edge lies at 200.
        const rt::rect row = star_->bounds_in(star_.get());
        star_->set_position((CONTENT_WIDTH - row.width) / 2 - row.x, -title_height() - STAR_RISE);
    }
    level_ = std::make_shared<success::level>(util::common_texture("etc/level_gauge"),
                                              util::common_texture("etc/level_gauge_bg"), LEVEL_TEXT_COLOR);
    level_->set_position(LEVEL_X, LEVEL_Y);
    group_->add_child(level_);
    stat_ = std::make_shared<success::stat>(tex("stat_bg"));
    stat_->set_position(STAT_X, STAT_Y);
    group_->add_child(stat_);
    init_character(nullptr, tex("heart"), true);
    complete_init();
}

// Works backwards from where the buttons must end: group_y is the group position that leaves them
// just above the ranking strip, and the result is the offset that makes the base's centring arrive
// there. For a height of 1200, a strip of 250, a buttons' bottom of 766 and a group of 800,
// group_y is 172 and the offset 1200 - 800 - 344 = 56; centring 856 in 1200 gives 172 again.
double form_success::group_offset_y() const {
    // The screen height is brought into the form's own units; a scale of 0 is taken as 1 to avoid
    // dividing by it.
    const double height = logic::enums::HEIGHT / (0 != scale_y() ? scale_y() : 1);
    // The taller of retry and next decides. With neither button made, the row's top stands in for
    // its bottom.
    double buttons_bottom = BTN_Y;
    for (const rt::display_object* button : {static_cast<const rt::display_object*>(btn_retry_.get()),
                                             static_cast<const rt::display_object*>(btn_next_.get())})
        if (button) buttons_bottom = std::max(buttons_bottom, BTN_Y + button->height());
    const double group_y = height - ui::ranking::ranking::HEIGHT - BTN_MARGIN_ABOVE_STRIP - buttons_bottom;
    // The popup base centres the group with this offset counted in its height.
    return height - group_height_ - 2 * group_y;
}

bool form_success::set_group_rect() {
    // The height depends on the background, so without one the earlier size is left alone and the
    // caller is told.
    if (!img_bg_) return false;
    group_width_ = CONTENT_WIDTH;
    group_height_ = img_bg_->height() + title_height();
    return true;
}

bool form_success::is_first_star3_clear() const {
    // Going from 2 stars to 3 counts, replaying a stage that already had 3 does not, and without a
    // result the answer is false.
    return game_end_data_ && 3 == game_end_data_->star_count() && 3 != game_end_data_->prev_star_count();
}

// Asked both for the bubble's text and, after the stars, for the bonus heart, so the words and the
// heart follow one rule.
bool form_success::is_enable_heart_add() const {
    const std::int32_t lv = stages_of().current_stage_lv();
    return !logic::heart::heart_manager::getInstance().is_heart_free_state(lv, false) &&
           !stages_of().is_tutorial_stage(lv) && is_first_star3_clear();
}

bool form_success::show(const rt::payload& in_obj) {
    // The result is stored before the base may refuse the show, so it is not lost in that case. An
    // argument without a result keeps the one already held.
    if (auto record = in_obj.as_object<logic::game::game_end_data>()) game_end_data_ = record;
    if (!popup::show(in_obj)) return false;
    add_event();
    // Only the form's own buttons close it.
    remove_click_event();
    // A card worn for the run just played only goes.
    logic::card::card_manager::getInstance().refresh_equip();
    if (character_) {
        character_->reset();
        character_->init_character();
    }
    // Read once per showing and kept until onHide, so the next button goes by the stage that
    // followed at this moment.
    next_stage_index_ = stages_of().next_stage_index();
    show_deco_ui();
    star_->reset_star();
    level_->reset();
    stat_->reset();
    if (character_) character_->reset_ui();
    // The parts start hidden because the sequence brings them in: the panels through the tween in
    // onShow, the buttons through show_buttons.
    btn_retry_->hide();
    btn_next_->hide();
    btn_share_->hide();
    level_->set_visible(false);
    stat_->hide();
    // The form can be shown again, so the flags start over. Were did_complete_ani_ left true,
    // check_complete_ani would return early and the buttons would stay hidden.
    stars_done_ = false;
    gauge_done_ = false;
    did_complete_ani_ = false;
    if (game_end_data_) set_info();
    sound::SoundManager::getInstance().playEffect(sound::sound_enum::SOUND_RESULT_WIN);
    return true;
}

void form_success::set_info() {
    const auto* stage = stages_of().current_stage();
    is_current_stage_boss_stage_ = stage && stages_of().is_boss_stage(stage->index());
    stat_->set_info(game_end_data_.get());
    level_->set_info(game_end_data_.get());
    if (deco_) deco_->set_info(logic::dress_room::full_set::full_set_manager::getInstance().current_full_set_index());

    // An equal score is no new best: 5000 after 5000 gives false. The heart text goes before the
    // best text, and cheering is what remains.
    const bool best = game_end_data_->total_score() > game_end_data_->prev_best_score();
    const std::int32_t text = is_enable_heart_add() ? lang_enum::TXT_BUBBLE_MSG_HEART
                              : best                ? lang_enum::TXT_BUBBLE_MSG_BEST
                                                    : lang_enum::TXT_BUBBLE_MSG_CHEER;
    if (character_) character_->set_bubble_info(logic::lang::text_of(text), true, true, 0);
    // A crown for a new best that stands first in the stage's friend ranking.
    need_crown_ = best && is_first_in_ranking();
    if (character_) character_->set_need_show_crown(need_crown_);
    logic::stage_data::info::fail_info_manager::getInstance().reset();
    // With no stars from before, this is the first clear of the boss stage, so replays do not
    // announce the chapter again. The entry waits in the queue until both animations are done.
    if (is_current_stage_boss_stage_ && 0 == game_end_data_->prev_star_count()) {
        if (auto* world = logic::world::world_manager::getInstance().current_world())
            logic::game::popup_queue::getInstance().push(logic::game::popup_queue::TYPE_CHAPTER_CLEAR,
                                                       rt::payload(world->index()));
    }
    // The lessons that lead on from this form leave no way back into the stage.
    const bool retry_locked =
        is_lesson(::tutorial::logic::tutorial_enum::TYPE_CARD_SHOP) || is_survival_lesson() ||
        (STAGE_LV_CARD_COMPOSE == stages_of().current_stage_lv() &&
         !logic::help::help_manager::getInstance().is_exist(logic::help::help_enum::TYPE_STORY_CARD_COMPOSE));
    // A locked button still appears with the others; onClickRetry reads the same flag and ignores
    // the click.
    btn_retry_->set_enabled(!retry_locked);
}

bool form_success::is_first_in_ranking() const {
    const auto* stage = stages_of().current_stage();
    // Negative values are turned away before the casts below, since -1 would become 4294967295 as
    // an unsigned index or level.
    if (!stage || 0 > stage->index()) return false;
    const auto* record =
        logic::stage_data::info::stage_info_manager::getInstance().get_data(static_cast<std::uint32_t>(stage->index()));
    if (!record || 0 > record->level()) return false;
    return 1 == logic::score::score_manager::getInstance().find_rank(static_cast<std::uint32_t>(record->level()),
                                                                     record->depth(),
                                                                     logic::user::user_data::getInstance().uid());
}

void form_success::onShow() {
    std::weak_ptr<form_success> me = self<form_success>();
    // This raw pointer is compared and never followed. It picks the level panel, the last in the
    // list, out of the objects handed to the callback, so the stars and the gauge do not start
    // with the first panel.
    const rt::display_object* level_panel = level_.get();
    ui::tween::tween_scale_brief::object_list panels{stat_, level_};
    ui::tween::tween_scale_brief::play_tween_queue(&panels, PANEL_POP_DURATION, 0, PANEL_POP_GAP, 0, 1,
                                                   [me, level_panel](const std::shared_ptr<rt::display_object>& in_obj) {
                                                       auto form = me.lock();
                                                       if (form && in_obj.get() == level_panel) form->start_stars_and_gauge();
                                                   });
    auto& popups = ui::popup::gpu::popup_manager::getInstance();
    // Guests get no ranking strip. The strip is a popup of its own, so hide has to take it down
    // separately.
    if (!logic::enums::IS_GUEST) {
        rt::payload ranking;
        ranking.set("center_popup_index", -1);
        ranking.set("stage_index", -1);
        popups.show(popup_enums::POPUP_RANKING, ranking);
    }
    popups.show(popup_enums::POPUP_STAT);
}

void form_success::start_stars_and_gauge() {
    star_->set_star_count(game_end_data_ ? game_end_data_->star_count() : 0, true);
    // When no star animation is running, no completion event will follow, so its step is taken
    // here. Otherwise the form would wait for the stars and never show its buttons.
    if (!star_->is_playing()) {
        stars_done_ = true;
        on_stars_landed();
    }
    // The same holds for a gauge that has nothing to play: it counts as done at once.
    if (!level_->play_ani(game_end_data_.get())) {
        gauge_done_ = true;
        check_complete_ani();
    }
}

// Reached from the star group's completion event or directly when no star plays. The character's
// entrance starts here, but the buttons wait for the gauge alone and not for the character.
void form_success::on_stars_landed() {
    stars_done_ = true;
    if (character_) {
        std::weak_ptr<form_success> me = self<form_success>();
        character_->show_ui([me] {
            auto form = me.lock();
            // The callback runs later, so the form and its character are looked up again before
            // the heart is shown.
            if (form && form->is_enable_heart_add() && form->character_) form->character_->show_bonus_heart();
        });
    }
    check_complete_ani();
}

void form_success::check_complete_ani() {
    // Whichever animation ends last gets past this line. If the stars land first, their call stops
    // at gauge_done_ and the gauge's call goes on.
    if (!stars_done_ || !gauge_done_ || did_complete_ani_) return;
    // Set before the queue is popped, so that a further completion, even one raised from inside
    // that call, does not show the buttons twice.
    did_complete_ani_ = true;
    ui::popup::popup_queue_drain::pop();
    show_buttons();
}

void form_success::show_buttons() {
    ui::tween::tween_scale_brief::object_list buttons{btn_retry_};
    // Sharing is offered for a first three-star clear. Next goes in last, so its pulse starts at
    // the end of the row's entrance.
    if (is_first_star3_clear()) buttons.push_back(btn_share_);
    buttons.push_back(btn_next_);
    std::weak_ptr<form_success> me = self<form_success>();
    const rt::display_object* next = btn_next_.get();
    ui::tween::tween_scale_brief::play_tween_queue(&buttons, PANEL_POP_DURATION, 0, PANEL_POP_GAP, 0, 1,
                                                   [me, next](const std::shared_ptr<rt::display_object>& in_obj) {
                                                       auto form = me.lock();
                                                       if (form && in_obj.get() == next) form->btn_next_->start_pulse();
                                                   });
}

void form_success::add_event() {
    base_room::add_event();
    // These two listeners capture the bare form. Their handles are members that remove_event
    // resets from hide and clear, so they must not be moved to a place that outlives the form.
    star_listener_ = star_->add_listener(ui::popups::start_info::star::star_group::EVENT_ANI_COMPLETE,
                                         [this](rt::event&) { on_stars_landed(); });
    gauge_listener_ = level_->gauge()->add_listener(gauge::EVENT_ANI_COMPLETE, [this](rt::event&) {
        gauge_done_ = true;
        check_complete_ani();
    });
}

void form_success::remove_event() {
    base_room::remove_event();
    star_listener_.reset();
    gauge_listener_.reset();
}

void form_success::go_worldmap() {
    hide();
    logic::game::game_manager::getInstance().dispatch_event(logic::EventIDManager::BACK);
}

void form_success::on_build_failed() {
    popup::on_build_failed();
    // The form has nothing to show and therefore no button to leave by, so the way back to the map
    // is taken here.
    logic::game::game_manager::getInstance().dispatch_event(logic::EventIDManager::BACK);
}

void form_success::onClickClose() {
    if (!act_once()) return;
    click_sound();
    // During the survival lesson closing does not lead to the map; next makes the same turn, so
    // neither button leaves the lesson.
    if (is_survival_lesson()) {
        hide_into_survival();
        return;
    }
    go_worldmap();
}

void form_success::hide_into_survival() {
    // The flag goes up before hide, because onHide reads it and may run before hide returns.
    start_survival_on_hide_ = true;
    hide();
}

bool form_success::check_show_chapter_book() const {
    if (!is_current_stage_boss_stage_) return false;
    auto& worlds = logic::world::info::world_info_manager::getInstance();
    // Looks for the world one level above: at world level 4 it asks for the index of level 5. A
    // negative index means there is no such world, so no chapter is announced; a world already
    // unlocked needs no visit to the map either.
    const std::int32_t next_world = worlds.get_index(static_cast<std::uint32_t>(
        logic::world::world_manager::getInstance().current_world_level() + 1));
    return next_world >= 0 && !worlds.did_unlock(static_cast<std::uint32_t>(next_world));
}

std::int32_t form_success::get_next_stage_world_index() const {
    const auto* world = logic::world::world_manager::getInstance().current_world();
    if (!world || !stages_of().current_stage()) return -1;
    // Within a world the next stage shares its index; after the boss stage it belongs to the world
    // one level up, so level 3 asks for the index of level 4.
    if (!is_current_stage_boss_stage_) return world->index();
    const std::int32_t level = logic::world::world_manager::getInstance().current_world_level();
    // A negative level is stopped first, since adding 1 to -1 would ask for level 0. The -1
    // returned here makes onClickNext report that there is no further stage.
    return level < 0 ? -1 : logic::world::info::world_info_manager::getInstance().get_index(static_cast<std::uint32_t>(level + 1));
}

void form_success::onClickNext() {
    if (!act_once()) return;
    click_sound();
    if (is_survival_lesson()) {
        hide_into_survival();
        return;
    }
    // A locked next world has to be reached through the map, so this test stands before the start
    // popup is asked for.
    if (check_show_chapter_book()) {
        go_worldmap();
        return;
    }
    const std::int32_t world = get_next_stage_world_index();
    // The tests run from left to right, so the start popup is asked for with valid indices alone.
    // If it refuses, the form stays open beneath the message and leaves when that is confirmed.
    if (world < 0 || next_stage_index_ < 0 ||
        !logic::game::game_manager::getInstance().show_start_info_popup(world, next_stage_index_, false)) {
        show_no_more_stage_popup();
        return;
    }
    hide();
}

void form_success::show_no_more_stage_popup() {
    std::weak_ptr<form_success> me = self<form_success>();
    ui::popup::gpu::popup_manager::getInstance().show_common_popup(
        logic::lang::text_of(lang_enum::TXT_NO_MORE_STAGE),
        {std::make_shared<ui::popups::common::common_popup_btn_data>(ui::popups::common::common_popup::BTN_CONFIRM, [me] {
            if (auto form = me.lock()) form->go_worldmap();
        })});
}

void form_success::onClickRetry() {
    // The lock is tested first, so a click on a locked retry does not reach act_once, which close
    // and next also depend on.
    if (!btn_retry_->enabled() || !act_once()) return;
    click_sound();
    const auto* world = logic::world::world_manager::getInstance().current_world();
    const auto* stage = stages_of().current_stage();
    logic::game::game_manager::getInstance().show_start_info_popup(world ? world->index() : -1,
                                                                   stage ? stage->index() : -1, false);
    hide();
}

void form_success::onClickShare() {
    // A result is shared once per showing.
    btn_share_->hide();
    click_sound();
    // An earlier scene and its timer go first, so there is one share scene at a time.
    drop_share_scene();
    share_scene_ = std::make_shared<share_scene>(game_end_data_);
    std::weak_ptr<form_success> me = self<form_success>();
    // Attached before init, so a completion reported during init is not missed.
    share_listener_ = share_scene_->add_listener(share_scene::EVENT_SHARE_COMPLETE, [me](rt::event&) {
        auto form = me.lock();
        if (!form || !form->share_scene_) return;
        // The scene is hidden here and dropped a little later, because this handler runs inside
        // the scene's own event and dropping it now would take away the sender and this listener
        // in the middle of the call.
        form->share_scene_->set_visible(false);
        form->share_drop_timer_ = rt::loop::current().call_after_ms(SHARE_DROP_DELAY_MS, [me] {
            if (auto later = me.lock()) later->drop_share_scene();
        });
    });
    add_child(share_scene_);
    share_scene_->init();
}

void form_success::drop_share_scene() {
    // The timer is cancelled even when there is no scene; one left over from an earlier share
    // would otherwise drop a newer scene.
    share_drop_timer_.cancel();
    share_listener_.reset();
    if (!share_scene_) return;
    share_scene_->clear();
    share_scene_->remove_from_parent();
    share_scene_.reset();
}

bool form_success::hide(bool in_use_tween) {
    // When the base refuses to hide, the listeners and the ranking strip stay as they are.
    if (!popup::hide(in_use_tween)) return false;
    // The listeners go when the hide begins, so stars or a gauge still running during the closing
    // tween cannot bring up the buttons.
    remove_event();
    ui::popup::gpu::popup_manager::getInstance().hide(popup_enums::POPUP_RANKING);
    return true;
}

void form_success::onHide() {
    popup::onHide();
    // Back to the value that onClickNext takes as no next stage, until the next show reads it
    // anew.
    next_stage_index_ = -1;
    // Entries not shown yet are dropped with the form.
    logic::game::popup_queue::getInstance().reset();
    if (character_) character_->clear_character();
    if (btn_retry_) btn_retry_->hide();
    if (btn_next_) btn_next_->hide();
    if (btn_share_) btn_share_->hide();
    hide_deco_ui();
    // The survival stage starts without its start information; its bridge
    // walk takes the lesson on. The next turn: the new run clears this form,
    // whose hide is still running.
    if (std::exchange(start_survival_on_hide_, false))
        rt::loop::current().post([] {
            // The lesson is asked for again because it may have ended since the hide began. The
            // callback captures nothing of the form, so it does not matter whether the form still
            // exists.
            if (is_survival_lesson()) logic::survival::survival_manager::getInstance().enter();
        });
}

bool form_success::clear() {
    // The listeners hang on the star group and the gauge, so they are released before those parts
    // are taken down.
    remove_event();
    for (auto* btn : {static_cast<result_button*>(btn_retry_.get()), static_cast<result_button*>(btn_share_.get())})
        if (btn) btn->clear();
    if (btn_next_) btn_next_->clear();
    btn_retry_ = util::clear_sprite(btn_retry_);
    btn_share_ = util::clear_sprite(btn_share_);
    btn_next_ = util::clear_sprite(btn_next_);
    if (level_) level_->clear();
    level_ = util::clear_sprite(level_);
    if (star_) star_->clear();
    star_ = util::clear_sprite(star_);
    if (stat_) stat_->clear();
    stat_ = util::clear_sprite(stat_);
    // Also cancels the pending drop timer, so it cannot fire after the form has been cleared.
    drop_share_scene();
    game_end_data_.reset();
    // The base comes last, after the form's own parts have been taken down.
    return base_room::clear();
}

}  // namespace stages::game::result::success
