#include "common_lib/layer/gpu/layer_manager.h"

namespace common_lib::layer::gpu {

const std::shared_ptr<layer_manager>& layer_manager::getInstance() {
    static const std::shared_ptr<layer_manager> instance = std::make_shared<layer_manager>(guard{});
    return instance;
}

}  // namespace common_lib::layer::gpu
