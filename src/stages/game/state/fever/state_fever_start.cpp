/*
 * Opens a fever: stops the board, clears the dangers and hands over to state_fever once the fever
 * word has played. Braking and word run side by side: execute times the first, while the end of
 * the second arrives as an event that merely sets a flag. Execute acts on that flag in its next
 * call, so the state never changes from inside the event. The speed saved and the timers paused
 * here are given back by state_fever_brake.
 */
#include "stages/game/state/fever/state_fever_start.h"

#include <memory>

#include "common_lib/owner/owners.h"
#include "logic/help/help_enum.h"
#include "logic/world/world_manager.h"
#include "obj/monster/monster_list.h"
#include "obj/tile/tile.h"
#include "obj/tile/tile_kinds.h"
#include "sound/SoundManager.h"
#include "stages/game/fever/fever_gauge.h"
#include "stages/game/fever/fever_text.h"
#include "stages/game/fever/logic/fever_manager.h"
#include "stages/game/game_data.h"
#include "stages/game/game_ui/combo/combo.h"
#include "stages/game/game_ui/danger/danger_list.h"
#include "stages/game/game_ui/word/picture_banner.h"
#include "stages/game/stage_field.h"
#include "stages/game/state/fever/state_fever.h"
#include "stages/game/tile/container/container_tiles.h"
#include "stages/game/tile/util/util_tile_list_touch.h"

namespace stages::game::state::fever {

namespace {

using manager = stages::game::fever::logic::fever_manager;

// Every wall already on the board takes the current wall picture.
void change_wall_textures(stages::game::tile::tile_list& in_board) {
    auto* tiles = in_board.container_tiles();
    if (!tiles) return;
    const std::string& name = logic::world::world_manager::getInstance().wall_texture_name();
    // The cast gives null for an empty cell as well as for a tile of another kind, so both are
    // passed over.
    for (const auto& row : tiles->tiles())
        for (const auto& cell : row)
            if (auto* wall = dynamic_cast<obj::tile::tile_wall*>(cell.get())) wall->change_texture(name);
}

}  // namespace

state_fever_start::state_fever_start(guard) {
    // The callback holds this, which is why the object must stay in place while subscribed. It
    // sets the flag whenever the event comes, in this state or not, so enter has to clear it.
    text_complete_ = manager::getInstance().add_listener(manager::EVENT_FEVER_TEXT_COMPLETE,
                                                         [this](rt::event&) { is_complete_show_text_ = true; });
}

state_fever_start& state_fever_start::getInstance() {
    return common_lib::owner::run().get<state_fever_start>(
        [] { return std::unique_ptr<state_fever_start>(new state_fever_start(guard{})); });
}

bool state_fever_start::set_tile_list_enter(stages::game::tile::tile_list& in_board) {
    if (auto* touch = in_board.util_tile_list_touch()) touch->reset();
    auto& speed = in_board.util_physics();
    // Saved before the braking values replace the speed; state_fever_brake reads this backup as
    // the speed to return to.
    speed.backup_speed();
    // A board at 100 gets (0 - 100) / 0.5 = -200 a second and so stands still after half a second.
    speed.set_tile_accel((0 - speed.tile_velocity()) / MOVE_DURATION);
    speed.set_tile_velocity_end(0);
    return true;
}

void state_fever_start::enter(stages::game::stage_field& in_owner) {
    total_time_ = 0;
    is_moving_ = true;
    // Cleared before the word is shown: clearing it afterwards could wipe out a completion already
    // reported, and the state would wait without end.
    is_complete_show_text_ = false;
    in_owner.set_fps(stage_field::FPS_SLOW);
    if (auto* enemies = in_owner.monster_list()) enemies->reset();
    if (auto* warnings = in_owner.danger()) warnings->hide();
    if (auto* gauge = in_owner.fever_gauge()) gauge->timer_pause();
    if (auto* counter = in_owner.combo()) counter->pause_combo_timer();
    // A word that cannot play counts as played at once.
    if (auto* word = in_owner.fever_text()) word->show(static_cast<std::int32_t>(in_owner.game_data().fever_level()));
    else is_complete_show_text_ = true;
    in_owner.check_show_help_popup(logic::help::help_enum::TYPE_FEVER, false);
    if (auto* board = in_owner.tile_list()) {
        set_tile_list_enter(*board);
        // The new name has to be set first, because change_wall_textures reads it from the world
        // manager.
        logic::world::world_manager::getInstance().set_fever_wall_texture_name();
        change_wall_textures(*board);
    }
    sound::SoundManager::getInstance().playEffect(sound::sound_enum::VOICE_FEVER);
}

void state_fever_start::execute(stages::game::stage_field& in_owner, double in_elapsed) {
    // Tested ahead of the frame, so the board does not move once more after the word. A word that
    // ends within the half second also cuts the braking short.
    if (is_complete_show_text_) {
        if (auto* machine = in_owner.state_machine()) machine->change_state(&state_fever::getInstance());
        return;
    }
    if (!update(in_owner, in_elapsed)) return;
    total_time_ += in_elapsed;
    // With frames of 0.2 seconds the third one reaches 0.6 and freezes the figures. Clearing
    // is_moving_ keeps later frames from setting the rate again while the word still plays.
    if (total_time_ >= MOVE_DURATION && is_moving_) {
        is_moving_ = false;
        // Everything holds still until the fever proper begins.
        in_owner.set_fps(stage_field::FPS_FREEZE);
    }
}

// A fever can begin during the start second.
void state_fever_start::exit(stages::game::stage_field& in_owner) {
    if (auto* word = in_owner.start()) word->hide();
}

}  // namespace stages::game::state::fever
