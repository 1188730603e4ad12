#pragma once
// Holds the platform the game takes its friends and login from. The
// start-up selects the platform without a social network (type 0).
#include <memory>

#include "platform/iplatform.h"
#include "platform/platform_factory.h"

namespace platform {

class platform_mgr {
public:
    static platform_mgr& getInstance();

    platform_mgr(const platform_mgr&) = delete;
    platform_mgr& operator=(const platform_mgr&) = delete;

    // False, changing nothing, for a type the factory does not make.
    bool set_platform_using_factory(unsigned in_type);
    // False, changing nothing, for no platform.
    bool set_platform(unsigned in_type, std::unique_ptr<iplatform> in_platform);

    // None until the first selection.
    iplatform* current_platform() const { return current_platform_.get(); }
    unsigned current_platform_type() const { return current_platform_type_; }

private:
    platform_mgr() = default;

    platform_factory factory_;
    std::unique_ptr<iplatform> current_platform_;
    unsigned current_platform_type_ = 0;
};

}  // namespace platform
