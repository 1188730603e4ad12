#pragma once
// The previous season's place in the world map's arrival chain: the link
// asks the server for last season's result, whose answer leads on to the
// season reward popup. Offline there is no season to report, so it sends
// nothing. The chain never waits for it.
namespace stages::world {

class survival_prev_info_link {
public:
    // Called once when the program starts.
    static void install();
};

}  // namespace stages::world
