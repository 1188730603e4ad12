/*
 * Creates the shared dispatcher on the first call to platform_events().
 */
#include "runtime/core/platform_events.h"

namespace rt {

event_dispatcher& platform_events() {
    static event_dispatcher instance;
    return instance;
}

}  // namespace rt
