#include "engine/render/ImageCodec.h"

#include <stb/stb_image.h>
#include <stb/stb_image_write.h>
#include <zlib.h>

#include <algorithm>
#include <array>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string_view>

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
  for (int y = 0; y < picture.height / 2; ++y) {
    uint8_t* lower = picture.pixels.data() + y * stride;
    uint8_t* upper = picture.pixels.data() + (picture.height - 1 - y) * stride;
    std::swap_ranges(lower, lower + stride, upper);
  }
}

// The pictures that the packer writes, the atlas above all, are PNGs of eight-bit RGBA rows, not interlaced. Those
// decode here, where zlib inflates them faster than the general decoder does; other files go to that decoder.
namespace Rgba8Png {

constexpr size_t kSignatureSize = 8;
constexpr size_t kChunkFrame = 12;  // length, type, and the check after the data
constexpr size_t kHeaderSize = 13;
constexpr uint8_t kDepth = 8;
constexpr uint8_t kRgba = 6;

uint32_t BigEndian(const uint8_t* bytes) {
  return static_cast<uint32_t>(bytes[0]) << 24 | static_cast<uint32_t>(bytes[1]) << 16 |
         static_cast<uint32_t>(bytes[2]) << 8 | bytes[3];
}

// Whether the file opens with a header of eight-bit RGBA rows, not interlaced, with the standard compression and
// filters. Its width and height are those that the file measured.
bool Holds(std::span<const uint8_t> file) {
  if (file.size() < kSignatureSize + kChunkFrame + kHeaderSize) return false;
  const uint8_t* header = &file[kSignatureSize + 8];
  return BigEndian(&file[kSignatureSize]) == kHeaderSize &&
         std::string_view(reinterpret_cast<const char*>(&file[kSignatureSize + 4]), 4) == "IHDR" &&
         header[8] == kDepth && header[9] == kRgba && header[10] == 0 && header[11] == 0 && header[12] == 0;
}

// The rows as stored, each behind its filter's byte; false unless the data inflates to exactly their size.
bool Inflate(std::span<const uint8_t> file, int width, int height, std::vector<uint8_t>& stored) {
  stored.resize((static_cast<size_t>(width) * kChannels + 1) * height);
  z_stream stream{};
  if (inflateInit(&stream) != Z_OK) return false;
  stream.next_out = stored.data();
  stream.avail_out = static_cast<uInt>(stored.size());
  bool ended = false;
  bool closed = false;
  for (size_t at = kSignatureSize + kChunkFrame + kHeaderSize; !closed;) {
    if (file.size() - at < kChunkFrame) break;
    const uint32_t length = BigEndian(&file[at]);
    if (length > file.size() - at - kChunkFrame) break;
    const std::string_view type(reinterpret_cast<const char*>(&file[at + 4]), 4);
    const std::span<const uint8_t> data = file.subspan(at + 8, length);
    at += kChunkFrame + length;
    closed = type == "IEND";
    if (ended || type != "IDAT" || length == 0) continue;
    stream.next_in = const_cast<Bytef*>(data.data());
    stream.avail_in = static_cast<uInt>(data.size());
    const int result = inflate(&stream, Z_NO_FLUSH);
    ended = result == Z_STREAM_END;
    // Otherwise the data goes on in the next chunk, unless it holds more than the rows or is broken. (zlib reports
    // running short of input only where it could not move on, which a chunk with data never leaves it.)
    if (!ended && (result != Z_OK || stream.avail_in != 0)) break;
  }
  // A file is whole with its closing chunk, as the general decoder also asks.
  const bool whole = closed && ended && stream.avail_out == 0;
  inflateEnd(&stream);
  return whole;
}

uint8_t Paeth(int left, int up, int upLeft) {
  const int guess = left + up - upLeft;
  const int toLeft = std::abs(guess - left);
  const int toUp = std::abs(guess - up);
  const int toUpLeft = std::abs(guess - upLeft);
  if (toLeft <= toUp && toLeft <= toUpLeft) return static_cast<uint8_t>(left);
  return static_cast<uint8_t>(toUp <= toUpLeft ? up : upLeft);
}

// Undoes one row's filter into `row`, given the row above as it came out (zeros above the first).
bool Unfilter(uint8_t filter, const uint8_t* in, const uint8_t* above, uint8_t* row, size_t stride) {
  constexpr size_t kLeft = kChannels;
  switch (filter) {
    case 0:
      std::memcpy(row, in, stride);
      return true;
    case 1:
      std::memcpy(row, in, kLeft);
      for (size_t i = kLeft; i < stride; ++i) row[i] = static_cast<uint8_t>(in[i] + row[i - kLeft]);
      return true;
    case 2:
      for (size_t i = 0; i < stride; ++i) row[i] = static_cast<uint8_t>(in[i] + above[i]);
      return true;
    case 3:
      for (size_t i = 0; i < kLeft; ++i) row[i] = static_cast<uint8_t>(in[i] + (above[i] >> 1));
      for (size_t i = kLeft; i < stride; ++i) {
        row[i] = static_cast<uint8_t>(in[i] + ((row[i - kLeft] + above[i]) >> 1));
      }
      return true;
    case 4:
      for (size_t i = 0; i < kLeft; ++i) row[i] = static_cast<uint8_t>(in[i] + above[i]);
      for (size_t i = kLeft; i < stride; ++i) {
        row[i] = static_cast<uint8_t>(in[i] + Paeth(row[i - kLeft], above[i], above[i - kLeft]));
      }
      return true;
    default:
      return false;
  }
}

// The picture's pixels, bottom row first, if the file is of our form and whole.
bool Decode(std::span<const uint8_t> file, Picture& picture) {
  std::vector<uint8_t> stored;
  if (!Inflate(file, picture.width, picture.height, stored)) return false;
  const size_t stride = static_cast<size_t>(picture.width) * kChannels;
  std::vector<uint8_t> pixels(stride * picture.height);
  const std::vector<uint8_t> nothingAbove(stride);
  const uint8_t* above = nothingAbove.data();
  for (int y = 0; y < picture.height; ++y) {
    const uint8_t* in = &stored[y * (stride + 1)];
    uint8_t* row = &pixels[(picture.height - 1 - y) * stride];
    if (!Unfilter(in[0], in + 1, above, row, stride)) return false;
    above = row;
  }
  picture.pixels = std::move(pixels);
  return true;
}

}  // namespace Rgba8Png

void AppendBytes(void* file, void* data, int size) {
  auto& bytes = *static_cast<std::vector<uint8_t>*>(file);
  const auto* first = static_cast<const uint8_t*>(data);
  bytes.insert(bytes.end(), first, first + size);
}

}  // namespace

std::optional<Picture> Measure(std::span<const uint8_t> file) {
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
  if (picture.width > maxSize || picture.height > maxSize) return std::nullopt;
  if (Rgba8Png::Holds(file)) {
    return Rgba8Png::Decode(file, picture) ? measured : std::nullopt;
  }
  const int size = static_cast<int>(file.size());
  int channels = 0;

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
  stbi_write_png_to_func(AppendBytes, &file, picture.width, picture.height, kChannels, picture.pixels.data(), 0);
  return file;
}

}  // namespace kelm::ImageCodec
