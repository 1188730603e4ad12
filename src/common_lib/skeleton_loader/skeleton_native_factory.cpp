#include "common_lib/skeleton_loader/skeleton_native_factory.h"

#include "runtime/display/asset_registry.h"

namespace common_lib::skeleton_loader {

namespace {

rt::asset_registry& classic_registry() {
    static rt::asset_registry registry;
    return registry;
}

}  // namespace

skeleton_native_factory& skeleton_native_factory::getInstance() {
    static skeleton_native_factory instance;
    return instance;
}

skeleton_native_factory::skeleton_native_factory() : skeleton_preloading(classic_registry(), TAG) {}

}  // namespace common_lib::skeleton_loader
