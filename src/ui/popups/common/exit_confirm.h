#pragma once
// The question the back key asks on the screens a player can leave the game
// from (login, prologue, world map): the common message popup with the exit
// text, Cancel on the left and OK on the right; OK asks the program to exit.
namespace ui::popups::common {

class exit_confirm {
public:
    static void show();
};

}  // namespace ui::popups::common
