#include "base/Allocator.h"

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace kelm {

void KeepFewAllocatorHeaps() {
#if defined(__GLIBC__)
  // Two heaps: enough that a worker's burst seldom waits for the main thread, few enough that freed pages are
  // found again by whoever allocates next.
  mallopt(M_ARENA_MAX, 2);
#endif
}

}  // namespace kelm
