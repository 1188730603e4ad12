/*
 * Creates the classic layer stack on first use; make_shared needs the public constructor, which
 * the private guard type marks as internal.
 */
#include "common_lib/layer/layer_manager.h"

#include <memory>

#include "common_lib/owner/owners.h"

namespace common_lib::layer {

const std::shared_ptr<layer_manager>& layer_manager::getInstance() {
    return common_lib::owner::application().get<std::shared_ptr<layer_manager>>(
        [] { return std::make_unique<std::shared_ptr<layer_manager>>(std::make_shared<layer_manager>(guard{})); });
}

}  // namespace common_lib::layer
