#pragma once
// Hands the memory the allocator keeps free back to the system. Freed
// memory otherwise stays with the process, which keeps the size of its
// peak: called after a screen has let go of a large share of what it used.
// The background thread does it, as it frees what free_off_loop gives it:
// giving back and unmapping pages costs the kernel about a millisecond for
// every few megabytes, which the frame that drops a screen cannot spare.
#include <utility>

#include "runtime/core/background_queue.h"

namespace rt {

void return_free_memory();

// The value is destroyed on the background thread (what it holds must
// touch nothing of the loop: a picture's pixels, a file's bytes).
template <class T>
void free_off_loop(T&& in_value) {
    background_queue::main().post([held = std::forward<T>(in_value)] {});
}

// Large blocks (pictures, sheets, decoded files) are mapped each on its own
// and go back to the system when freed. The allocator would otherwise raise
// that size as large blocks are freed, and keep later ones in its heaps,
// where a block freed by another thread than the one that made it (a
// picture decoded off the loop) stays free in that thread's heap, unusable
// by the loop. Called once at start.
void return_large_blocks_when_freed();

}  // namespace rt
