#pragma once
// The game screen as the board, the figures and the HUD reach it; they are
// built and tested before the screen itself, which implements it.
#include "logic/help/help_enum.h"

namespace stages::game {

class ibrain;
class game_data;

class istage_field {
public:
    virtual ibrain& brain() = 0;
    virtual stages::game::game_data& game_data() = 0;
    // Shows the help of that type unless the player has seen it (or when
    // forced); false when nothing is shown.
    virtual bool check_show_help_popup(logic::help::help_type in_type, bool in_force) = 0;

protected:
    ~istage_field() = default;
};

}  // namespace stages::game
