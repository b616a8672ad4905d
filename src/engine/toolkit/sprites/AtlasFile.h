// A packed sprite collection: its sprites, its clips, and then its atlas, as PNG pictures of bands of its rows.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "base/Ptr.h"

namespace kelm {

class SpriteCollection;

namespace AtlasFile {

inline constexpr std::string_view kExtension = ".atlas";

std::vector<uint8_t> Encode(const SpriteCollection& collection);
// Throws for a broken file.
Ptr<SpriteCollection> Decode(std::span<const uint8_t> file);

}  // namespace AtlasFile
}  // namespace kelm
