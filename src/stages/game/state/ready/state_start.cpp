#include "stages/game/state/ready/state_start.h"

#include <memory>

#include "common_lib/owner/owners.h"
#include "logic/game/game_manager.h"
#include "sound/SoundManager.h"
#include "stages/game/game_data.h"
#include "stages/game/game_ui/move_count/move_count.h"
#include "stages/game/game_ui/word/picture_banner.h"
#include "stages/game/scene/result_scene.h"
#include "stages/game/scene/ui_scene.h"
#include "stages/game/stage_field.h"
#include "stages/game/state/state_play.h"
#include "tutorial/logic/tutorial_manager.h"

namespace stages::game::state::ready {

namespace {

// The runaway's normal chase speed.
constexpr std::uint32_t RUNAWAY_SPEED_NORMAL = 0;

// A lesson runs: it, not the start, says when play begins (the drag lesson
// too, which does not steer the board).
bool lesson() { return ::tutorial::logic::tutorial_manager::getInstance().is_playing(); }

}  // namespace

state_start& state_start::getInstance() {
    return common_lib::owner::run().get<state_start>(
        [] { return std::unique_ptr<state_start>(new state_start(guard{})); });
}

void state_start::enter(stages::game::stage_field& in_owner) {
    total_time_ = 0;
    auto& manager = logic::game::game_manager::getInstance();
    manager.reset_time();
    in_owner.set_visible_ui(true);
    if (auto* word = in_owner.start()) word->show();
    if (auto* hero = in_owner.hero()) hero->refresh_visible_move_count();
    if (auto* hud = in_owner.ui_scene(); hud && hud->move_count_big()) hud->move_count_big()->refresh_visible();
    in_owner.set_runaway_vel(RUNAWAY_SPEED_NORMAL);
    in_owner.brain().check_start_dash();
    if (auto* results = in_owner.result_scene()) results->clear();
    in_owner.game_data().set_game_start_time(manager.current_date_time());
    // In a lesson the board takes touches only once the start is over.
    if (auto* board = in_owner.tile_list(); board && !lesson()) board->add_touch_event();
    sound::SoundManager::getInstance().playEffect(sound::sound_enum::VOICE_START);
}

void state_start::execute(stages::game::stage_field& in_owner, double in_elapsed) {
    // The board and the enemies move, but nothing collides and no time
    // limit counts yet.
    in_owner.update_game(in_elapsed);
    in_owner.update_monster(in_elapsed);
    in_owner.update_boss(in_elapsed);
    total_time_ += in_elapsed;
    if (total_time_ < DURATION) return;
    if (lesson()) {
        if (auto* board = in_owner.tile_list()) board->add_touch_event();
        // The lesson's next step starts the play itself.
        ::tutorial::logic::tutorial_manager::getInstance().next_step();
        return;
    }
    if (auto* machine = in_owner.state_machine())
        machine->change_state(&stages::game::state::state_play::getInstance());
}

void state_start::exit(stages::game::stage_field& in_owner) {
    if (auto* hero = in_owner.hero()) hero->auto_move();
    in_owner.check_show_reserved_help_popup();
}

}  // namespace stages::game::state::ready
