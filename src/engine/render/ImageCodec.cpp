/*
 * Turns PNG and JPEG bytes into RGBA pixels with stb_image, and pixels back into PNG bytes. Decode
 * goes through Measure first, so the format, the file's length and the size given in its header
 * are checked before memory is taken for the pixels. Files and stb begin at the top while a
 * Picture begins at the bottom, so both directions reverse the rows. A file that cannot be read
 * gives an empty optional.
 */
#include "engine/render/ImageCodec.h"

#include <stb/stb_image.h>
#include <stb/stb_image_write.h>

#include <algorithm>
#include <array>
#include <climits>
#include <memory>

namespace kelm::ImageCodec {
namespace {

constexpr int kChannels = 4;

// The library reads many more formats. Pictures are downloaded, so the decoders that we do not need stay shut.
bool IsPngOrJpeg(std::span<const uint8_t> file) {
  constexpr std::array<uint8_t, 3> kPng{0x89, 'P', 'N'};
  constexpr std::array<uint8_t, 3> kJpeg{0xff, 0xd8, 0xff};
  if (file.size() < kPng.size()) return false;
  const auto start = file.first(kPng.size());
  return std::ranges::equal(start, kPng) || std::ranges::equal(start, kJpeg);
}

// Files start with the top row.
void FlipRows(Picture& picture) {
  const size_t stride = static_cast<size_t>(picture.width) * kChannels;
  // The middle row of an odd height stays put: of 5 rows, 0 and 4 swap, then 1 and 3.
  for (int y = 0; y < picture.height / 2; ++y) {
    uint8_t* lower = picture.pixels.data() + y * stride;
    uint8_t* upper = picture.pixels.data() + (picture.height - 1 - y) * stride;
    std::swap_ranges(lower, lower + stride, upper);
  }
}

// stb may hand over the file in several pieces, so each is added behind the last. `file` is the
// vector that EncodePng passes along.
void AppendBytes(void* file, void* data, int size) {
  auto& bytes = *static_cast<std::vector<uint8_t>*>(file);
  const auto* first = static_cast<const uint8_t*>(data);
  bytes.insert(bytes.end(), first, first + size);
}

}  // namespace

std::optional<Picture> Measure(std::span<const uint8_t> file) {
  // stb takes the length as an int, so a longer file would be cut short by the cast.
  if (!IsPngOrJpeg(file) || file.size() > INT_MAX) return std::nullopt;
  Picture picture;
  int channels = 0;
  if (!stbi_info_from_memory(file.data(), static_cast<int>(file.size()), &picture.width, &picture.height, &channels)) {
    return std::nullopt;
  }
  return picture;
}

std::optional<Picture> Decode(std::span<const uint8_t> file, int maxSize) {
  std::optional<Picture> measured = Measure(file);
  if (!measured) return std::nullopt;
  Picture& picture = *measured;
  // Tested before the load, since a few bytes can declare a huge picture. The limit itself passes:
  // with a maxSize of 4096, a side of 4096 is read and one of 4097 is not.
  if (picture.width > maxSize || picture.height > maxSize) return std::nullopt;
  const int size = static_cast<int>(file.size());
  int channels = 0;

  // Asking for kChannels makes stb widen grey or RGB files to four bytes a pixel, which the stride
  // below relies on.
  const std::unique_ptr<uint8_t, decltype(&stbi_image_free)> pixels(
      stbi_load_from_memory(file.data(), size, &picture.width, &picture.height, &channels, kChannels), stbi_image_free);
  if (!pixels) return std::nullopt;
  // Copied bottom row first, which turns the picture the right way up in the same pass.
  const size_t stride = static_cast<size_t>(picture.width) * kChannels;
  picture.pixels.reserve(stride * picture.height);
  for (int y = picture.height - 1; y >= 0; --y) {
    const uint8_t* row = pixels.get() + y * stride;
    picture.pixels.insert(picture.pixels.end(), row, row + stride);
  }
  return measured;
}

std::vector<uint8_t> EncodePng(Picture picture) {
  FlipRows(picture);
  std::vector<uint8_t> file;
  // The last 0 tells stb that the rows lie back to back. If it fails to encode, nothing is
  // appended and the result is empty.
  stbi_write_png_to_func(AppendBytes, &file, picture.width, picture.height, kChannels, picture.pixels.data(), 0);
  return file;
}

}  // namespace kelm::ImageCodec
