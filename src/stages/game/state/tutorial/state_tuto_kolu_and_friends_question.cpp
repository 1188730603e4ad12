/*
 * Pops a question mark for the heroine and for each companion present on entering, then pauses on
 * the first execute.
 */
#include "stages/game/state/tutorial/state_tuto_kolu_and_friends_question.h"

#include "stages/game/stage_field.h"
#include "stages/game/state/tutorial/hand_off.h"
#include "ui/figure/friend/companion.h"
#include "ui/figure/friend/friend_list.h"

namespace stages::game::state::tutorial {

void state_tuto_kolu_and_friends_question::enter(stages::game::stage_field& in_owner) {
    if (auto* hero = in_owner.hero()) question_mark(in_owner, hero->x(), hero->y());
    auto* friends = in_owner.friend_list();
    if (!friends) return;
    // The heroine's mark has no delay; index 0 follows after 0.1 s and index 1 after 0.2 s. A
    // missing companion is skipped without changing the other's delay.
    for (std::size_t index : {0u, 1u})
        if (auto mate = friends->get_item(index)) question_mark(in_owner, mate->x(), mate->y(), 0.1 * (index + 1));
}

void state_tuto_kolu_and_friends_question::execute(stages::game::stage_field& in_owner, double) { pause(in_owner); }

}  // namespace stages::game::state::tutorial
