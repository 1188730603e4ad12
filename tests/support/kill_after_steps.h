#pragma once
// A kill at a chosen disk step, in a child process: the parent runs one
// (disabled) test of its own program on its own storage directory, and the
// child is killed right after the store writer's k-th disk step from the
// moment it says (a record replaced, a journal written or removed, as
// store_commit counts them), leaving the disk exactly as a kill there
// would. The parent then reads what a start after the kill finds.
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <cstddef>
#include <cstdlib>
#include <string>

#include "runtime/io/file_roots.h"
#include "runtime/io/local_store.h"
#include "runtime/io/store_commit.h"
#include "support/child_test.h"

namespace kolu_test {

inline constexpr const char* KILL_STORAGE = "KOLU_KILL_STORAGE";
inline constexpr const char* KILL_STEPS = "KOLU_KILL_STEPS";

// The parent's side: true when the child test ran on this storage and was
// killed after in_steps disk steps.
inline bool child_killed_after_steps(const std::string& in_child_test, std::size_t in_steps) {
    rt::local_store::wait_for_writes();
    const int status = run_child_test(in_child_test, {{KILL_STORAGE, rt::file_roots::current().storage_dir().string()},
                                                      {KILL_STEPS, std::to_string(in_steps)}});
    return WIFSIGNALED(status) && SIGKILL == WTERMSIG(status);
}

// The child's side, before its stores are read: the parent's storage
// directory, or none when not run as a child.
inline bool take_parent_storage() {
    const char* dir = std::getenv(KILL_STORAGE);
    if (!dir) return false;
    rt::file_roots::current().set_storage_dir(dir);
    return true;
}

// The child's side, right before the action: what was written so far is
// on disk, and from now on the process dies after the parent's number of
// disk steps.
inline void kill_after_parent_steps() {
    rt::local_store::wait_for_writes();
    static std::atomic<long> left;
    left = std::atol(std::getenv(KILL_STEPS) ? std::getenv(KILL_STEPS) : "0");
    rt::store_commit::set_step_gate([] {
        if (left.fetch_sub(1) <= 0) ::kill(::getpid(), SIGKILL);
        return true;
    });
}

// The child's side, after the action: every step it took is run, then the
// process dies anyway, as the parent expects of a child it killed.
inline void die_after_writes() {
    rt::local_store::wait_for_writes();
    ::kill(::getpid(), SIGKILL);
}

}  // namespace kolu_test
