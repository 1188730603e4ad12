#include "platform/session_link.h"

#include <string>

#include "logic/Session.h"
#include "platform/platform_mgr.h"

namespace platform {

void session_link::install() {
    logic::Session::platform_calls calls;
    calls.init = [] {
        iplatform* current = platform_mgr::getInstance().current_platform();
        return current && current->init();
    };
    calls.current_type = [] { return platform_mgr::getInstance().current_platform_type(); };
    calls.init_additional_api = [](const std::string& in_uid, unsigned in_db_index) {
        iplatform* current = platform_mgr::getInstance().current_platform();
        return current && current->init_additional_api(in_uid, in_db_index);
    };
    logic::Session::getInstance().set_platform_calls(std::move(calls));
}

}  // namespace platform
