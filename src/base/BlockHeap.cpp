#include "base/BlockHeap.h"

#include <sys/mman.h>

#include <cstdint>
#include <limits>
#include <new>
#include <utility>

namespace kelm {

BlockHeap::~BlockHeap() {
  for (void* region : m_regions) munmap(region, kRegionBytes);
}

// An empty request still gets a block of its own, distinct from every other.
size_t BlockHeap::BlockSize(size_t bytes) noexcept {
  return bytes == 0 ? kAlign : (bytes + kAlign - 1) / kAlign * kAlign;
}

void* BlockHeap::Allocate(size_t bytes) {
  if (bytes > std::numeric_limits<size_t>::max() - kAlign) throw std::bad_alloc();
  const size_t size = BlockSize(bytes);
  if (!FromRegions(size)) {
    void* block = ::operator new(size, std::align_val_t{kAlign});
    std::lock_guard lock(m_mutex);
    m_inUse += size;
    return block;
  }
  std::lock_guard lock(m_mutex);
  FreeBlock*& free = m_free[size / kAlign - 1];
  void* block = nullptr;
  if (free) {
    block = std::exchange(free, free->next);
  } else {
    if (static_cast<size_t>(m_end - m_next) < size) NewRegion();
    block = std::exchange(m_next, m_next + size);
  }
  m_inUse += size;
  return block;
}

void BlockHeap::Free(void* block, size_t bytes) noexcept {
  if (!block) return;
  const size_t size = BlockSize(bytes);
  if (!FromRegions(size)) {
    ::operator delete(block, std::align_val_t{kAlign});
    std::lock_guard lock(m_mutex);
    m_inUse -= size;
    return;
  }
  std::lock_guard lock(m_mutex);
  m_inUse -= size;
  FreeBlock*& free = m_free[size / kAlign - 1];
  free = new (block) FreeBlock{free};
}

size_t BlockHeap::BytesInUse() const {
  std::lock_guard lock(m_mutex);
  return m_inUse;
}

// The rest of the region before is left: it is less than the largest block.
void BlockHeap::NewRegion() {
  // Twice the size is asked for, so that an aligned region lies within; what lies around it is given back.
  void* mapped = mmap(nullptr, 2 * kRegionBytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
  if (mapped == MAP_FAILED) throw std::bad_alloc();
  const auto start = reinterpret_cast<uintptr_t>(mapped);
  const uintptr_t aligned = (start + kRegionBytes - 1) & ~(kRegionBytes - 1);
  if (aligned > start) munmap(mapped, aligned - start);
  if (const uintptr_t after = start + 2 * kRegionBytes - (aligned + kRegionBytes); after > 0) {
    munmap(reinterpret_cast<void*>(aligned + kRegionBytes), after);
  }
  void* region = reinterpret_cast<void*>(aligned);
  try {
    m_regions.push_back(region);
  } catch (...) {
    munmap(region, kRegionBytes);
    throw;
  }
  // Only a hint: without huge pages the blocks still lie together.
  madvise(region, kRegionBytes, MADV_HUGEPAGE);
  m_next = static_cast<std::byte*>(region);
  m_end = m_next + kRegionBytes;
}

}  // namespace kelm
