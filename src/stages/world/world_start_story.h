#pragma once
// Asks the tutorial engine for the opening story of the world whose stage
// is the player's challenge: when the map shows, and when the heroine
// sets off for the first stage of a world just unlocked.

namespace stages::world {

// True when a story started.
bool ask_world_start_story();

}  // namespace stages::world
