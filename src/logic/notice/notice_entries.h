#pragma once
// Gives the notice store its place in start-up and the held notices their
// end at logout. Holds no state.
namespace logic::notice {

class notice_entries {
public:
    // Called once when the program starts.
    static void install();
};

}  // namespace logic::notice
