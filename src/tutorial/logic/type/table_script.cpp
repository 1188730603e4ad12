/*
 * Turns a step number into its row and plays the row's columns in a fixed order, so the line and
 * the mask are in place before anything raised can move the lesson. What a row raises goes through
 * the tutorial manager, which may change the step or destroy this script, so set_step checks for
 * both before the row's own delay or end may run. The two queries read the same rows and change
 * nothing on screen.
 */
#include "tutorial/logic/type/table_script.h"

#include <algorithm>

#include "logic/help/help_manager.h"
#include "logic/lang/lang_format.h"
#include "logic/lang/lang_manager.h"
#include "logic/world/info/world_info_manager.h"
#include "tutorial/logic/tutorial_manager.h"
#include "tutorial/ui/gpu_mask.h"
#include "tutorial/ui/tools/arrow.h"
#include "tutorial/ui/tools/msg.h"
#include "tutorial/ui/tools/narration.h"
#include "tutorial/ui/tutorial.h"

namespace tutorial::logic::type {

namespace {

// The text id is read through its pointer here, as the step is shown, so it already has its loaded
// number. With a level of 3, "{0}" becomes the name of world 3.
std::string text_of(const shows& in_shows) {
    std::string text = in_shows.text ? ::logic::lang::text_of(*in_shows.text) : std::string();
    if (0 == in_shows.world_name_level) return text;
    return ::logic::lang::lang_format::fill(
        text, {::logic::world::info::world_info_manager::getInstance().get_world_name(
                  static_cast<std::uint32_t>(in_shows.world_name_level))});
}

}  // namespace

// Searches by the number kept in the row, not by position, so a table may leave steps out: with
// rows 0, 1 and 3, step 2 gives null. The pointer leads into a span that owns nothing and is good
// only while the script's table lives.
const step_row* table_script::row(std::uint32_t in_step) const {
    const auto found =
        std::find_if(rows_.begin(), rows_.end(), [in_step](const step_row& in_row) { return in_row.step == in_step; });
    return rows_.end() == found ? nullptr : &*found;
}

// False as well for a step without a row, even one that set_step_by_code handles.
bool table_script::waits_for_screen(std::uint32_t in_step) const {
    const step_row* shown = row(in_step);
    return shown && advance_kind::screen == shown->by.kind;
}

bool table_script::teaches_match(std::uint32_t in_step) const {
    const step_row* shown = row(in_step);
    return shown && shown->raise.match;
}

bool table_script::set_step(std::uint32_t in_step, const rt::payload& in_data) {
    if (!tutorial_) return false;
    const step_row* shown = row(in_step);
    if (!shown) return set_step_by_code(in_step, in_data);
    // A copy: what the step raises may end the lesson and clear this script.
    const step_row step = *shown;
    // Taken before on_row and the raises, since the script may be gone after them. The watch is a
    // local, so it can still be read then, and it must be tested before tutorial_, which is a
    // member.
    const rt::liveness_watch alive = life_.watch();
    ui::tutorial& overlay = *tutorial_;
    apply_shows(step.show);
    apply_mask(step.mask);
    if (advance_kind::next_button == step.by.kind) overlay.show_btn_next();
    on_row(step, in_data);
    // Still true: the step was known and shown, while false stands for an unknown step.
    if (!alive || !tutorial_) return true;
    apply_raises(step.raise, in_data);
    // A state raised may already have moved the lesson on (or ended it):
    // only a step that is still current takes its own way on.
    if (!alive || !tutorial_ || !overlay.tuto_mgr() || overlay.tuto_mgr()->current_step() != in_step) return true;
    apply_advance(step.by);
    return true;
}

void table_script::apply_shows(const shows& in_shows) {
    ui::tutorial& overlay = *tutorial_;
    if (in_shows.hide_msg && overlay.msg()) overlay.msg()->hide();
    if (0 <= in_shows.portrait) overlay.set_msg_character(static_cast<std::uint32_t>(in_shows.portrait));
    const std::string text = speaker::none == in_shows.who ? std::string() : text_of(in_shows);
    switch (in_shows.who) {
        case speaker::none: break;
        case speaker::msg:
            if (overlay.msg()) overlay.msg()->set_info(text);
            break;
        case speaker::narration:
            if (overlay.narration()) overlay.narration()->show(text, in_shows.y);
            break;
        case speaker::kolu: say_kolu_game_down(text); break;
        case speaker::cook_start: say_cook_game_start(text); break;
        case speaker::lock_killer_start: say_lock_killer_game_start(text); break;
        case speaker::cook_end: say_cook_game_end(text); break;
        case speaker::lock_killer_end: say_lock_killer_game_end(text); break;
        case speaker::bubble_down: say_down(text, in_shows.x, in_shows.y, in_shows.pointer_x); break;
        case speaker::bubble_up: say_up(text, in_shows.x, in_shows.y, in_shows.pointer_x); break;
    }
    if (in_shows.circle && overlay.img_circle()) overlay.img_circle()->set_visible(true);
    if (in_shows.arrow && overlay.arrow()) overlay.arrow()->show(in_shows.arrow_x, in_shows.arrow_y);
}

void table_script::apply_mask(const mask& in_mask) {
    ui::gpu_mask& shade = tutorial_->mask();
    switch (in_mask.kind) {
        case mask_kind::none: break;
        case mask_kind::tap: set_enable_touch_event(in_mask.to_alpha, in_mask.from_alpha, in_mask.duration); break;
        case mask_kind::block:
            // An empty rectangle leaves no opening, as for tap, but no touch event is added, so a
            // touch does not go on.
            shade.set_info(0, 0, 0, 0, in_mask.to_alpha, in_mask.from_alpha, in_mask.duration);
            break;
        case mask_kind::hole:
            shade.set_info(in_mask.x, in_mask.y, in_mask.width, in_mask.height, in_mask.to_alpha, in_mask.from_alpha,
                           in_mask.duration);
            break;
    }
}

void table_script::apply_raises(const raises& in_raises, const rt::payload& in_data) {
    // When the guide is refused, the help flag and the state are skipped too.
    if (in_raises.guide && !tutorial_->set_tile_guide(tile_swap_guide_data::from(in_data))) {
        // A guide step given no guide would wait for a move the board
        // could never make: the lesson ends and the run goes on.
        if (tutorial_->tuto_mgr()) tutorial_->tuto_mgr()->end();
        return;
    }
    if (0 != in_raises.help)
        ::logic::help::help_manager::getInstance().push_data(::logic::help::help_type{in_raises.help}, true, true);
    // Comes last because the dispatch may destroy this script: no member may be read after it.
    // State 0 counts as a state; only a negative number means none.
    if (0 <= in_raises.state && tutorial_->tuto_mgr())
        tutorial_->tuto_mgr()->dispatch_state_change_event(static_cast<std::uint32_t>(in_raises.state));
}

// Acts for delay and ends only. A touch relies on the tap mask set earlier, and the other kinds
// are moved on from outside.
void table_script::apply_advance(const advance& in_advance) {
    tutorial_manager* mgr = tutorial_->tuto_mgr();
    if (!mgr) return;
    if (advance_kind::delay == in_advance.kind) mgr->next_step(in_advance.delay_ms);
    else if (advance_kind::ends == in_advance.kind) mgr->end();
}

}  // namespace tutorial::logic::type
