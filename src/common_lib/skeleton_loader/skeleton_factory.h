#pragma once
// The process's skeleton factory for the GPU display tree: every skeleton
// animation of the game is loaded into it and built from it.
#include "common_lib/skeleton_loader/skeleton_preloading.h"

namespace common_lib::skeleton_loader {

class skeleton_factory final : public skeleton_preloading {
public:
    static constexpr const char* TAG = "skeleton_factory";

    static skeleton_factory& getInstance();

private:
    skeleton_factory();
};

}  // namespace common_lib::skeleton_loader
