/*
 * Registers the idle screen as a factory: nothing is built here, and each run of the lambda makes
 * a fresh stage_idle.
 */
#include "stages/idle/stage_idle.h"

#include <memory>

#include "common_lib/stage/stage_manager.h"

namespace stages::idle {

void stage_idle::install() {
    using common_lib::stage::stage_enum;
    common_lib::stage::stage_manager::getInstance()->add_screen(stage_enum::ID_IDLE,
                                                                [] { return std::make_shared<stage_idle>(); });
}

}  // namespace stages::idle
