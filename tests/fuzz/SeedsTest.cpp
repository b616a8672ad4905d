/*
 * Replays the stored seeds of each registered target as an ordinary test. A target without a seeds
 * folder fails it, because directory_iterator throws.
 */
#include <fstream>

#include "base/Fault.h"
#include "tests/fuzz/FuzzTarget.h"
#include "tests/support/Errors.h"
#include "tests/support/Folders.h"

namespace kelm {

TEST(Fuzz, Seeds) {
  SetLogPrinting(false);
  for (const auto& [name, target] : FuzzTargets()) {
    for (const auto& seed : std::filesystem::directory_iterator(SourceFolder() / "tests/fuzz/seeds" / name)) {
      std::ifstream file(seed.path(), std::ios::binary);
      const std::string input(std::istreambuf_iterator<char>(file), {});
      EXPECT_NO_THROW(target(input)) << seed.path();
    }
  }
  // Targets may log errors, so those are taken here at the end.
  TakeErrors();
}

}  // namespace kelm
