/*
 * Makes a new platform object, owned by the caller, for type 0, and a null pointer for every other
 * number.
 */
#include "platform/platform_factory.h"

#include "platform/concrete_class/platform_none.h"
#include "platform/platform_enum.h"

namespace platform {

std::unique_ptr<iplatform> platform_factory::create(unsigned in_type) const {
    if (in_type == platform_enum::TYPE_NONE) return std::make_unique<concrete_class::platform_none>();
    return nullptr;
}

}  // namespace platform
