#pragma once
// The twin of skeleton_factory for the classic display list, with the same
// loading rules. Its atlases stay apart from the GPU tree's registry.
#include "common_lib/skeleton_loader/skeleton_preloading.h"

namespace common_lib::skeleton_loader {

class skeleton_native_factory final : public skeleton_preloading {
public:
    static constexpr const char* TAG = "skeleton_native_factory";

    static skeleton_native_factory& getInstance();

private:
    skeleton_native_factory();
};

}  // namespace common_lib::skeleton_loader
