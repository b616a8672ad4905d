// Describes what the compiler knows of the game, in the form that engine/script/BridgeCatalog.h reads.
#pragma once

#include <map>
#include <string>

namespace clang {
class Sema;
}

namespace kelm {

// Scripts can call into both, but replace only the game's methods.
enum class Origin { Engine, Game };

// By absolute path.
using Headers = std::map<std::string, Origin>;

// Also prints how many of the game's methods can be overridden.
std::string DescribeProgram(clang::Sema& sema, const Headers& headers);

}  // namespace kelm
