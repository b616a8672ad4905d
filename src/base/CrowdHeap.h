// The heap of what the creatures in sight are made of: their sprites, records and plates.
//
// Scans over a crowd read a few fields of each creature every frame. Spread over the general heap, the objects of a
// few hundred creatures lie on thousands of pages, and each read then waits for the processor to find its page.
// Here they lie together, in blocks of whole cache lines cut from large regions that the system may back with huge
// pages. A class takes part by declaring `using InCrowdHeap = void;`, which its subclasses inherit; New then makes
// it here.
#pragma once

#include <cstddef>

namespace kelm {

namespace CrowdHeap {

// Blocks are aligned to this, and sized in multiples of it.
inline constexpr size_t kBlockAlign = 64;

void* Allocate(size_t bytes);
void Free(void* block, size_t bytes) noexcept;
// What is handed out and not yet given back, in blocks as cut.
size_t BytesInUse();

}  // namespace CrowdHeap

template <class T>
concept InCrowdHeap = requires { typename T::InCrowdHeap; };

template <class T>
struct CrowdAllocator {
  using value_type = T;
  static_assert(alignof(T) <= CrowdHeap::kBlockAlign);

  CrowdAllocator() = default;
  template <class U>
  CrowdAllocator(const CrowdAllocator<U>&) {}

  T* allocate(size_t count) { return static_cast<T*>(CrowdHeap::Allocate(count * sizeof(T))); }
  void deallocate(T* block, size_t count) noexcept { CrowdHeap::Free(block, count * sizeof(T)); }

  template <class U>
  bool operator==(const CrowdAllocator<U>&) const {
    return true;
  }
};

}  // namespace kelm
