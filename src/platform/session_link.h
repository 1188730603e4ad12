#pragma once
// Lets the session reach the current platform: its start before every
// login attempt, its type, and its extra services after a login; and the
// basic-info batch its friend list. Holds no
// state: every call goes to the platform current at that moment.
namespace platform {

class session_link {
public:
    // Called once when the program starts, after the platform is selected.
    static void install();
};

}  // namespace platform
