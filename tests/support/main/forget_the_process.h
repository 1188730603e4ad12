#pragma once
// What a process of the game leaves behind, forgotten as if it had ended:
// every owner's objects (the run first, the application last), what the
// game put in the runtime's process-wide registries, the settings read and
// the screen sizes measured. The file roots are the caller's to keep or
// reset.
#include "common_lib/owner/owners.h"
#include "conf.h"
#include "logic/enums.h"
#include "runtime/anim/juggler.h"
#include "runtime/display/asset_registry.h"
#include "runtime/skeleton/skeleton_factory.h"
#include "runtime/text/fonts.h"

namespace kolu_test {

inline void forget_the_process() {
    common_lib::owner::end_all();
    rt::juggler::main().clear();
    rt::skeleton_factory::main().clear();
    rt::asset_registry::main().clear();
    rt::fonts::current().clear();
    conf::forget_settings();
    logic::enums::forget_layout();
}

}  // namespace kolu_test
