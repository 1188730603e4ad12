#include "platform/concrete_class/platform_none.h"

#include "logic/Session.h"
#include "logic/friend/friend_connect_manager.h"
#include "logic/user/user_data.h"

namespace platform::concrete_class {

bool platform_none::get_my_info() {
    // The session itself refuses the login while not connected, once
    // logged in, or without a user id.
    logic::Session::getInstance().login_req(logic::user::user_data::getInstance().uid());
    return true;
}

// Offline the server link sends nothing and the list stays empty.
bool platform_none::get_friends() { return logic::friend_::friend_connect_manager::getInstance().send_friend_get_req(); }

}  // namespace platform::concrete_class
