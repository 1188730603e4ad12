#pragma once
// The reporter of user actions (the heroine touched, a status counter
// tapped); nothing is reported anywhere.
#include <string>

namespace logic::log {

class log_connect_manager {
public:
    static log_connect_manager& getInstance();

    log_connect_manager(const log_connect_manager&) = delete;
    log_connect_manager& operator=(const log_connect_manager&) = delete;

    // Does nothing: no action report leaves the device.
    void send_action(const std::string& in_action, const std::string& in_text) {}

private:
    log_connect_manager() = default;
};

}  // namespace logic::log
