#pragma once
// Hands the memory the allocator keeps free back to the system. Freed
// memory otherwise stays with the process, which keeps the size of its
// peak: called after a screen has let go of a large share of what it used.

namespace rt {

void return_free_memory();

}  // namespace rt
