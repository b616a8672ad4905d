/*
 * Tries the heap's rules from outside, by writing to its blocks, comparing their addresses and
 * reading the count of bytes in use. Free is handed the requested size along with the address, so
 * callers must keep both. The last test goes through New and Ptr to the shared CrowdHeap instead
 * of a heap of its own.
 */
#include "base/BlockHeap.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <cstring>
#include <map>
#include <vector>

#include "base/Ptr.h"

namespace kelm {
namespace {

struct Block {
  std::byte* at;
  size_t bytes;
};

// Fills each block with a mark of its own, so that two blocks that overlap spoil each other's.
void Mark(const Block& block, size_t mark) { std::memset(block.at, static_cast<int>(mark & 0xff), block.bytes); }

// Only the mark's low byte is compared, as Mark wrote it: block 257 is looked for as 1. An empty
// block counts as intact.
bool Intact(const Block& block, size_t mark) {
  for (size_t at = 0; at < block.bytes; ++at) {
    if (block.at[at] != static_cast<std::byte>(mark & 0xff)) return false;
  }
  return true;
}

TEST(BlockHeap, BlocksAreAlignedApartAndCountedWhetherCutHereOrTakenFromTheGeneralHeap) {
  for (const bool ownRegions : {true, false}) {
    SCOPED_TRACE(ownRegions ? "own regions" : "general heap");
    BlockHeap heap(ownRegions);
    // Enough blocks of the largest class to need several regions, with small, odd, empty and oversized ones.
    const std::vector<size_t> sizes{0, 1, 63, 64, 65, 200, BlockHeap::kLargest, BlockHeap::kLargest + 1, 100000};
    std::vector<Block> blocks;
    size_t cut = 0;
    for (int round = 0; round < 700; ++round) {
      for (const size_t bytes : round < 4 ? sizes : std::vector<size_t>{BlockHeap::kLargest}) {
        blocks.push_back({static_cast<std::byte*>(heap.Allocate(bytes)), bytes});
        // An empty request counts as one whole kAlign, and the rest round up to a multiple of it:
        // with 64, 65 bytes count as 128.
        cut += bytes == 0 ? BlockHeap::kAlign : (bytes + BlockHeap::kAlign - 1) / BlockHeap::kAlign * BlockHeap::kAlign;
      }
    }
    EXPECT_EQ(heap.BytesInUse(), cut);
    // Every block is marked before the first is checked, so that a later mark written over an
    // earlier block shows.
    for (size_t index = 0; index < blocks.size(); ++index) {
      EXPECT_EQ(reinterpret_cast<uintptr_t>(blocks[index].at) % BlockHeap::kAlign, 0u) << index;
      Mark(blocks[index], index);
    }
    // Empty blocks carry no mark, so only their addresses can show one handed out twice.
    std::map<std::byte*, size_t> starts;
    for (size_t index = 0; index < blocks.size(); ++index) {
      EXPECT_TRUE(Intact(blocks[index], index)) << "block " << index << " of " << blocks[index].bytes << " bytes";
      EXPECT_TRUE(starts.emplace(blocks[index].at, index).second) << "two requests got one block";
    }
    for (const Block& block : blocks) heap.Free(block.at, block.bytes);
    EXPECT_EQ(heap.BytesInUse(), 0u);
  }
}

TEST(BlockHeap, AGivenBackBlockServesTheNextRequestOfItsSizeOnly) {
  BlockHeap heap(true);
  void* small = heap.Allocate(100);
  heap.Allocate(100);
  heap.Free(small, 100);
  // 100 and 128 bytes take two cache lines alike; 129 takes three.
  void* larger = heap.Allocate(129);
  EXPECT_NE(larger, small);
  void* again = heap.Allocate(128);
  EXPECT_EQ(again, small);
  // The block is in use again, so this request must get another.
  EXPECT_NE(heap.Allocate(100), small);
}

// A region is used to its last byte: blocks of the largest class fill one exactly, and the next opens another.
TEST(BlockHeap, BlocksFillARegionToItsEndBeforeTheNextIsOpened) {
  BlockHeap heap(true);
  constexpr size_t kPerRegion = BlockHeap::kRegionBytes / BlockHeap::kLargest;
  const auto first = reinterpret_cast<uintptr_t>(heap.Allocate(BlockHeap::kLargest));
  ASSERT_EQ(first % BlockHeap::kRegionBytes, 0u) << "a region starts on its own size";
  uintptr_t last = first;
  // Counts from 1, as the first block is already taken: with 4 to a region, the last would start 3
  // blocks in.
  for (size_t count = 1; count < kPerRegion; ++count)
    last = reinterpret_cast<uintptr_t>(heap.Allocate(BlockHeap::kLargest));
  EXPECT_EQ(last, first + BlockHeap::kRegionBytes - BlockHeap::kLargest);
  const auto next = reinterpret_cast<uintptr_t>(heap.Allocate(BlockHeap::kLargest));
  EXPECT_EQ(next % BlockHeap::kRegionBytes, 0u);
  EXPECT_NE(next, first);
}

TEST(BlockHeap, ARequestTooLargeToRoundIsRefused) {
  BlockHeap heap(true);
  // Rounding this up to a multiple of 64 would wrap: adding 63 gives 59, which rounds down to 0
  // bytes.
  EXPECT_THROW(heap.Allocate(SIZE_MAX - 3), std::bad_alloc);
  EXPECT_EQ(heap.BytesInUse(), 0u);
}

struct Dweller {
  using InCrowdHeap = void;
  explicit Dweller(int value) : value(value) {}
  int value;
  std::array<std::byte, 300> load{};
};

TEST(BlockHeap, ObjectsOfTakingPartClassesAreMadeInTheCrowdsHeap) {
  const size_t before = CrowdHeap::BytesInUse();
  {
    // Leaving this scope destroys the Ptrs and with them the objects, so the count must fall back
    // to where it began.
    std::vector<Ptr<Dweller>> crowd;
    for (int index = 0; index < 50; ++index) crowd.push_back(New<Dweller>(index));
    EXPECT_GE(CrowdHeap::BytesInUse(), before + 50 * sizeof(Dweller));
    for (int index = 0; index < 50; ++index) EXPECT_EQ(crowd[index]->value, index);
  }
  EXPECT_EQ(CrowdHeap::BytesInUse(), before);
}

}  // namespace
}  // namespace kelm
