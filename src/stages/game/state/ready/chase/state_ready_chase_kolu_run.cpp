#include "stages/game/state/ready/chase/state_ready_chase_kolu_run.h"

#include <memory>

#include "common_lib/owner/owners.h"
#include "logic/enums.h"
#include "logic/help/help_enum.h"
#include "obj/character/chaser/chaser.h"
#include "obj/character/runaway/zizi.h"
#include "obj/pet/pet_list.h"
#include "stages/game/stage_field.h"
#include "stages/game/state/ready/state_ready_run.h"

namespace stages::game::state::ready::chase {

namespace {

// The chaser comes in from this far below the screen's bottom edge.
constexpr double CHASER_ENTRY_BELOW = 200;

}  // namespace

state_ready_chase_kolu_run& state_ready_chase_kolu_run::getInstance() {
    return common_lib::owner::run().get<state_ready_chase_kolu_run>(
        [] { return std::unique_ptr<state_ready_chase_kolu_run>(new state_ready_chase_kolu_run(guard{})); });
}

void state_ready_chase_kolu_run::enter(stages::game::stage_field& in_owner) {
    auto* hero = in_owner.hero();
    if (hero) {
        // From the bottom edge; her x stays where the run start put her.
        hero->set_y(logic::enums::HEIGHT);
        hero->show();
        hero->set_view_back();
        hero->set_fps(stage_field::FPS_HURRY);
        if (auto* chaser = in_owner.chaser())
            chaser->appear(hero->x(), logic::enums::HEIGHT + CHASER_ENTRY_BELOW, false);
    }
    if (auto* pets = in_owner.pet_list()) {
        pets->show();
        pets->update_pos_along_hero();
    }
    // Held back until the opening is over, and only for a player who has
    // not seen it.
    in_owner.check_show_help_popup(logic::help::help_enum::TYPE_ZIZI, false);
}

void state_ready_chase_kolu_run::execute(stages::game::stage_field& in_owner, double in_elapsed) {
    const double step = VEL * in_elapsed;
    if (auto* zizi = in_owner.zizi()) zizi->set_y(zizi->y() - step);
    auto* hero = in_owner.hero();
    if (!hero) return;
    hero->set_y(hero->y() - step);
    if (auto* pets = in_owner.pet_list()) pets->update_pos_along_hero();
    in_owner.update_chaser_pos(false);
    if (hero->y() > DEST_Y) return;
    // The run-up puts her at exactly its height.
    if (auto* machine = in_owner.state_machine()) machine->change_state(&state_ready_run::getInstance());
}

void state_ready_chase_kolu_run::exit(stages::game::stage_field& in_owner) {
    // In play the chase is run by the runaway, a figure of its own.
    in_owner.clear_zizi();
}

}  // namespace stages::game::state::ready::chase
