/*
 * Creates the shared GPU layer stack on first use and switches touches for its lower layers.
 */
#include "common_lib/layer/gpu/layer_manager.h"

#include <memory>

#include "common_lib/owner/owners.h"

namespace common_lib::layer::gpu {

const std::shared_ptr<layer_manager>& layer_manager::getInstance() {
    return common_lib::owner::application().get<std::shared_ptr<layer_manager>>(
        [] { return std::make_unique<std::shared_ptr<layer_manager>>(std::make_shared<layer_manager>(guard{})); });
}

void layer_manager::set_lower_touchable(bool in_touchable) {
    lower_touchable_ = in_touchable;
    // The end is exclusive: ids 0 to 15 change, 16 and up do not. Before init_layer only the flag
    // is stored.
    for (unsigned i = to_index(layer_enum::START_LAYER); i < to_index(layer_enum::LAYER_LOADING); ++i)
        if (const auto layer = get_layer(layer_id{i})) layer->set_touchable(in_touchable);
}

}  // namespace common_lib::layer::gpu
