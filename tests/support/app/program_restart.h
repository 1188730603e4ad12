#pragma once
// The whole program closed as a player closes it (the screen let go, every
// store on disk) and started again on the same storage and cache, with
// nothing of the first process left: the game's objects and the runtime's
// registries forgotten, the settings read anew.
#include <memory>

#include "common_lib/stage/stage_enum.h"
#include "runtime/io/file_roots.h"
#include "runtime/io/local_store.h"
#include "support/app/whole_program.h"
#include "support/main/forget_the_process.h"

namespace kolu_test {

inline void restart_program(whole_program& io_program) {
    whole_program::screens()->change_stage(common_lib::stage::stage_enum::ID_IDLE);
    io_program.frames(2);
    rt::local_store::wait_for_writes();
    const rt::file_roots roots = rt::file_roots::current();
    io_program.stop();
    forget_the_process();
    rt::file_roots::current() = roots;
    io_program.start();
}

inline void restart_program(std::unique_ptr<whole_program>& io_program) { restart_program(*io_program); }

}  // namespace kolu_test
