// Where tests find the project's files, and where they may write.
#pragma once

#include <filesystem>

namespace kelm {

std::filesystem::path SourceFolder();

// build/<preset>/, which holds bin/ and the packed content/.
std::filesystem::path BuildFolder();

// An empty folder of this process's own, removed when it ends.
std::filesystem::path ScratchFolder();

}  // namespace kelm
