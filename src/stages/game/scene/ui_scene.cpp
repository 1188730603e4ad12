/*
 * Builds the HUD's widgets when the layer reaches the stage and from then on mostly forwards calls
 * to them. The constructor books one listener that runs build(); until it fires the widget
 * pointers are empty, so set_visible_ui(), reset() and update() check for that and do nothing.
 * Several widgets keep their ties to the owning game screen, so the owner has to outlive them.
 * clear() takes everything down again and is also run by the destructor.
 */
#include "stages/game/scene/ui_scene.h"

#include "logic/enums.h"
#include "stages/game/fever/fever_gauge.h"
#include "stages/game/fever/fever_text.h"
#include "stages/game/game_ui/break_tile/btn_break_tile.h"
#include "stages/game/game_ui/combo/combo.h"
#include "stages/game/game_ui/combo_big/combo_big.h"
#include "stages/game/game_ui/count_down/help_count.h"
#include "stages/game/game_ui/count_down/timestop_count.h"
#include "stages/game/game_ui/danger/danger_list.h"
#include "stages/game/game_ui/hud/btm/hud_btm.h"
#include "stages/game/game_ui/hud/chase_gauge/chase_gauge.h"
#include "stages/game/game_ui/hud/survival/hud_survival.h"
#include "stages/game/game_ui/hud/top/hud_top.h"
#include "stages/game/game_ui/hud/top/remain_get_item/remain_group.h"
#include "stages/game/game_ui/hud/top/score_ui.h"
#include "stages/game/game_ui/item/item_group.h"
#include "stages/game/game_ui/item_appear/item_appear_group.h"
#include "stages/game/game_ui/move_count/move_count.h"
#include "stages/game/game_ui/move_count/move_count_splash.h"
#include "stages/game/game_ui/remain_ui.h"
#include "stages/game/game_ui/start_mission/mission.h"
#include "stages/game/game_ui/word/animated_banner.h"
#include "stages/game/game_ui/word/distance.h"
#include "stages/game/game_ui/word/picture_banner.h"
#include "stages/game/game_ui/word/survival_lv.h"
#include "stages/game/istage_field.h"
#include "stages/game/scene/clear_child.h"

