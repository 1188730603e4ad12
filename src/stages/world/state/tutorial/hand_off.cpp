/*
 * Gives the tutorial states shared steps: leaving for the resting state, popping question marks
 * and finding the maps of two world levels. The question helpers build on each other, all_question
 * and companions_question both ending in question_mark. Each step looks up the world map anew and
 * quietly does nothing, or returns null, when a part it needs is absent, so the states can call
 * them without testing first.
 */
#include "stages/world/state/tutorial/hand_off.h"

#include "stages/game/effect/pop_effect.h"
#include "stages/world/stage_world.h"
#include "stages/world/state/state_idle.h"
#include "stages/world/worldmap/character.h"
#include "stages/world/worldmap/map/world3.h"
#include "stages/world/worldmap/map/world4.h"
#include "stages/world/worldmap/worldmap.h"
#include "tutorial/logic/tutorial_manager.h"
#include "ui/figure/friend/companion.h"
#include "ui/figure/friend/friend_list.h"

namespace stages::world::state::tutorial {

namespace {
constexpr const char* QUESTION = "game/ui/monster_warning/question";
constexpr double QUESTION_DX = 60;
// Negative y is up, so the mark pops to the right of the figure's point and above it.
constexpr double QUESTION_DY = -65;
constexpr double COMPANION_DELAY = 0.1;
}  // namespace

void to_idle(stages::world::stage_world& in_owner) {
    if (auto* machine = in_owner.state_machine()) machine->change_state(&state_idle::getInstance());
}

void to_idle_and_next_step(stages::world::stage_world& in_owner) {
    // Idle must come first: were the next step to raise a state of its own, a later change to idle
    // would replace it.
    to_idle(in_owner);
    ::tutorial::logic::tutorial_manager::getInstance().next_step();
}

void question_mark(stages::world::stage_world& in_owner, double in_x, double in_y, double in_delay) {
    auto* map = in_owner.get_worldmap();
    // Without a map or its effect layer no mark is made.
    if (auto* effects = map ? map->pop_effect() : nullptr)
        effects->make(QUESTION, in_x + QUESTION_DX, in_y + QUESTION_DY, in_delay);
}

void companions_question(stages::world::stage_world& in_owner) {
    auto* map = in_owner.get_worldmap();
    auto* friends = map ? map->friend_list() : nullptr;
    if (!friends) return;
    // The delay follows the index, not the number of companions found: with the first one missing,
    // the second still waits 0.2 s.
    for (std::size_t index : {0u, 1u})
        if (auto mate = friends->get_item(index))
            question_mark(in_owner, mate->x(), mate->y(), COMPANION_DELAY * static_cast<double>(index + 1));
}

void all_question(stages::world::stage_world& in_owner) {
    auto* map = in_owner.get_worldmap();
    // A missing heroine does not hold back the companions' marks.
    if (auto* hero = map ? map->get_character() : nullptr) question_mark(in_owner, hero->x(), hero->y());
    companions_question(in_owner);
}

namespace {
// The factory makes each of these levels' maps of its own class.
template <class T>
T* map_of_level(stages::world::stage_world& in_owner, std::int32_t in_level) {
    auto* map = in_owner.get_worldmap();
    // The cast gives null both for a map that is not there and for one of another class, so
    // callers have to test the result.
    return map ? dynamic_cast<T*>(map->get_map_using_world_level(in_level)) : nullptr;
}
}  // namespace

stages::world::worldmap::map::world3* world3_map(stages::world::stage_world& in_owner) {
    return map_of_level<stages::world::worldmap::map::world3>(in_owner, 3);
}

stages::world::worldmap::map::world4* world4_map(stages::world::stage_world& in_owner) {
    return map_of_level<stages::world::worldmap::map::world4>(in_owner, 4);
}

}  // namespace stages::world::state::tutorial
