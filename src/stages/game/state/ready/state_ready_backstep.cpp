/*
 * Brings the heroine down to her start height while the board drops in, both braking steadily from
 * a fast start to the board's playing speed within 1.5 seconds. enter works out the two speed
 * laws: hers stays in this state, the board's goes into the board's own physics. execute advances
 * both by the frame time and moves the runaway, background, pets and chaser along. exit must
 * follow, since it restores the board speed saved in enter and puts the heroine at her exact
 * height.
 */
#include "stages/game/state/ready/state_ready_backstep.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "common_lib/owner/owners.h"
#include "logic/enums.h"
#include "logic/stage_data/stage_data_enum.h"
#include "logic/tile/tile_enum.h"
#include "obj/character/chaser/chaser.h"
#include "obj/character/runaway/runaway.h"
#include "obj/character/runaway/runaway_list.h"
#include "obj/pet/pet_list.h"
#include "sound/SoundManager.h"
#include "stages/game/bg/bg_list.h"
#include "stages/game/game_data.h"
#include "stages/game/stage_field.h"
#include "stages/game/state/ready/state_item_appear.h"

namespace stages::game::state::ready {

namespace {

// The runaway of a chase stage waits this high while the board comes in.
constexpr double RUNAWAY_REST_Y = 150;

// The steady deceleration that covers in_distance in in_seconds and ends at
// in_end_speed: start at in_end_speed + a × in_seconds, slow down by a.
double deceleration_over(double in_distance, double in_end_speed, double in_seconds) {
    // Solves distance = end speed × t + a × t² / 2 for a, so in_seconds must not be 0. For 375 in
    // 1.5 seconds ending at 100: 2 × (375 - 150) / 2.25 = 200, a start at 400 and an average of
    // 250. A distance shorter than end speed × time gives a negative result, which means speeding
    // up.
    return 2 * (in_distance - in_end_speed * in_seconds) / (in_seconds * in_seconds);
}

// Null outside a chase stage and while the runaway list is hidden, so enter and execute leave the
// runaway alone in both cases.
obj::character::runaway::runaway* shown_runaway(stage_field& in_stage) {
    if (!logic::stage_data::stage_data_enum::is_chase_mode(in_stage.game_data().current_stage_base_type()))
        return nullptr;
    auto* list = in_stage.runaway_list();
    return list && list->is_show() ? list->current_item() : nullptr;
}

}  // namespace

state_ready_backstep& state_ready_backstep::getInstance() {
    return common_lib::owner::run().get<state_ready_backstep>(
        [] { return std::unique_ptr<state_ready_backstep>(new state_ready_backstep(guard{})); });
}

void state_ready_backstep::enter(stages::game::stage_field& in_owner) {
    total_time_ = 0;
    auto* hero = in_owner.hero();
    auto* board = in_owner.tile_list();
    if (hero) hero->check_show_shield_item(true);

    const double start_y = logic::enums::hero_start_pos_y();
    const double way_back = hero ? std::abs(hero->y() - start_y) : 0;
    // A speed not set yet (marked -1) is a board standing still.
    const double board_speed = board ? std::max(0.0, board->util_physics().tile_velocity()) : 0;
    const double hero_decel = deceleration_over(way_back, board_speed, DURATION);
    vel_ = board_speed + hero_decel * DURATION;
    accel_ = -hero_decel;
    dest_vel_ = board_speed;

    // Starts above its resting height by the heroine's whole way, so that her steps bring both
    // home together: for a way of 200 it goes from -50 to 150.
    if (auto* runaway = shown_runaway(in_owner)) runaway->set_y(RUNAWAY_REST_Y - way_back);

    if (board) {
        auto& physics = board->util_physics();
        // Must come before the entry speed is set below, which would otherwise be what exit
        // restores.
        physics.backup_speed();
        const double drop = std::abs(logic::enums::tile_list_start_y() - BOARD_ENTRY_Y);
        const double level_speed = std::max(0.0, physics.tile_velocity_backup());
        const double board_decel = deceleration_over(drop, level_speed, DURATION);
        board->set_y(BOARD_ENTRY_Y);
        physics.set_tile_velocity(level_speed + board_decel * DURATION);
        physics.set_tile_accel(-board_decel);
        physics.set_tile_velocity_end(level_speed);
        board->show();
        board->set_ready();
    }
    sound::SoundManager::getInstance().play_bgm(sound::sound_enum::BGM_GAME);
}

void state_ready_backstep::execute(stages::game::stage_field& in_owner, double in_elapsed) {
    total_time_ += in_elapsed;
    // The speed drops before the step is taken, so the steps add up to a little less than the
    // planned way: braking by 200 from 400 in frames of 0.1 seconds covers 360 of 375. exit makes
    // up the rest.
    vel_ += accel_ * in_elapsed;
    const double step = vel_ * in_elapsed;
    auto* hero = in_owner.hero();
    // y grows downwards; the limit keeps a long last frame from carrying her below her start
    // height.
    if (hero) hero->set_y(std::min(hero->y() + step, logic::enums::hero_start_pos_y()));
    if (auto* runaway = shown_runaway(in_owner)) runaway->set_y(std::min(runaway->y() + step, RUNAWAY_REST_Y));
    double board_moved = 0;
    if (auto* board = in_owner.tile_list()) {
        // The board's own physics decides how far it goes, so its travel is measured around the
        // update.
        const double before = board->y();
        board->update(in_elapsed);
        board_moved = board->y() - before;
    }
    if (auto* bg = in_owner.bg()) bg->move(board_moved + step);
    if (auto* pets = in_owner.pet_list()) pets->update_pos_along_hero();
    in_owner.update_chaser_pos(false);
    if (total_time_ >= DURATION) {
        vel_ = dest_vel_;
        accel_ = 0;
        if (auto* machine = in_owner.state_machine()) machine->change_state(&state_item_appear::getInstance());
    }
}

void state_ready_backstep::exit(stages::game::stage_field& in_owner) {
    if (auto* board = in_owner.tile_list()) board->util_physics().restore_speed();
    if (auto* chaser = in_owner.chaser()) chaser->start_heart_beat();
    if (auto* hero = in_owner.hero()) hero->set_y(logic::enums::hero_start_pos_y());
    in_owner.hide_intro();
}

}  // namespace stages::game::state::ready
