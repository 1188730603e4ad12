/*
 * Turns a tutorial state number into the state object that the game screen can switch to. Each
 * known number leads to a shared instance fetched through getInstance, and an unknown one gives
 * null. The lookup does not switch states itself, yet it is not free of side effects: the survival
 * lobby and the Zizi runaway state have a flag set on them before they are returned.
 */
#include "stages/game/state/tutorial/tutorial_state_table.h"

#include "stages/game/state/game_end/reward/state_go_to_reward.h"
#include "stages/game/state/game_end/state_move_succ_hero.h"
#include "stages/game/state/game_end/state_move_succ_hero_with_reward.h"
#include "stages/game/state/game_end/state_stop_hero.h"
#include "stages/game/state/ready/state_ready_run.h"
#include "stages/game/state/ready/state_ready_survival.h"
#include "stages/game/state/state_play.h"
#include "stages/game/state/tutorial/card_shop/state_tuto_card_shop_frog_question.h"
#include "stages/game/state/tutorial/card_shop/state_tuto_card_shop_icon_appear.h"
#include "stages/game/state/tutorial/card_shop/state_tuto_card_shop_kolu_move.h"
#include "stages/game/state/tutorial/drag_mode/state_tuto_drag_mode.h"
#include "stages/game/state/tutorial/drag_mode/state_tuto_drag_mode_break_tile.h"
#include "stages/game/state/tutorial/drag_mode/state_tuto_drag_mode_hide_tile.h"
#include "stages/game/state/tutorial/drag_mode/state_tuto_drag_mode_reset_tile.h"
#include "stages/game/state/tutorial/state_tuto.h"
#include "stages/game/state/tutorial/state_tuto_appear_ghost.h"
#include "stages/game/state/tutorial/state_tuto_disappear_ghost.h"
#include "stages/game/state/tutorial/state_tuto_kolu_and_friends_disappear.h"
#include "stages/game/state/tutorial/state_tuto_kolu_and_friends_question.h"
#include "stages/game/state/tutorial/state_tuto_kolu_question.h"
#include "stages/game/state/tutorial/state_tuto_pause.h"
#include "stages/game/state/tutorial/state_tuto_play.h"
#include "stages/game/state/tutorial/state_tuto_stop_near_guide.h"
#include "stages/game/state/tutorial/world1_start/state_tuto_ready_chaser_appear.h"
#include "stages/game/state/tutorial/world3_end_ready/state_tuto_ready_kolu_chase_top.h"
#include "stages/game/state/tutorial/world3_end_ready/state_tuto_ready_zizi_run.h"
#include "stages/game/state/tutorial/world3_end_ready/state_tuto_ready_zizi_surprise.h"
#include "stages/game/state/tutorial/world3_end_result/state_tuto_result_zizi_free.h"
#include "stages/game/state/tutorial/world3_end_result/state_tuto_result_zizi_runaway.h"
#include "stages/game/state/tutorial/world1_start/state_tuto_ready_friends_run_down.h"
#include "stages/game/state/tutorial/world1_start/state_tuto_ready_friends_run_up_ready.h"
#include "stages/game/state/tutorial/world1_start/state_tuto_ready_kolu_surprise.h"
#include "stages/game/state/tutorial/world5_end/state_tuto_go_to_jack_door.h"
#include "stages/game/state/tutorial/world5_end/state_tuto_open_jack_door.h"
#include "stages/game/state/tutorial/world6_end/state_tuto_take_letter.h"
#include "stages/game/state/tutorial/world6_find_flower/state_tuto_lily_change.h"
#include "stages/game/state/tutorial/world6_find_flower/state_tuto_take_flower.h"
#include "stages/game/state/tutorial/world6_go_nightmare/state_tuto_richard_talk_hide.h"
#include "stages/game/state/tutorial/world6_go_nightmare/state_tuto_richard_talk_show.h"
#include "stages/game/state/tutorial/world6_go_nightmare/state_tuto_run_to_nightmare.h"
#include "stages/game/state/tutorial/world6_penny/state_tuto_lily_move_to_penny.h"
#include "stages/game/state/tutorial/world7_charlie/state_tuto_move_charlie.h"
#include "stages/game/state/tutorial/world7_tom4/state_tuto_hide_compass.h"
#include "stages/game/state/tutorial/world7_tom4/state_tuto_move_compass.h"
#include "stages/game/state/tutorial/world7_tom4/state_tuto_tom_warm.h"
#include "stages/game/state/tutorial/world8_end_result/state_tuto_result_kolu_go_to_zizi.h"
#include "tutorial/logic/tutorial_enum.h"

