/*
 * Owns the background layers, builds them once the scene reaches the display tree and passes the
 * board's travel on to them. move() drives the background and the finish line; the end scenery
 * moves only through update_game_end(), which the caller has to call itself. Before the build and
 * after clear() the children are null, so the methods that use them check first.
 */
#include "stages/game/scene/bg_scene.h"

#include "obj/boss/boss_list.h"
#include "stages/game/bg/bg_fever.h"
#include "stages/game/bg/bg_list.h"
#include "stages/game/bg/help_bg.h"
#include "stages/game/game_data.h"
#include "stages/game/game_end/game_end.h"
#include "stages/game/game_end/obj/finish_line.h"
#include "stages/game/istage_field.h"
#include "stages/game/scene/clear_child.h"

namespace stages::game::scene {

bg_scene::bg_scene(istage_field& in_owner) : stage_field_(&in_owner) {
    added_ = add_listener(rt::display_events::ADDED_TO_STAGE, [this](rt::event&) { build(); });
}

bg_scene::~bg_scene() { clear(); }

// Built in drawing order, bottom first.
void bg_scene::build() {
    // Dropping the subscription keeps a second arrival on the tree from building another set of
    // children.
    added_.reset();
    bg_ = std::make_shared<bg::bg_list>(stage_field_);
    add_child(bg_);
    bg_fever_ = std::make_shared<bg::bg_fever>();
    add_child(bg_fever_);
    help_bg_ = std::make_shared<bg::help_bg>();
    add_child(help_bg_);
    game_end_ = std::make_shared<game_end::game_end>();
    add_child(game_end_);
    finish_line_ = std::make_shared<game_end::obj::finish_line>();
    add_child(finish_line_);
}

bool bg_scene::reset() {
    if (bg_) bg_->reset(0);
    if (bg_fever_) bg_fever_->hide();
    if (help_bg_) help_bg_->hide();
    if (game_end_) game_end_->hide();
    if (finish_line_) finish_line_->reset();
    return true;
}

double bg_scene::bg_move_offset() const {
    const bool survival = stage_field_ && stage_field_->game_data().is_survival_mode();
    return survival ? BG_MOVE_OFFSET_SURVIVAL_MODE : BG_MOVE_OFFSET_STAGE_MODE;
}

bool bg_scene::move(double in_board_travel) {
    // A travel of 10 scrolls the background by 20 in a stage run and 30 in a survival run, but the
    // finish line by 10. Neither result is passed on, so a background held still by a boss does
    // not stop the line.
    update_bg(in_board_travel * bg_move_offset());
    update_finish_line(in_board_travel);
    return true;
}

bool bg_scene::update_bg(double in_distance) {
    if (!bg_) return false;
    const obj::boss::boss_list* bosses = stage_field_ ? stage_field_->boss_list() : nullptr;
    if (bosses && bosses->is_show()) return false;
    return bg_->move(in_distance);
}

bool bg_scene::update_finish_line(double in_distance) {
    return finish_line_ && finish_line_->move(in_distance);
}

bool bg_scene::update_game_end(double in_distance) { return game_end_ && game_end_->update(in_distance); }

bool bg_scene::clear() {
    // Goes first so that no build can start once stage_field_ is gone. The destructor may repeat
    // the whole clear, as empty children are skipped.
    added_.reset();
    clear_child(bg_);
    clear_child(bg_fever_);
    clear_child(help_bg_);
    clear_child(game_end_);
    clear_child(finish_line_);
    stage_field_ = nullptr;
    return true;
}

}  // namespace stages::game::scene
