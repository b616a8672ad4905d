// Fetches the bytes of a table's file, or of the combined asset.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "resources/ABType.h"

namespace kelm {

// The path has no extension. `done` is called exactly once, possibly at once, and the bytes last until it returns.
// A file that is missing is logged, and `done` gets nothing.
void RequestTableFile(ABType kind, const std::string& path, std::function<void(std::optional<std::string_view>)> done);

}  // namespace kelm
