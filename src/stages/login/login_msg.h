#pragma once
// The "making your account" panel of the login screen; the screen keeps it
// hidden and hides it again on start, nothing shows it.
#include <memory>

#include "runtime/display/container.h"

namespace rt {
class texture_atlas;
}

namespace stages::login {

class login_msg : public rt::container {
public:
    static constexpr double WIDTH = 713;
    static constexpr double HEIGHT = 157;

    explicit login_msg(const std::shared_ptr<rt::texture_atlas>& in_atlas);
};

}  // namespace stages::login
