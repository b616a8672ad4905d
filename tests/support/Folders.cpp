/*
 * Gives the build's configured paths, and a scratch folder made on first use and shared by the
 * whole process.
 */
#include "tests/support/Folders.h"

#include <unistd.h>

#include <cstdlib>

#include "base/Fault.h"

namespace kelm {
namespace {

struct Scratch {
  Scratch() {
    std::string pattern = std::filesystem::temp_directory_path() / "kelm-test-XXXXXX";
    // mkdtemp writes the chosen name over the X's in place, so the pattern is the real path
    // afterwards.
    if (!mkdtemp(pattern.data())) Fail("cannot make a folder like {}", pattern);
    path = pattern;
  }
  ~Scratch() {
    std::error_code ignored;
    // A forked child inherits this object; comparing process ids keeps its exit from deleting the
    // parent's folder.
    if (getpid() == owner) std::filesystem::remove_all(path, ignored);
  }

  std::filesystem::path path;
  pid_t owner = getpid();
};

}  // namespace

std::filesystem::path SourceFolder() { return KELM_SOURCE_DIR; }

std::filesystem::path BuildFolder() { return KELM_BUILD_DIR; }

std::filesystem::path ScratchFolder() {
  static const Scratch scratch;
  return scratch.path;
}

}  // namespace kelm
