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

namespace stages::game::state::ready {

namespace {

// The runaway's normal chase speed.
constexpr std::uint32_t RUNAWAY_SPEED_NORMAL = 0;

}  // namespace

state_start& state_start::getInstance() {
    return common_lib::owner::run().get<state_start>(
        [] { return std::unique_ptr<state_start>(new state_start(guard{})); });
}

void state_start::enter(stages::game::istage_field& in_owner) {
    auto* stage = dynamic_cast<stage_field*>(&in_owner);
    if (!stage) return;
    total_time_ = 0;
    auto& manager = logic::game::game_manager::getInstance();
    manager.reset_time();
    stage->set_visible_ui(true);
    if (auto* word = stage->start()) word->show();
    if (auto* hero = stage->hero()) hero->refresh_visible_move_count();
    if (auto* hud = stage->ui_scene(); hud && hud->move_count_big()) hud->move_count_big()->refresh_visible();
    stage->set_runaway_vel(RUNAWAY_SPEED_NORMAL);
    stage->brain().check_start_dash();
    if (auto* results = stage->result_scene()) results->clear();
    stage->game_data().set_game_start_time(manager.current_date_time());
    if (auto* board = stage->tile_list()) board->add_touch_event();
    sound::SoundManager::getInstance().playEffect(sound::sound_enum::VOICE_START);
}

void state_start::execute(stages::game::istage_field& in_owner, double in_elapsed) {
    auto* stage = dynamic_cast<stage_field*>(&in_owner);
    if (!stage) return;
    // The board and the enemies move, but nothing collides and no time
    // limit counts yet.
    stage->update_game(in_elapsed);
    stage->update_monster(in_elapsed);
    stage->update_boss(in_elapsed);
    total_time_ += in_elapsed;
    if (total_time_ < DURATION) return;
    if (auto* machine = stage->state_machine()) machine->change_state(&stages::game::state::state_play::getInstance());
}

void state_start::exit(stages::game::istage_field& in_owner) {
    auto* stage = dynamic_cast<stage_field*>(&in_owner);
    if (!stage) return;
    if (auto* hero = stage->hero()) hero->auto_move();
    stage->check_show_reserved_help_popup();
}

}  // namespace stages::game::state::ready
