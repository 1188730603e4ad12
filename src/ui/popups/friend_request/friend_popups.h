#pragma once
// Gives the friends' popups their kinds in the popup factory: another
// player's profile room, the friend request and the friend add. Holds no
// state.
namespace ui::popups::friend_request {

class friend_popups {
public:
    // Registers their kinds; called once when the program starts.
    static void install();
};

}  // namespace ui::popups::friend_request
