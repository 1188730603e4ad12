#pragma once
// Gives the season's popups their kinds: the season reward (48), and the
// notices nothing in the game opens (the stage and survival overtake
// boasts 25 and 56, the promotion notice 67, the write-message popup 77).
namespace ui::popups::survival_reward {

class season_popups {
public:
    // Called once when the program starts.
    static void install();
};

}  // namespace ui::popups::survival_reward
