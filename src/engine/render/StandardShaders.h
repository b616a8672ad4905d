// The texts of the shaders that are built into the program.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace kelm {

// Nothing when `name` is not one of StandardShader.
std::optional<std::string> StandardShaderText(std::string_view name);

}  // namespace kelm
