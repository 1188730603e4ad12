#pragma once
// The one contact check of the play states: what the heroine touched this
// frame, and what has already been done about it. It takes pickups and
// starts the struggle itself; its answer (a COLLISION_RESULT_* code of
// logic::enums) tells the calling state whether the rest of its frame runs.
namespace stages::game {
class stage_field;
}
namespace obj::character::hero {
class hero;
}
namespace obj::monster {
class monster;
}

namespace stages::game::state::util {

class util_state {
public:
    util_state() = delete;

    static unsigned check_hero_collision(stages::game::stage_field& in_stage);

    // Set on the first frame a blocking tile touches the standing heroine;
    // the struggle starts only if the contact is still there on the next.
    static bool did_hero_auto_move_prior_to_collision() { return first_contact(); }

private:
    // Nothing counts this frame: forgets a first blocking contact.
    static unsigned collision_no();
    static unsigned check_hero_collision_to_enemy(stages::game::stage_field& in_stage);
    // A card or random-box shield, or against a sickle the shield booster,
    // takes the hit; true when one did and its state is current.
    static bool hero_use_shield(stages::game::stage_field& in_stage, obj::character::hero::hero& in_hero,
                                obj::monster::monster& in_monster);
    static bool hero_use_shield_sickle(stages::game::stage_field& in_stage, obj::character::hero::hero& in_hero);

    // The run's mark of that first contact.
    static bool& first_contact();
};

}  // namespace stages::game::state::util
