#pragma once
// Makes the platform object of a platform type number.
#include <memory>

#include "platform/iplatform.h"

namespace platform {

class platform_factory {
public:
    // None for a type this game does not have.
    std::unique_ptr<iplatform> create(unsigned in_type) const;
};

}  // namespace platform
