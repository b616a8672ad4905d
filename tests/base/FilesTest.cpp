#include "base/Files.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <iterator>

#include "base/Fault.h"
#include "tests/support/Folders.h"

namespace kelm {
namespace {

// A program started with its standard input closed gets descriptor 0 for the first file it opens.
TEST(Files, AWriteReplacesTheFileWholeEvenOnTheFirstDescriptor) {
  const auto folder = ScratchFolder() / "kept";
  Files::WriteAtomically(folder / "world.txt", "old");
  close(STDIN_FILENO);
  Files::WriteAtomically(folder / "world.txt", "new");
  EXPECT_EQ(Files::ReadText(folder / "world.txt"), "new");
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder), {}), 1) << "no draft is left beside it";

  // Under a file no folder can be made: the write fails, and the file stays as it was.
  EXPECT_THROW(Files::WriteAtomically(folder / "world.txt" / "inner.txt", "x"), Fault);
  EXPECT_EQ(Files::ReadText(folder / "world.txt"), "new");
}

// A settings or world file is written again and again over a session: each write gives its descriptor back.
TEST(Files, WritesKeepNoDescriptorOpen) {
  const auto folder = ScratchFolder() / "often";
  Files::WriteAtomically(folder / "settings.txt", "first");
  const auto open = [] { return std::distance(std::filesystem::directory_iterator("/proc/self/fd"), {}); };
  const auto before = open();
  for (int i = 0; i < 20; ++i) Files::WriteAtomically(folder / "settings.txt", std::to_string(i));
  EXPECT_EQ(open(), before);
  EXPECT_EQ(Files::ReadText(folder / "settings.txt"), "19");
}

}  // namespace
}  // namespace kelm