namespace stages::game::state::tutorial {

// The caller does not own the result and must not delete it. States built on tuto_state belong to
// the run and are created on first request, so a pointer should not be kept from one run to the
// next; look the number up again instead.
stages::game::brain::play_state* state_of_tutorial_number(std::uint32_t in_number) {
    using E = ::tutorial::logic::tutorial_enum;
    namespace w1 = world1_start;
    // Two numbers with the same value would not compile here, while a new number without a case
    // compiles and ends in the default. A new state therefore needs its include and its case added
    // together.
    switch (in_number) {
        // This is the lesson's own play state, which calls update_game each frame; STATE_PLAY_GAME
        // below leads to state_play, a different class.
        case E::STATE_PLAY: return &state_tuto_play::getInstance();
        // Idle and pause both inherit empty enter, execute and exit, so they differ by which
        // instance is current and not by what they run. Merging the two cases would lose that
        // distinction.
        case E::STATE_IDLE: return &state_tuto::getInstance();
        case E::STATE_PAUSE: return &state_tuto_pause::getInstance();
        // Has no execute of its own, so it never leaves by itself; the heroine's thanks in exit
        // come when something else switches the machine.
        case E::STATE_STOP_NEAR_GUIDE: return &state_tuto_stop_near_guide::getInstance();
        case E::STATE_WORLD1_START_CHASER_APPEAR: return &w1::state_tuto_ready_chaser_appear::getInstance();
        case E::STATE_WORLD1_START_KOLU_SURPRISE: return &w1::state_tuto_ready_kolu_surprise::getInstance();
        // The result, ready and play cases lead outside the tutorial namespace. The short names
        // game_end and ready are found through the enclosing stages::game::state.
        case E::STATE_RESULT_MOVE: return &game_end::state_move_succ_hero::getInstance();
        case E::STATE_RESULT_STOP_HERO: return &game_end::state_stop_hero::getInstance();
        case E::STATE_START_RUN: return &ready::state_ready_run::getInstance();
        case E::STATE_RESULT_MOVE_WITH_REWARD: return &game_end::state_move_succ_hero_with_reward::getInstance();
        case E::STATE_RESULT_GO_TO_REWARD: return &game_end::reward::state_go_to_reward::getInstance();
        // One number serves many lessons, because the state picks its figure from the tutorial
        // manager's current type when it is entered. This state pauses on its first execute,
        // whereas the disappear state below stays current until another is raised.
        case E::STATE_APPEAR_GHOST: return &state_tuto_appear_ghost::getInstance();
        case E::STATE_DISAPPEAR_GHOST: return &state_tuto_disappear_ghost::getInstance();
        case E::STATE_KOLU_QUESTION: return &state_tuto_kolu_question::getInstance();
        case E::STATE_PLAY_GAME: return &state_play::getInstance();
        case E::STATE_KOLU_AND_FRIENDS_QUESTION: return &state_tuto_kolu_and_friends_question::getInstance();
        // The state fades the figures over one second and pauses on its first execute, so the fade
        // normally runs on under the pause.
        case E::STATE_KOLU_AND_FRIENDS_HIDE: return &state_tuto_kolu_and_friends_disappear::getInstance();
        case E::STATE_SURVIVAL_SHOW_READY_UI: {
            // The survival lobby rather than its start info.
            auto& lobby = ready::state_ready_survival::getInstance();
            // Set before the lobby is returned, so that it is in place when the machine enters the
            // state. The flag sits on the shared instance, and this function never sets it back to
            // true.
            lobby.set_need_show_start_popup(false);
            return &lobby;
        }
        case E::STATE_WORLD1_START_FRIENDS_RUN_DOWN: return &w1::state_tuto_ready_friends_run_down::getInstance();
        case E::STATE_WORLD1_START_FRIENDS_RUN_UP: return &w1::state_tuto_ready_friends_run_up_ready::getInstance();
        case E::STATE_WORLD3_END_READY_ZIZI_SURPRISE:
            return &world3_end_ready::state_tuto_ready_zizi_surprise::getInstance();
        case E::STATE_WORLD3_END_READY_ZIZI_RUNAWAY: return &world3_end_ready::state_tuto_ready_zizi_run::getInstance();
        case E::STATE_WORLD3_END_READY_KOLU_CHASE_ZIZI_TOP:
            return &world3_end_ready::state_tuto_ready_kolu_chase_top::getInstance();
        case E::STATE_WORLD3_END_RESULT_ZIZI_FREE: return &world3_end_result::state_tuto_result_zizi_free::getInstance();
        case E::STATE_WORLD3_END_RESULT_ZIZI_RUNAWAY:
        case E::STATE_WORLD8_END_RESULT_ZIZI_RUNAWAY: {
            // World 3's heroine wonders where Zizi runs; world 8's knows.
            auto& runaway = world3_end_result::state_tuto_result_zizi_runaway::getInstance();
            // Both numbers share one instance, so the flag is written on every lookup: true for
            // the world 3 number, false for the world 8 one. Setting it only for world 3 would let
            // that value carry over into world 8. The latest lookup wins, so look the number up
            // right before switching.
            runaway.set_need_question_effect(E::STATE_WORLD3_END_RESULT_ZIZI_RUNAWAY == in_number);
            return &runaway;
        }
        // From here to the end the cases just fetch an instance and set nothing on it.
        case E::STATE_MOVE_TO_JACK_DOOR: return &world5_end::state_tuto_go_to_jack_door::getInstance();
        case E::STATE_OPEN_JACK_DOOR: return &world5_end::state_tuto_open_jack_door::getInstance();
        case E::STATE_LILY_MOVE_TO_PENNY: return &world6_penny::state_tuto_lily_move_to_penny::getInstance();
        case E::STATE_TAKE_LETTER: return &world6_end::state_tuto_take_letter::getInstance();
        case E::STATE_LILY_TAKE_FLOWER: return &world6_find_flower::state_tuto_take_flower::getInstance();
        case E::STATE_LILY_CHANGE: return &world6_find_flower::state_tuto_lily_change::getInstance();
        case E::STATE_RUN_TO_NIGHTMARE: return &world6_go_nightmare::state_tuto_run_to_nightmare::getInstance();
        case E::STATE_RICHARD_TALK_SHOW: return &world6_go_nightmare::state_tuto_richard_talk_show::getInstance();
        case E::STATE_RICHARD_TALK_HIDE: return &world6_go_nightmare::state_tuto_richard_talk_hide::getInstance();
        case E::STATE_MOVE_COMPASS: return &world7_tom4::state_tuto_move_compass::getInstance();
        case E::STATE_HIDE_COMPASS: return &world7_tom4::state_tuto_hide_compass::getInstance();
        case E::STATE_MOVE_CHARLIE: return &world7_charlie::state_tuto_move_charlie::getInstance();
        case E::STATE_TOM_WARM: return &world7_tom4::state_tuto_tom_warm::getInstance();
        case E::STATE_WORLD8_END_RESULT_KOLU_GO_TO_ZIZI:
            return &world8_end_result::state_tuto_result_kolu_go_to_zizi::getInstance();
        case E::STATE_CARD_SHOP_APPEAR_ICON: return &card_shop::state_tuto_card_shop_icon_appear::getInstance();
        case E::STATE_CARD_SHOP_FROG_QUESTION: return &card_shop::state_tuto_card_shop_frog_question::getInstance();
        case E::STATE_CARD_SHOP_KOLU_MOVE: return &card_shop::state_tuto_card_shop_kolu_move::getInstance();
        // The order of these four cases is not the order of play. The break state moves the lifted
        // tile and the reset state moves it back, so a lesson that raises the first needs the
        // second afterwards to restore the row. Raising break twice in between does not move the
        // tile again, but it does repeat the break effects.
        case E::STATE_DRAG_MODE: return &drag_mode::state_tuto_drag_mode::getInstance();
        case E::STATE_DRAG_MODE_BREAK_TILE: return &drag_mode::state_tuto_drag_mode_break_tile::getInstance();
        case E::STATE_DRAG_MODE_RESET_TILE: return &drag_mode::state_tuto_drag_mode_reset_tile::getInstance();
        case E::STATE_DRAG_MODE_HIDE_TILE: return &drag_mode::state_tuto_drag_mode_hide_tile::getInstance();
        // Null means that the number has no state here, so a caller should check for it before
        // switching.
        default: return nullptr;
    }
}

}  // namespace stages::game::state::tutorial
