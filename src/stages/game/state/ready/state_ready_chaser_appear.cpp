/*
 * Plays the heroine's fright on a timer: the chaser appears at her position, she notices it at 1.5
 * seconds, and state_ready_run takes over at 2.2, which leaves 0.7 seconds for the startled look.
 * enter resets the time and the flag together, since execute relies on both to find its place.
 */
#include "stages/game/state/ready/state_ready_chaser_appear.h"

#include <memory>

#include "common_lib/owner/owners.h"
#include "obj/character/chaser/chaser.h"
#include "obj/pet/pet_list.h"
#include "sound/SoundManager.h"
#include "stages/game/effect/pop_effect.h"
#include "stages/game/stage_field.h"
#include "stages/game/state/ready/state_ready_run.h"
#include "ui/figure/figure_enum.h"

namespace stages::game::state::ready {

namespace {

constexpr const char* QUESTION_MARK = "game/ui/monster_warning/question";
// Added to her position: the mark appears 60 to the right of it and 65 above.
constexpr double QUESTION_OFFSET_X = 60;
constexpr double QUESTION_OFFSET_Y = -65;

}  // namespace

state_ready_chaser_appear& state_ready_chaser_appear::getInstance() {
    return common_lib::owner::run().get<state_ready_chaser_appear>(
        [] { return std::unique_ptr<state_ready_chaser_appear>(new state_ready_chaser_appear(guard{})); });
}

void state_ready_chaser_appear::enter(stages::game::stage_field& in_owner) {
    total_time_ = 0;
    is_noticed_ = false;
    auto* hero = in_owner.hero();
    // Without a heroine the chaser is not brought in either, but the timer runs on and the opening
    // still ends.
    if (!hero) return;
    hero->set_view_front(ui::figure::figure_enum::EMOTION_NORMAL);
    if (auto* chaser = in_owner.chaser()) chaser->appear(hero->x(), hero->y(), true);
}

void state_ready_chaser_appear::execute(stages::game::stage_field& in_owner, double in_elapsed) {
    total_time_ += in_elapsed;
    auto* hero = in_owner.hero();
    // The time stays past the mark on later frames, so the flag keeps the pop, the face and the
    // sound to one showing.
    if (!is_noticed_ && total_time_ >= NOTICE_DURATION) {
        is_noticed_ = true;
        if (hero) {
            if (auto* pop = in_owner.pop_effect())
                pop->make(QUESTION_MARK, hero->x() + QUESTION_OFFSET_X, hero->y() + QUESTION_OFFSET_Y, 0);
            hero->set_view_front(ui::figure::figure_enum::EMOTION_SURPRISE);
        }
        sound::SoundManager::getInstance().playEffect(sound::sound_enum::SOUND_KOLU_SHOCK);
    }
    if (auto* pets = in_owner.pet_list()) pets->update_pos_along_hero();
    // Tested after the notice, so a long frame from 1.4 to 2.4 seconds still startles her before
    // the change.
    if (total_time_ >= START_DURATION) {
        if (auto* machine = in_owner.state_machine()) machine->change_state(&state_ready_run::getInstance());
    }
}

// The chaser stays where it came in; the run-up moves on from there.
void state_ready_chaser_appear::exit(stages::game::stage_field&) {}

}  // namespace stages::game::state::ready
