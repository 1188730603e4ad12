#pragma once
// The board's scroll law: the speed moves toward an end speed at a steady
// acceleration and stays there. A chapter sets its start and end speeds
// and climbs from one to the other over as many seconds as it has rows;
// the game screen's special states take the speed over for a while and hand
// it back. -1 marks a speed that is not set.
namespace stages::game {
class istage_field;
}
namespace stages::game::chapter {
class chapter_data;
}

namespace stages::game::tile::util {

class util_physics {
public:
    static constexpr double UNSET = -1;
    // The costume set that slows the board, and by how much.
    static constexpr unsigned SLOW_FULL_SET = 3;
    static constexpr double SLOW_FULL_SET_MODIFIER = -0.15;

    // One scroll step: the distance moved (move_elapsed) is added to the y.
    bool move(double& io_board_y, double in_dt);
    void reset();
    // The chapter's speed law; false for no chapter.
    bool set_velocity(istage_field& in_stage, const chapter::chapter_data* in_chapter);
    bool backup_speed();
    bool restore_speed();

    double tile_velocity() const { return tile_velocity_; }
    void set_tile_velocity(double in_value) { tile_velocity_ = in_value; }
    double tile_velocity_end() const { return tile_velocity_end_; }
    void set_tile_velocity_end(double in_value) { tile_velocity_end_ = in_value; }
    double tile_accel() const { return tile_accel_; }
    void set_tile_accel(double in_value) { tile_accel_ = in_value; }
    double tile_velocity_backup() const { return tile_velocity_backup_; }
    void set_tile_velocity_backup(double in_value) { tile_velocity_backup_ = in_value; }
    double tile_velocity_end_backup() const { return tile_velocity_end_backup_; }
    double tile_accel_backup() const { return tile_accel_backup_; }
    void set_tile_accel_backup(double in_value) { tile_accel_backup_ = in_value; }
    double tile_prev_velocity() const { return tile_prev_velocity_; }
    double move_elapsed() const { return move_elapsed_; }

private:
    void clear_backup();

    double tile_velocity_ = UNSET;
    double tile_velocity_end_ = UNSET;
    double tile_accel_ = UNSET;
    double tile_velocity_backup_ = UNSET;
    double tile_velocity_end_backup_ = UNSET;
    double tile_accel_backup_ = UNSET;
    double tile_prev_velocity_ = UNSET;
    double move_elapsed_ = 0;
};

}  // namespace stages::game::tile::util
