// How much of the heap the program holds, for tests that check memory is given back.
#pragma once

#include <malloc.h>
#include <sanitizer/allocator_interface.h>

#include <cstdint>

#include "base/CrowdHeap.h"

namespace kelm {

// Bytes held in blocks of the heap, the crowd heap's included. Under the address checker, which keeps its own heap
// and leaves the system's statistics empty, it asks the checker instead.
inline int64_t BytesInUse() {
#if __has_feature(address_sanitizer)
  return static_cast<int64_t>(__sanitizer_get_current_allocated_bytes());
#else
  return static_cast<int64_t>(mallinfo2().uordblks + CrowdHeap::BytesInUse());
#endif
}

}  // namespace kelm
