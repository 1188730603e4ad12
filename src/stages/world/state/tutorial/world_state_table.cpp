/*
 * Maps a tutorial state number to the shared state object that plays it on the world screen. The
 * objects come from getInstance and are not the caller's to delete; because the same object serves
 * each visit, a state that counts time or keeps a goal must set it afresh in enter.
 */
#include "stages/world/state/tutorial/world_state_table.h"

#include "stages/world/state/tutorial/intro/state_tuto_kolu_move.h"
#include "stages/world/state/tutorial/state_tuto_appear_ghost.h"
#include "stages/world/state/tutorial/state_tuto_disappear_ghost.h"
#include "stages/world/state/tutorial/state_tuto_kolu_and_friends_question.h"
#include "stages/world/state/tutorial/state_tuto_set_character_pos.h"
#include "stages/world/state/tutorial/state_tuto_show_start_info.h"
#include "stages/world/state/tutorial/world3_start/state_tuto_kolu_show_back.h"
#include "stages/world/state/tutorial/world3_start/state_tuto_kolu_walk.h"
#include "stages/world/state/tutorial/world3_start/state_tuto_use_bridge.h"
#include "stages/world/state/tutorial/world3_start/state_tuto_zizi_walk.h"
#include "stages/world/state/tutorial/world3_start/state_tuto_zizi_walk_out.h"
#include "tutorial/logic/tutorial_enum.h"

namespace stages::world::state::tutorial {

world_state* state_of_world_tutorial_number(std::uint32_t in_number) {
    using E = ::tutorial::logic::tutorial_enum;
    namespace w3 = world3_start;
    switch (in_number) {
        case E::STATE_APPEAR_GHOST: return &state_tuto_appear_ghost::getInstance();
        case E::STATE_DISAPPEAR_GHOST: return &state_tuto_disappear_ghost::getInstance();
        // This state, the start info and the turning of backs do their work on enter and go to
        // rest after one frame, without asking for the next step themselves.
        case E::STATE_WORLDMAP_SET_CHARACTER_POS: return &state_tuto_set_character_pos::getInstance();
        case E::STATE_SHOW_START_INFO: return &state_tuto_show_start_info::getInstance();
        case E::STATE_WORLD3_START_KOLU_SHOW_BACK: return &w3::state_tuto_kolu_show_back::getInstance();
        // This number covers the whole theft: the walk changes to the run away and that to the
        // jump, which have no case of their own, and the jump asks for the next step on landing.
        case E::STATE_WORLD3_START_ZIZI_WALK: return &w3::state_tuto_zizi_walk::getInstance();
        case E::STATE_WORLD3_START_ZIZI_WALK_OUT: return &w3::state_tuto_zizi_walk_out::getInstance();
        case E::STATE_WORLD3_START_USE_BRIDGE: return &w3::state_tuto_use_bridge::getInstance();
        case E::STATE_WORLD3_START_KOLU_WALK: return &w3::state_tuto_kolu_walk::getInstance();
        case E::STATE_KOLU_AND_FRIENDS_QUESTION: return &state_tuto_kolu_and_friends_question::getInstance();
        case E::STATE_INTRO_KOLU_MOVE: return &intro::state_tuto_kolu_move::getInstance();
        // Callers must check for null before they enter the result.
        default: return nullptr;
    }
}

}  // namespace stages::world::state::tutorial
