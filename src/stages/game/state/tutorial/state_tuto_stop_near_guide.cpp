#include "stages/game/state/tutorial/state_tuto_stop_near_guide.h"

#include "sound/SoundManager.h"
#include "sound/sound_enum.h"
#include "stages/game/game_ui/bubble_help/bubble_help_enum.h"
#include "stages/game/stage_field.h"
#include "tutorial/logic/tutorial_manager.h"
#include "ui/figure/figure_enum.h"

namespace stages::game::state::tutorial {

namespace {
using stages::game::game_ui::bubble_help::bubble_help_enum;
}  // namespace

// Her line fits the step: a step that teaches a match asks for three in a
// row; the others (a tile pushed aside, into a gap, two tiles swapped) ask
// only for the way to be opened.
void state_tuto_stop_near_guide::enter(stages::game::stage_field& in_owner) {
    if (auto* hero = in_owner.hero()) {
        const bool match = ::tutorial::logic::tutorial_manager::getInstance().is_teaching_match();
        hero->show_bubble_help(match ? bubble_help_enum::TYPE_MATCH : bubble_help_enum::TYPE_AUTO_MOVE, false);
        hero->set_view_front(ui::figure::figure_enum::EMOTION_HELP);
    }
    sound::SoundManager::getInstance().playEffect(sound::sound_enum::SOUND_KOLU_SHOCK);
}

void state_tuto_stop_near_guide::exit(stages::game::stage_field& in_owner) {
    if (auto* hero = in_owner.hero()) {
        hero->show_bubble_help(bubble_help_enum::TYPE_THANKS, true);
        hero->set_view_back();
    }
}

}  // namespace stages::game::state::tutorial
