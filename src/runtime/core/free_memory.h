#pragma once
// Hands the memory the allocator keeps free back to the system. Freed
// memory otherwise stays with the process, which keeps the size of its
// peak: called after a screen has let go of a large share of what it used.

namespace rt {

void return_free_memory();

// Large blocks (pictures, sheets, decoded files) are mapped each on its own
// and go back to the system when freed. The allocator would otherwise raise
// that size as large blocks are freed, and keep later ones in its heaps,
// where a block freed by another thread than the one that made it (a
// picture decoded off the loop) stays free in that thread's heap, unusable
// by the loop. Called once at start.
void return_large_blocks_when_freed();

}  // namespace rt
