/*
 * Keeps the board's scroll speed and applies it to the board's y. set_velocity works out a
 * chapter's speeds into the backup fields, and restore_speed moves them into the live fields that
 * move uses. backup_speed writes to the same single set of fields, so whichever ran last decides
 * what is restored.
 */
#include "stages/game/tile/util/util_physics.h"

#include "logic/card/card_manager.h"
#include "logic/dress_room/full_set/full_set_manager.h"
#include "logic/random_box/random_box_manager.h"
#include "logic/tile/tile_enum.h"
#include "stages/game/chapter/chapter_data.h"
#include "stages/game/ibrain.h"
#include "stages/game/istage_field.h"
#include "tutorial/logic/tutorial_manager.h"

namespace stages::game::tile::util {

bool util_physics::move(double& io_board_y, double in_dt) {
    tile_prev_velocity_ = tile_velocity_;
    // The speed changes first and the step uses the new value. At speed 10, acceleration 2, end
    // speed 11 and a dt of 1 it reaches 12, is set back to 11, and the y grows by 11.
    tile_velocity_ += tile_accel_ * in_dt;
    const bool still_rising = 0 < tile_accel_ && tile_velocity_ < tile_velocity_end_;
    const bool still_falling = tile_accel_ < 0 && tile_velocity_ > tile_velocity_end_;
    // With acceleration 0 the end speed is ignored, so a speed set from outside stays as it is.
    if (0 != tile_accel_ && !still_rising && !still_falling) {
        tile_velocity_ = tile_velocity_end_;
        tile_accel_ = 0;
    }
    move_elapsed_ = tile_velocity_ * in_dt;
    io_board_y += move_elapsed_;
    return true;
}

void util_physics::reset() {
    // backup_speed refuses to save until a speed is set again.
    tile_velocity_ = UNSET;
    tile_velocity_end_ = logic::tile::tile_enum::NORMAL_VELOCITY;
    tile_accel_ = 0;
    clear_backup();
    move_elapsed_ = 0;
}

void util_physics::clear_backup() {
    tile_velocity_backup_ = UNSET;
    tile_velocity_end_backup_ = UNSET;
    tile_accel_backup_ = UNSET;
}

bool util_physics::set_velocity(istage_field& in_stage, const chapter::chapter_data* in_chapter) {
    if (!in_chapter) return false;
    double start = in_chapter->speed_start();
    double end = in_chapter->speed_end();
    // The costume, the cards and the random box in use scale both speeds;
    // during a tutorial the board keeps the chapter's own.
    const double costume =
        SLOW_FULL_SET == logic::dress_room::full_set::full_set_manager::getInstance().equip_full_set_index()
            ? SLOW_FULL_SET_MODIFIER
            : 0;
    const double modifier = tutorial::logic::tutorial_manager::getInstance().is_playing()
                                ? 0
                                : costume + logic::card::card_manager::getInstance().check_use_move_speed_card() +
                                      logic::random_box::random_box_manager::getInstance().calc_move_speed();
    // The shares were summed, not multiplied; the costume alone turns 100 into 85.
    start += start * modifier;
    end += end * modifier;
    tile_velocity_backup_ = start;
    tile_velocity_end_backup_ = end;
    // A chapter of no rows has no climb: it runs at its end speed at once.
    if (0 == in_chapter->dist()) {
        tile_velocity_backup_ = end;
        tile_accel_backup_ = 0;
    } else {
        // From 40 to 100 with a dist of 30 the acceleration is 2.
        tile_accel_backup_ = (end - start) / in_chapter->dist();
    }
    ibrain& brain = in_stage.brain();
    // In other modes the new speeds wait in the backup for a later restore_speed.
    if (brain.is_struggle_mode() || brain.is_normal_mode() || brain.is_result_mode()) restore_speed();
    return true;
}

bool util_physics::backup_speed() {
    if (UNSET == tile_velocity_ || UNSET == tile_velocity_end_) return false;
    tile_velocity_backup_ = tile_velocity_;
    tile_velocity_end_backup_ = tile_velocity_end_;
    tile_accel_backup_ = tile_accel_;
    return true;
}

bool util_physics::restore_speed() {
    // A stopped board gets the normal speed first and keeps it when there is no backup, although
    // the result is then false.
    if (0 == tile_velocity_) {
        tile_velocity_ = logic::tile::tile_enum::NORMAL_VELOCITY;
        tile_velocity_end_ = logic::tile::tile_enum::NORMAL_VELOCITY;
        tile_accel_ = 0;
    }
    if (UNSET == tile_velocity_backup_ || UNSET == tile_velocity_end_ || UNSET == tile_accel_) return false;
    tile_velocity_ = tile_velocity_backup_;
    tile_velocity_end_ = tile_velocity_end_backup_;
    tile_accel_ = tile_accel_backup_;
    // A backup serves one restore; a second call finds none and returns false.
    clear_backup();
    return true;
}

}  // namespace stages::game::tile::util
