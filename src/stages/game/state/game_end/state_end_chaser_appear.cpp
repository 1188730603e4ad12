/*
 * Stages the catch before the run is closed: enter turns the heroine to the front with a startled
 * face, sends the chaser at her and hides the UI, and execute plays the death sound once and then
 * changes to state_end. Both the clock and the sound flag are reset on entry, or a second visit
 * would be silent and end at once.
 */
#include "stages/game/state/game_end/state_end_chaser_appear.h"

#include <memory>

#include "common_lib/owner/owners.h"
#include "obj/character/chaser/chaser.h"
#include "obj/character/hero/hero.h"
#include "sound/SoundManager.h"
#include "stages/game/game_ui/bubble_help/bubble_help_enum.h"
#include "stages/game/stage_field.h"
#include "stages/game/state/game_end/state_end.h"
#include "ui/figure/figure_enum.h"

namespace stages::game::state::game_end {

state_end_chaser_appear& state_end_chaser_appear::getInstance() {
    return common_lib::owner::run().get<state_end_chaser_appear>(
        [] { return std::unique_ptr<state_end_chaser_appear>(new state_end_chaser_appear(guard{})); });
}

void state_end_chaser_appear::enter(stages::game::stage_field& in_owner) {
    elapsed_ = 0;
    is_played_death_sound_ = false;
    auto* hero = in_owner.hero();
    if (hero) {
        hero->set_view_front(ui::figure::figure_enum::EMOTION_SURPRISE);
        hero->show_bubble_help(game_ui::bubble_help::bubble_help_enum::TYPE_OOPS, true);
        hero->hide_move_count();
        // The target is her position at this moment. The lunge takes 1 of the state's 1.5 seconds,
        // which leaves half a second before state_end makes the chaser disappear.
        if (auto* chaser = in_owner.chaser()) chaser->go_forward(hero->x(), hero->y(), LUNGE_SECONDS);
    }
    in_owner.set_visible_ui(false);
    sound::SoundManager::getInstance().playEffect(sound::sound_enum::SOUND_CHASER_GO);
}

void state_end_chaser_appear::execute(stages::game::stage_field& in_owner, double in_elapsed) {
    elapsed_ += in_elapsed;
    // This check comes before the one for DURATION, so even a single 2-second frame plays the
    // sound before the state changes.
    if (!is_played_death_sound_ && elapsed_ > DEATH_SOUND_DELAY) {
        is_played_death_sound_ = true;
        sound::SoundManager::getInstance().playEffect(sound::sound_enum::SOUND_KOLU_DEATH);
    }
    if (elapsed_ < DURATION) return;
    if (auto* machine = in_owner.state_machine()) machine->change_state(&state_end::getInstance());
}

// Nothing to undo.
void state_end_chaser_appear::exit(stages::game::stage_field&) {}

}  // namespace stages::game::state::game_end
