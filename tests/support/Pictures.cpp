/*
 * Turns what the engine draws into PNG files and pixel counts for tests. Photograph takes a
 * screenshot, and SavePicture packs it with EncodePhotograph and writes it below build/shots. The
 * pixel counts and the colour matcher share one comparison, Near, which looks at red, green and
 * blue and leaves alpha out. Failures to compress or write are reported as test failures and do
 * not stop the test.
 */
#include "tests/support/Pictures.h"

#include <stb/stb_image_write.h>
#include <zlib.h>

#include <fstream>

#include "engine/render/Graphics.h"
#include "engine/scene/Node.h"
#include "engine/toolkit/sprites/Sprite.h"
#include "tests/support/Folders.h"
#include "ui/framework/screen/FullScreen.h"

namespace kelm {
namespace {

// Applies per channel and is inclusive: for eight-bit channels scaled to 0..1, a step of 7 (0.027)
// still counts as the same colour and a step of 8 (0.031) as a change.
constexpr float kVisibleChange = 0.03f;

// What the game itself encodes in a test (a shared picture, a snapshot) goes without PNG's row filters. Screens are
// mostly flat colour, where trying each filter on each row, as the encoder otherwise does, makes the file no smaller
// and the encoding two and a half times as slow.
[[maybe_unused]] const bool kPhotographsUnfiltered = [] {
  // The setting is a global of the encoder, so it holds for the whole test process from the moment
  // this initializer runs at start-up.
  stbi_write_force_png_filter = 0;
  return true;
}();

// zlib's quick levels pack a screen of flat colour smaller than the encoder above, and in a third of its time.
constexpr int kPhotographCompression = 3;

// PNG stores its numbers with the highest byte first: 1280 (0x500) becomes 00 00 05 00.
void AppendBigEndian(std::vector<uint8_t>& out, uint32_t value) {
  for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<uint8_t>(value >> shift));
}

// A chunk is length, type, data and checksum. The type array holds four letters and the
// terminator, of which only the letters are copied.
void AppendChunk(std::vector<uint8_t>& out, const char (&type)[5], std::span<const uint8_t> data) {
  // The length counts the data alone, while the checksum below also covers the type; that is why
  // `start` is taken after the length is written.
  AppendBigEndian(out, static_cast<uint32_t>(data.size()));
  const size_t start = out.size();
  out.insert(out.end(), type, type + 4);
  out.insert(out.end(), data.begin(), data.end());
  AppendBigEndian(out, static_cast<uint32_t>(crc32(0, out.data() + start, static_cast<uInt>(out.size() - start))));
}

// RGBA, eight bits a channel, unfiltered rows; the picture's rows run bottom first, a file's top first.
std::vector<uint8_t> EncodePhotograph(const ImageCodec::Picture& picture) {
  // Four bytes a pixel: a picture 1280 wide has rows of 5120 bytes, and 5121 with the filter byte
  // that goes before each.
  const size_t stride = static_cast<size_t>(picture.width) * 4;
  std::vector<uint8_t> rows;
  rows.reserve((stride + 1) * picture.height);
  for (int y = picture.height - 1; y >= 0; --y) {
    // The format wants a filter type ahead of every row, and 0 means unfiltered. Without it a
    // reader would take the first colour byte for the filter.
    rows.push_back(0);
    const auto row = picture.pixels.begin() + static_cast<ptrdiff_t>(y * stride);
    rows.insert(rows.end(), row, row + static_cast<ptrdiff_t>(stride));
  }
  // In and out: compress2 reads the room there is and leaves the length it really used, to which
  // the buffer is cut afterwards.
  uLongf packedSize = compressBound(rows.size());
  std::vector<uint8_t> packed(packedSize);
  if (compress2(packed.data(), &packedSize, rows.data(), rows.size(), kPhotographCompression) != Z_OK) {
    ADD_FAILURE() << "cannot compress a photograph";
    // The caller then writes an empty file; the failure has already been recorded.
    return {};
  }
  packed.resize(packedSize);

  // Thirteen bytes in the order the format fixes: width, height, then the five single-byte
  // settings.
  std::vector<uint8_t> header;
  AppendBigEndian(header, static_cast<uint32_t>(picture.width));
  AppendBigEndian(header, static_cast<uint32_t>(picture.height));
  constexpr uint8_t kDepth = 8, kRgba = 6, kDeflate = 0, kNoFilter = 0, kNotInterlaced = 0;
  header.insert(header.end(), {kDepth, kRgba, kDeflate, kNoFilter, kNotInterlaced});

  std::vector<uint8_t> file{0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
  AppendChunk(file, "IHDR", header);
  AppendChunk(file, "IDAT", packed);
  AppendChunk(file, "IEND", {});
  return file;
}

bool Near(Color a, Color b, float tolerance) {
  return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance && std::abs(a.b - b.b) <= tolerance;
}

// Sums a yes-or-no test over the pixels of an area. Fractions in the corners are cut off and the
// upper corner is exclusive, so corners (10, 10) and (14, 13) cover 4 by 3 pixels, and an empty
// area counts 0.
template <class Test>
int CountIn(const Rect& area, Test test) {
  const glm::ivec2 min(area.Min());
  const glm::ivec2 max(area.Max());
  int count = 0;
  for (int y = min.y; y < max.y; ++y) {
    for (int x = min.x; x < max.x; ++x) count += test(x, y);
  }
  return count;
}

MATCHER_P2(IsNearColor, expected, tolerance, "is about " + testing::PrintToString(expected)) {
  return Near(arg, expected, tolerance);
}

}  // namespace

OffScreen::OffScreen(int width, int height) : HostWindow({.mode = DisplayMode::OffScreen, .size = {width, height}}) {}

Ptr<Texture> Photograph(std::string_view name) {
  const Ptr<Texture> picture = Graphics::Screenshot();
  SavePicture(*picture, name);
  return picture;
}

void SavePicture(const Texture& picture, std::string_view name) {
  // A name may contain a slash, since the missing folders are made first. A second picture of the
  // same name replaces the first.
  const auto path = SourceFolder() / "build" / "shots" / fmt::format("{}.png", name);
  std::filesystem::create_directories(path.parent_path());
  const std::vector<uint8_t> file = EncodePhotograph(picture.ToPicture());
  std::ofstream out(path, std::ios::binary);
  EXPECT_TRUE(out.write(reinterpret_cast<const char*>(file.data()), file.size())) << "cannot write " << path;
}

int CountPixels(const Texture& picture, const Rect& area, Color color, float tolerance) {
  return CountIn(area, [&](int x, int y) { return Near(picture.GetPixel(x, y), color, tolerance); });
}

// Both pictures are read at the same coordinates, so they should be of one size.
int CountChanges(const Texture& before, const Texture& after, const Rect& area) {
  return CountIn(area,
                 [&](int x, int y) { return !Near(before.GetPixel(x, y), after.GetPixel(x, y), kVisibleChange); });
}

testing::Matcher<Color> IsColor(Color expected, float tolerance) { return IsNearColor(expected, tolerance); }

// Alpha is printed too, although the matcher ignores it: (1.00, 0.50, 0.00, 1.00).
void PrintTo(const Color& color, std::ostream* out) {
  *out << fmt::format("({:.2f}, {:.2f}, {:.2f}, {:.2f})", color.r, color.g, color.b, color.a);
}

// Compares sizes only, using the node's own scale and not that of its parents: a 1000 by 500
// sprite at scale 1.5 counts as 1500 by 750. The node must carry a Sprite.
void ExpectToCoverTheScreen(const Node& picture) {
  const Vec3 scale = picture.LocalScale();
  EXPECT_FLOAT_EQ(scale.x, scale.y) << picture.Name();
  const Vec2 drawn = picture.GetComponent<Sprite>()->LocalRect().Size() * Vec2(scale);
  EXPECT_GE(drawn.x, FullScreen::VirtualSize().x) << picture.Name();
  EXPECT_GE(drawn.y, FullScreen::VirtualSize().y) << picture.Name();
}

}  // namespace kelm
