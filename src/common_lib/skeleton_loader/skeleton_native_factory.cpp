/*
 * Makes the factory on its first request, as a member of the application scope, over a registry
 * that only this file can reach.
 */
#include "common_lib/skeleton_loader/skeleton_native_factory.h"

#include <memory>

#include "common_lib/owner/owners.h"
#include "runtime/display/asset_registry.h"

namespace common_lib::skeleton_loader {

namespace {

// A function static, so a factory made again after end_all() gets the same registry.
rt::asset_registry& classic_registry() {
    static rt::asset_registry registry;
    return registry;
}

}  // namespace

skeleton_native_factory& skeleton_native_factory::getInstance() {
    return common_lib::owner::application().get<skeleton_native_factory>(
        [] { return std::unique_ptr<skeleton_native_factory>(new skeleton_native_factory()); });
}

skeleton_native_factory::skeleton_native_factory() : skeleton_preloading(classic_registry(), TAG) {}

}  // namespace common_lib::skeleton_loader
