// Reads PNG and JPEG files and writes PNG files.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace kelm::ImageCodec {

// RGBA, bottom row first.
struct Picture {
  int width = 0;
  int height = 0;
  std::vector<uint8_t> pixels;
};

std::optional<Picture> Decode(std::span<const uint8_t> file, int maxSize);
// The width and height that the file's header gives, with no pixels: it reads no further than the header.
std::optional<Picture> Measure(std::span<const uint8_t> file);
std::vector<uint8_t> EncodePng(Picture picture);

}  // namespace kelm::ImageCodec
