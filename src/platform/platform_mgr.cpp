/*
 * Keeps one current platform together with its type number, both replaced in a single step through
 * set_platform.
 */
#include "platform/platform_mgr.h"

#include <memory>

#include "common_lib/owner/owners.h"

namespace platform {

platform_mgr& platform_mgr::getInstance() {
    return common_lib::owner::application().get<platform_mgr>(
        [] { return std::unique_ptr<platform_mgr>(new platform_mgr()); });
}

bool platform_mgr::set_platform_using_factory(unsigned in_type) {
    return set_platform(in_type, factory_.create(in_type));
}

bool platform_mgr::set_platform(unsigned in_type, std::unique_ptr<iplatform> in_platform) {
    // A null from the factory ends here, before either field is touched, so the number never
    // describes a different object.
    if (!in_platform) return false;
    current_platform_ = std::move(in_platform);
    current_platform_type_ = in_type;
    return true;
}

}  // namespace platform
