#include "runtime/core/free_memory.h"

#include <cstdlib>
#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace rt {

void return_free_memory() {
#if defined(__GLIBC__)
    background_queue::main().post([] { malloc_trim(0); });
#endif
}

void return_large_blocks_when_freed() {
#if defined(__GLIBC__)
    // The allocator's own starting size; setting it stops it from rising.
    constexpr int LARGE_BLOCK_BYTES = 128 * 1024;
    mallopt(M_MMAP_THRESHOLD, LARGE_BLOCK_BYTES);
#endif
}

}  // namespace rt
