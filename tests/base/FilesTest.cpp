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

}  // namespace
}  // namespace kelm
