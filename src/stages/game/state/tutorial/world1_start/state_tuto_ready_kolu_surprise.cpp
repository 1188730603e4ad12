/*
 * Does all its work once, on entering. The shock sound plays whether or not there is a heroine to
 * mark and turn.
 */
#include "stages/game/state/tutorial/world1_start/state_tuto_ready_kolu_surprise.h"

#include "sound/SoundManager.h"
#include "sound/sound_enum.h"
#include "stages/game/bg/bg_list.h"
#include "stages/game/intro/intro_list.h"
#include "stages/game/stage_field.h"
#include "stages/game/state/tutorial/hand_off.h"
#include "ui/figure/figure_enum.h"

namespace stages::game::state::tutorial::world1_start {

void state_tuto_ready_kolu_surprise::enter(stages::game::stage_field& in_owner) {
    if (auto* hero = in_owner.hero()) {
        question_mark(in_owner, hero->x(), hero->y());
        hero->set_view_front(ui::figure::figure_enum::EMOTION_SURPRISE);
    }
    sound::SoundManager::getInstance().playEffect(sound::sound_enum::SOUND_KOLU_SHOCK);
    // The reset needs the height that the intro list adds up, so without that list the backdrop is
    // left where it is.
    if (auto* backdrop = in_owner.bg(); backdrop && in_owner.intro_list()) backdrop->reset(in_owner.intro_list()->total_y());
}

}  // namespace stages::game::state::tutorial::world1_start
