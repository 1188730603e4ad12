#pragma once
// The attendance book's place in the world map's arrival chain: the link
// asks the server for today's attendance and waits; the answer opens the
// book, whose close resumes the chain, or resumes it at once when there is
// no book. Offline the link passes. Holds no state beyond its place.
namespace stages::world {

class attendance_link {
public:
    // Called once when the program starts.
    static void install();
};

}  // namespace stages::world
