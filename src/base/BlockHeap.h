// A heap of blocks made of whole cache lines. Blocks are cut one after another from large regions aligned to a huge
// page, and a block given back waits on the free list of its size for the next request of that size. The crowd's
// heap is one of these.
#pragma once

#include <array>
#include <cstddef>
#include <mutex>
#include <vector>

#include "base/CrowdHeap.h"

namespace kelm {

class BlockHeap {
 public:
  static constexpr size_t kAlign = CrowdHeap::kBlockAlign;
  // Larger objects are rare among those that take part, and go to the general heap.
  static constexpr size_t kLargest = 4096;
  // The size of a huge page, and of the regions blocks are cut from.
  static constexpr size_t kRegionBytes = size_t{2} << 20;

  // Without regions of its own every block comes from the general heap, where the address sanitizer watches it.
  explicit BlockHeap(bool ownRegions) : m_ownRegions(ownRegions) {}
  BlockHeap(const BlockHeap&) = delete;
  BlockHeap& operator=(const BlockHeap&) = delete;
  // Gives its regions back: whatever was cut from them must be gone by then.
  ~BlockHeap();

  // Safe from any thread. No request is too small: nothing still takes a block.
  void* Allocate(size_t bytes);
  // With the size it was asked for.
  void Free(void* block, size_t bytes) noexcept;
  // What is handed out and not yet given back, in blocks as cut.
  size_t BytesInUse() const;

 private:
  struct FreeBlock {
    FreeBlock* next;
  };

  static size_t BlockSize(size_t bytes) noexcept;
  bool FromRegions(size_t size) const { return m_ownRegions && size <= kLargest; }
  void NewRegion();

  const bool m_ownRegions;
  mutable std::mutex m_mutex;
  std::array<FreeBlock*, kLargest / kAlign> m_free{};
  std::byte* m_next = nullptr;
  std::byte* m_end = nullptr;
  std::vector<void*> m_regions;
  size_t m_inUse = 0;
};

}  // namespace kelm
