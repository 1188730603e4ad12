#pragma once
// Registers the survival level popups and the random box with the popup
// factory: the level strip (27), the level detail (30), the level notice
// (49) and the random box (65).
namespace ui::popups::survival_level {

class survival_level_popups {
public:
    static void install();
};

}  // namespace ui::popups::survival_level
