#include "common_lib/skeleton_loader/skeleton_factory.h"

#include <memory>

#include "common_lib/owner/owners.h"
#include "runtime/display/asset_registry.h"

namespace common_lib::skeleton_loader {

skeleton_factory& skeleton_factory::getInstance() {
    return common_lib::owner::application().get<skeleton_factory>(
        [] { return std::unique_ptr<skeleton_factory>(new skeleton_factory()); });
}

// Its atlases sit in the shared registry beside the screens' atlases,
// where part textures are looked up by name.
skeleton_factory::skeleton_factory() : skeleton_preloading(rt::asset_registry::main(), TAG) {}

}  // namespace common_lib::skeleton_loader
