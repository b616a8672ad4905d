// A packed font: the files of its faces one after another, each behind its length.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "base/Ptr.h"

namespace kelm {

class Font;

namespace FontFile {

inline constexpr std::string_view kExtension = ".faces";

std::vector<uint8_t> Encode(std::span<const std::string> faceFiles);
// Throws for a broken file.
Ptr<Font> Decode(std::span<const uint8_t> file);

}  // namespace FontFile
}  // namespace kelm
