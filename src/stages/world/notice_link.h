#pragma once
// The notices' place in the world map's arrival chain: the link asks the
// server for the notices and waits; the world screen opens them when they
// arrive, and the notice popup's close resumes the chain. Holds no state
// beyond its place.
namespace stages::world {

class notice_link {
public:
    // Called once when the program starts.
    static void install();
};

}  // namespace stages::world
