#include "base/CrowdHeap.h"

#include "base/BlockHeap.h"

namespace kelm {
namespace {

// Under the address sanitizer every object comes from the general heap, where it is watched.
#if defined(__SANITIZE_ADDRESS__)
constexpr bool kOwnBlocks = false;
#elif defined(__has_feature)
constexpr bool kOwnBlocks = !__has_feature(address_sanitizer);
#else
constexpr bool kOwnBlocks = true;
#endif

// Never destroyed: objects held in it may outlive every static.
BlockHeap& TheHeap() {
  static BlockHeap* const heap = new BlockHeap(kOwnBlocks);
  return *heap;
}

}  // namespace

namespace CrowdHeap {

void* Allocate(size_t bytes) { return TheHeap().Allocate(bytes); }

void Free(void* block, size_t bytes) noexcept { TheHeap().Free(block, bytes); }

size_t BytesInUse() { return TheHeap().BytesInUse(); }

}  // namespace CrowdHeap
}  // namespace kelm
