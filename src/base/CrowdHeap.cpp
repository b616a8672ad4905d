#include "base/CrowdHeap.h"

#include <sys/mman.h>

#include <array>
#include <cstdint>
#include <mutex>
#include <new>
#include <utility>

namespace kelm::CrowdHeap {
namespace {

// Larger objects are rare among those that take part, and go to the general heap.
constexpr size_t kLargest = 4096;
constexpr size_t kClasses = kLargest / kBlockAlign;
// The size of a huge page, and of the regions blocks are cut from.
constexpr size_t kRegionBytes = size_t{2} << 20;

// Under the address sanitizer every object comes from the general heap, where it is watched.
#if defined(__SANITIZE_ADDRESS__)
constexpr bool kOwnBlocks = false;
#elif defined(__has_feature)
constexpr bool kOwnBlocks = !__has_feature(address_sanitizer);
#else
constexpr bool kOwnBlocks = true;
#endif

struct FreeBlock {
  FreeBlock* next;
};

class Heap {
 public:
  void* Allocate(size_t bytes) {
    const size_t size = Rounded(bytes);
    if (!kOwnBlocks || size > kLargest) {
      std::lock_guard lock(m_mutex);
      m_inUse += size;
      return ::operator new(size, std::align_val_t{kBlockAlign});
    }
    std::lock_guard lock(m_mutex);
    m_inUse += size;
    FreeBlock*& free = m_free[size / kBlockAlign - 1];
    if (free) return std::exchange(free, free->next);
    if (static_cast<size_t>(m_end - m_next) < size) NewRegion();
    return std::exchange(m_next, m_next + size);
  }

  void Free(void* block, size_t bytes) noexcept {
    const size_t size = Rounded(bytes);
    std::lock_guard lock(m_mutex);
    m_inUse -= size;
    if (!kOwnBlocks || size > kLargest) return ::operator delete(block, std::align_val_t{kBlockAlign});
    FreeBlock*& free = m_free[size / kBlockAlign - 1];
    free = new (block) FreeBlock{free};
  }

  size_t BytesInUse() {
    std::lock_guard lock(m_mutex);
    return m_inUse;
  }

 private:
  static size_t Rounded(size_t bytes) { return (bytes + kBlockAlign - 1) / kBlockAlign * kBlockAlign; }

  // The rest of the region before is left: it is less than the largest block.
  void NewRegion() {
    // Twice the size is asked for, so that an aligned region lies within; what lies around it is given back.
    void* mapped = mmap(nullptr, 2 * kRegionBytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (mapped == MAP_FAILED) throw std::bad_alloc();
    const auto start = reinterpret_cast<uintptr_t>(mapped);
    const uintptr_t aligned = (start + kRegionBytes - 1) & ~(kRegionBytes - 1);
    if (aligned > start) munmap(mapped, aligned - start);
    if (const uintptr_t after = start + 2 * kRegionBytes - (aligned + kRegionBytes); after > 0) {
      munmap(reinterpret_cast<void*>(aligned + kRegionBytes), after);
    }
    // Only a hint: without huge pages the blocks still lie together.
    madvise(reinterpret_cast<void*>(aligned), kRegionBytes, MADV_HUGEPAGE);
    m_next = reinterpret_cast<std::byte*>(aligned);
    m_end = m_next + kRegionBytes;
  }

  std::mutex m_mutex;
  std::array<FreeBlock*, kClasses> m_free{};
  std::byte* m_next = nullptr;
  std::byte* m_end = nullptr;
  size_t m_inUse = 0;
};

// Never destroyed: objects held in it may outlive every static.
Heap& TheHeap() {
  static Heap* const heap = new Heap;
  return *heap;
}

}  // namespace

void* Allocate(size_t bytes) { return TheHeap().Allocate(bytes); }

void Free(void* block, size_t bytes) noexcept { TheHeap().Free(block, bytes); }

size_t BytesInUse() { return TheHeap().BytesInUse(); }

}  // namespace kelm::CrowdHeap
