#pragma once
// Gives the season's popups their kinds: the season reward (48).
namespace ui::popups::survival_reward {

class season_popups {
public:
    // Called once when the program starts.
    static void install();
};

}  // namespace ui::popups::survival_reward
