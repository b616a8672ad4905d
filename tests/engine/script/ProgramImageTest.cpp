#include "engine/script/ProgramImage.h"

#include <link.h>
#include <sys/mman.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <span>
#include <vector>

#include "base/Fault.h"
#include "tests/support/Errors.h"

namespace kelm {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

constexpr uintptr_t kBlock = 64 * 1024;
constexpr uintptr_t kGibibyte = uintptr_t{1} << 30;

uintptr_t LowestSegment() {
  uintptr_t lowest = UINTPTR_MAX;
  dl_iterate_phdr(
      [](dl_phdr_info* info, size_t, void* result) {
        auto& found = *static_cast<uintptr_t*>(result);
        for (const auto& segment : std::span(info->dlpi_phdr, info->dlpi_phnum)) {
          if (segment.p_type == PT_LOAD) found = std::min<uintptr_t>(found, info->dlpi_addr + segment.p_vaddr);
        }
        return 1;
      },
      &lowest);
  return lowest;
}

// Takes every free block of the gibibyte below the program, for as long as it lives.
class CrowdedBelow {
 public:
  CrowdedBelow() {
    const uintptr_t start = LowestSegment();
    for (uintptr_t below = kBlock; below <= kGibibyte && below <= start; below += kBlock) {
      void* block = mmap(reinterpret_cast<void*>(start - below), kBlock, PROT_NONE,
                         MAP_PRIVATE | MAP_ANONYMOUS | MAP_FIXED_NOREPLACE | MAP_NORESERVE, -1, 0);
      if (block != MAP_FAILED) m_taken.push_back(block);
    }
  }
  CrowdedBelow(const CrowdedBelow&) = delete;
  ~CrowdedBelow() {
    for (void* block : m_taken) munmap(block, kBlock);
  }

 private:
  std::vector<void*> m_taken;
};

// A slot jumps to its relay with a 32-bit distance: a relay farther away would send the call anywhere, so where the
// memory near the program is all taken, a redirection is refused.
TEST(ProgramImage, ARedirectionWithNoRoomNearTheProgramIsRefused) {
  script::ProgramImage image;
  void* function = image.AddressOf("_ZN4kelm7Utility10DateFormatB5cxx11Ev");
  ASSERT_TRUE(function);
  ASSERT_TRUE(image.HasSlot(function));
  bool redirected = true;
  {
    const CrowdedBelow crowded;
    EXPECT_THAT([&] { image.Redirect(function, nullptr); },
                ThrowsMessage<Fault>(HasSubstr("there is no free memory near the program")));
    redirected = std::memcmp(function, "\x0f\x1f\x44\x00\x08", 5) != 0;
  }
  if (redirected) image.Restore(function);
  EXPECT_FALSE(redirected) << "the slot is left as it was";

  // With room again, the relay lies within reach.
  image.Redirect(function, nullptr);
  int32_t distance;
  std::memcpy(&distance, static_cast<char*>(function) + 1, sizeof distance);
  const auto relay = reinterpret_cast<uintptr_t>(script::ProgramImage::PastSlot(function)) + distance;
  image.Restore(function);
  EXPECT_LT(relay, LowestSegment());
  // A program loaded in the lowest gibibyte, as the sanitizers' builds may be, has less room below it.
  EXPECT_GE(relay, LowestSegment() > kGibibyte ? LowestSegment() - kGibibyte : 0);
}

// The permissions of the mapping that holds `address`, as /proc/self/maps gives them ("r-xp").
std::string PermissionsAt(const void* address) {
  std::ifstream maps("/proc/self/maps");
  const auto wanted = reinterpret_cast<uintptr_t>(address);
  for (std::string line; std::getline(maps, line);) {
    uintptr_t start = 0;
    uintptr_t end = 0;
    char permissions[5] = {};
    if (std::sscanf(line.c_str(), "%lx-%lx %4s", &start, &end, permissions) == 3 && wanted >= start && wanted < end) {
      return permissions;
    }
  }
  return "";
}

// Code is writable only while a slot or a relay is being written: other threads may run it, and nothing else may
// change it.
TEST(ProgramImage, CodeIsLeftAsItWasExceptForTheSlot) {
  script::ProgramImage image;
  void* function = image.AddressOf("_ZN4kelm7Utility10DateFormatB5cxx11Ev");
  ASSERT_TRUE(function);
  const std::string before = PermissionsAt(function);
  EXPECT_EQ(before.substr(0, 3), "r-x");
  image.Redirect(function, nullptr);
  EXPECT_EQ(PermissionsAt(function), before);
  int32_t distance;
  std::memcpy(&distance, static_cast<char*>(function) + 1, sizeof distance);
  const auto* relay = static_cast<char*>(script::ProgramImage::PastSlot(function)) + distance;
  EXPECT_EQ(PermissionsAt(relay).substr(0, 3), "r-x");
  image.Restore(function);
  EXPECT_EQ(PermissionsAt(function), before);
  EXPECT_EQ(std::memcmp(function, "\x0f\x1f\x44\x00\x08", 5), 0);
}

}  // namespace
}  // namespace kelm
