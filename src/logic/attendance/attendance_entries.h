#pragma once
// Gives the attendance table its place in start-up. Holds no state.
namespace logic::attendance {

class attendance_entries {
public:
    // Called once when the program starts.
    static void install();
};

}  // namespace logic::attendance
