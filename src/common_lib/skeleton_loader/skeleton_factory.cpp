#include "common_lib/skeleton_loader/skeleton_factory.h"

#include "runtime/display/asset_registry.h"

namespace common_lib::skeleton_loader {

skeleton_factory& skeleton_factory::getInstance() {
    static skeleton_factory instance;
    return instance;
}

// Its atlases sit in the shared registry beside the screens' atlases,
// where part textures are looked up by name.
skeleton_factory::skeleton_factory() : skeleton_preloading(rt::asset_registry::main(), TAG) {}

}  // namespace common_lib::skeleton_loader
