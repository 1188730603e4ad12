#include "platform/concrete_class/platform_none.h"

#include "logic/Session.h"
#include "logic/user/user_data.h"

namespace platform::concrete_class {

bool platform_none::get_my_info() {
    // The session itself refuses the login while not connected, once
    // logged in, or without a user id.
    logic::Session::getInstance().login_req(logic::user::user_data::getInstance().uid());
    return true;
}

}  // namespace platform::concrete_class
