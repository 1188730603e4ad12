#pragma once
// Raised on the game bus when a run's finish line, come down with the
// board, first stands wholly on the screen: the goal a player is shown.
namespace logic::game {

struct goal_in_view {};

}  // namespace logic::game
