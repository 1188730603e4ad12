#pragma once
// The achievement alarm's place in the world map's arrival chain and its
// after-game popups: the link shows the alarm of the one marked
// achievement that ranks first. Holds no state beyond its place.
namespace stages::world {

class achievement_alarm_link {
public:
    // Called once when the program starts.
    static void install();
};

}  // namespace stages::world