namespace stages::game::scene {

// Keeps only the owner's address and makes no widget yet, so the getters return null until the
// layer is on the stage.
ui_scene::ui_scene(istage_field& in_owner) : stage_field_(&in_owner) {
    // The HUD's pictures come from one atlas with labels laid over some of
    // them: pieces of one texture draw together where nothing between them
    // overlaps, which shows the same picture in fewer draw calls.
    set_free_order(true);
    // The handler captures this, so its subscription is held in added_, where build() and clear()
    // can end it.
    added_ = add_listener(rt::display_events::ADDED_TO_STAGE, [this](rt::event&) { build(); });
}

// Covers a layer that was never cleared by hand. After an explicit clear() it runs a second time,
// so each step there has to cope with members that are already empty.
ui_scene::~ui_scene() { clear(); }

// Built in drawing order, bottom first: each widget lies above the ones
// before it.
void ui_scene::build() {
    // Makes the build happen once. If the listener stayed, taking the layer off the stage and
    // putting it back would add a second set of widgets over the first.
    added_.reset();
    // No null test is needed here: stage_field_ becomes null only in clear(), which ends the
    // listener before that.
    istage_field& owner = *stage_field_;
    // The bottom bar and the item bar draw upward from their origin, which
    // stands on the screen's bottom edge.
    const double bottom = logic::enums::HEIGHT;

    hud_btm_ = std::make_shared<game_ui::hud::btm::hud_btm>(owner);
    hud_btm_->set_y(bottom);
    add_child(hud_btm_);
    hud_top_ = std::make_shared<game_ui::hud::top::hud_top>(owner);
    add_child(hud_top_);
    hud_survival_ = std::make_shared<game_ui::hud::survival::hud_survival>();
    add_child(hud_survival_);
    item_group_ = std::make_shared<game_ui::item::item_group>(owner);
    item_group_->set_y(bottom);
    add_child(item_group_);
    fever_gauge_ = std::make_shared<fever::fever_gauge>();
    // The gauge's constructor takes no owner, so it is handed over here, before the gauge joins
    // the tree.
    fever_gauge_->set_owner(&owner);
    fever_gauge_->set_position(game_ui::hud::survival::hud_survival::FEVER_X,
                               game_ui::hud::survival::hud_survival::FEVER_Y);
    // The gauge becomes a child of the survival bar, not of this layer. Its position therefore
    // counts from that bar, and it draws and hides together with it.
    hud_survival_->add_child(fever_gauge_);
    score_ = std::make_shared<game_ui::hud::top::score_ui>(owner);
    // The score box starts out directly in this layer, but it can end up inside one of the top
    // bars; clear() relies on no fixed parent for it.
    add_child(score_);
    btn_break_tile_ = std::make_shared<game_ui::break_tile::btn_break_tile>(owner);
    add_child(btn_break_tile_);
    item_appear_group_ = std::make_shared<game_ui::item_appear::item_appear_group>(owner);
    add_child(item_appear_group_);
    out_of_move_ = std::make_shared<game_ui::word::out_of_move>();
    add_child(out_of_move_);
    chase_fail_ = std::make_shared<game_ui::word::chase_fail>();
    add_child(chase_fail_);
    combo_ = std::make_shared<game_ui::combo::combo>(owner);
    combo_->set_position(COMBO_X, COMBO_Y);
    add_child(combo_);
    // A width of 400, for example, would give x = (768 - 400) / 2 = 184, leaving 184 free on
    // either side.
    combo_big_ = std::make_shared<game_ui::combo_big::combo_big>();
    // Centred on the middle of the design width by its fixed size.
    combo_big_->set_position((DESIGN_WIDTH - combo_big_->width()) / 2, COMBO_BIG_Y);
    add_child(combo_big_);
    move_count_splash_ = std::make_shared<game_ui::move_count::move_count_splash>();
    // The add has to stay ahead of the centring. Were the width still 0 when read, x would be 768
    // / 2 = 384 and the splash would begin at the middle instead of lying across it.
    add_child(move_count_splash_);
    // Centred once built, so its own pictures count in its size.
    move_count_splash_->set_position((DESIGN_WIDTH - move_count_splash_->width()) / 2,
                                     (logic::enums::HEIGHT - move_count_splash_->height()) / 2);
    move_count_big_ = std::make_shared<game_ui::move_count::move_count>();
    move_count_big_->set_position(MOVE_COUNT_BIG_X, MOVE_COUNT_BIG_Y);
    add_child(move_count_big_);
    clear_ = std::make_shared<game_ui::word::clear_ui>();
    add_child(clear_);
    max_combo_ = std::make_shared<game_ui::word::max_combo>();
    add_child(max_combo_);
    help_ = std::make_shared<game_ui::count_down::help_count>();
    add_child(help_);
    danger_ = std::make_shared<game_ui::danger::danger_list>(owner);
    add_child(danger_);
    mission_ = std::make_shared<game_ui::start_mission::mission>();
    add_child(mission_);
    survival_lv_ = std::make_shared<game_ui::word::survival_lv>();
    add_child(survival_lv_);
    mission_clear_ = std::make_shared<game_ui::word::mission_clear>();
    add_child(mission_clear_);
    start_ = std::make_shared<game_ui::word::start>();
    add_child(start_);
    time_stop_ = std::make_shared<game_ui::count_down::timestop_count>();
    time_stop_->set_position(TIME_STOP_X, TIME_STOP_Y);
    add_child(time_stop_);
    distance_ = std::make_shared<game_ui::word::distance>(owner);
    add_child(distance_);
    remain_ui_ = std::make_shared<game_ui::remain_ui>(owner);
    add_child(remain_ui_);
    fever_text_ = std::make_shared<fever::fever_text>();
    add_child(fever_text_);
    fail_ = std::make_shared<game_ui::word::fail>();
    add_child(fail_);
    chase_gauge_ = std::make_shared<game_ui::hud::chase_gauge::chase_gauge>(&owner);
    chase_gauge_->set_position(CHASE_GAUGE_X, CHASE_GAUGE_Y);
    add_child(chase_gauge_);
}

void ui_scene::set_visible_ui(bool in_visible) {
    // One pointer answers for all of them, since build() makes the whole set in a single pass. The
    // widgets not named below, such as the start, mission, fail and countdown ones, keep their
    // state when the HUD is hidden.
    if (!hud_btm_) return;
    hud_btm_->set_visible(in_visible);
    fever_gauge_->set_visible(in_visible);
    hud_top_->set_visible(in_visible);
    hud_survival_->set_visible(in_visible);
    distance_->set_visible(in_visible);
    remain_ui_->set_visible(in_visible);
    item_group_->set_visible(in_visible);
    item_appear_group_->set_visible(in_visible);
    combo_->set_visible(in_visible);
    combo_big_->set_visible(in_visible);
    move_count_splash_->set_visible(in_visible);
    move_count_big_->set_visible(in_visible);
    score_->set_visible(in_visible);
    max_combo_->set_visible(in_visible);
    survival_lv_->set_visible(in_visible);
    chase_gauge_->set_visible(in_visible);
    btn_break_tile_->set_visible(in_visible);
}

// The item bar (refreshed by the run start itself), the start-item
// presentation, the splash, the clear banner and the fever word are left
// as they are.
bool ui_scene::reset() {
    // The caller can tell from false that no widget was reset. Below, banners and countdowns that
    // belong to a moment of the last run are mostly just hidden, while widgets that carry values
    // through a run are reset.
    if (!hud_btm_) return false;
    hud_btm_->reset();
    fever_gauge_->reset();
    combo_->reset();
    combo_big_->reset();
    distance_->reset();
    remain_ui_->reset();
    mission_clear_->hide();
    start_->reset();
    mission_->hide();
    survival_lv_->hide();
    time_stop_->hide();
    danger_->hide();
    help_->hide();
    hud_top_->reset();
    hud_survival_->reset();
    fail_->hide();
    score_->reset();
    max_combo_->hide();
    move_count_big_->reset();
    out_of_move_->reset();
    chase_fail_->reset();
    chase_gauge_->reset();
    btn_break_tile_->reset();
    return true;
}

bool ui_scene::update(double in_seconds) {
    // Tests exactly the two widgets that are stepped here; the others get no tick from this layer.
    if (!danger_ || !combo_) return false;
    danger_->update(in_seconds);
    combo_->update(in_seconds);
    return true;
}

// Asks the top bar on each call instead of keeping a pointer of its own, so nothing stale is
// handed out once the bar has been dropped.
game_ui::hud::top::remain_get_item::remain_group* ui_scene::remain_get_item_group() const {
    return hud_top_ ? hud_top_->remain_get_item_group() : nullptr;
}

bool ui_scene::clear() {
    // Comes first so that a layer cleared before it ever reached the stage cannot build later,
    // when the owner pointer is already null.
    added_.reset();
    clear_child(hud_btm_);
    clear_child(item_group_);
    clear_child(item_appear_group_);
    clear_child(time_stop_);
    clear_child(fever_gauge_);
    clear_child(fever_text_);
    clear_child(danger_);
    clear_child(distance_);
    clear_child(remain_ui_);
    clear_child(mission_clear_);
    clear_child(start_);
    clear_child(mission_);
    clear_child(survival_lv_);
    clear_child(out_of_move_);
    clear_child(chase_fail_);
    clear_child(combo_);
    clear_child(combo_big_);
    clear_child(clear_);
    clear_child(max_combo_);
    clear_child(help_);
    clear_child(fail_);
    clear_child(move_count_splash_);
    clear_child(move_count_big_);
    clear_child(score_);
    clear_child(chase_gauge_);
    clear_child(btn_break_tile_);
    // Last: the score box and the fever gauge may have lived in them.
    clear_child(hud_top_);
    clear_child(hud_survival_);
    // Nothing in this layer reads the owner after this point, and stage_field() returns null from
    // here on.
    stage_field_ = nullptr;
    return true;
}

}  // namespace stages::game::scene
