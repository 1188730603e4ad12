#pragma once
// Where and how fast the heroine's companions run in the opening scene.
namespace stages::game::state::tutorial::world1_start::friends_run {

// Above the screen, where they come from and where they go.
constexpr double ABOVE_Y = -200;
// The top of the field, where they stop to talk.
constexpr double STOP_Y = 370;
constexpr double DOWN_SPEED = 600;
constexpr double UP_SPEED = 1000;
constexpr double RUN_FPS = 72;
constexpr double WALK_FPS = 24;

}  // namespace stages::game::state::tutorial::world1_start::friends_run
