/*
 * Keeps a picture in memory and brings it to the graphics card when it is drawn with. Pixels may
 * be due: a whole picture through m_decode or m_remake, and blocks on top of it through
 * m_dueBlocks. Whatever reads or changes pixels first calls MakeDuePixels, or MakeDuePicture where
 * the blocks can wait. Changes only widen a range of rows, which Gpu uploads at the next use. A
 * texture without pixels and without a way to make them is a render target, which reads as clear
 * and ignores painting.
 */
#include "engine/render/Texture.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <numeric>
#include <optional>
#include <utility>

#include "base/Fault.h"
#include "engine/render/ImageCodec.h"
#include "engine/render/gpu/GpuTexture.h"

namespace kelm {
namespace {

void CheckSize(int width, int height) {
  if (width < 1 || height < 1 || width > Texture::kMaxSize || height > Texture::kMaxSize) {
    Fail("A texture cannot be {} by {} pixels", width, height);
  }
}

int Wrapped(int coordinate, int size, TextureWrap wrap) {
  if (wrap == TextureWrap::Clamp) return std::clamp(coordinate, 0, size - 1);
  // The remainder of a negative number is negative in C++, hence the second step: at size 4, -1
  // gives -1, then 3.
  return (coordinate % size + size) % size;
}

struct Place {
  int x, y, width, height;
};

// Fills shelves from the bottom up, tallest pictures first. Gives nothing when they do not fit at this scale.
std::optional<std::vector<Place>> Shelve(std::span<const Ptr<Texture>> pictures, const Texture& atlas, int padding,
                                         int divisor) {
  std::vector<size_t> order(pictures.size());
  std::iota(order.begin(), order.end(), 0);
  // The negated height puts the tallest first, and the index settles ties, so the same pictures
  // always get the same layout.
  std::ranges::sort(order, {}, [&](size_t i) { return std::pair(-pictures[i]->Height(), i); });

  std::vector<Place> places(pictures.size());
  Place next{};
  int shelfTop = 0;
  for (const size_t i : order) {
    // However far the scale goes down, a picture keeps at least one pixel.
    next.width = std::max(1, pictures[i]->Width() / divisor);
    next.height = std::max(1, pictures[i]->Height() / divisor);
    // Starts a new shelf above everything placed so far. In a 64 by 64 atlas with padding 2, a
    // picture of 40 by 30 goes to (0, 0); one of 30 by 20 would begin at 42 and end at 72, so it
    // goes to (0, 32).
    if (next.x + next.width > atlas.Width()) {
      next.x = 0;
      next.y = shelfTop + padding;
    }
    // The width is tested again because a picture wider than the atlas does not fit on an empty
    // shelf either.
    if (next.width > atlas.Width() || next.y + next.height > atlas.Height()) return std::nullopt;
    // Stored under the picture's own index, so the caller gets the order it passed in and not the
    // sorted one.
    places[i] = next;
    shelfTop = std::max(shelfTop, next.y + next.height);
    next.x += next.width + padding;
  }
  return places;
}

void Stretch(const Texture& source, Texture& target, const Place& place) {
  for (int y = 0; y < place.height; ++y) {
    for (int x = 0; x < place.width; ++x) {
      // Samples at the centres of the target's pixels: a width of 2 reads at 0.25 and 0.75.
      const Color color = source.GetPixelBilinear((x + 0.5f) / place.width, (y + 0.5f) / place.height);
      target.SetPixel(place.x + x, place.y + y, color);
    }
  }
}

}  // namespace

// The other constructors go through this one, so the size is checked before memory is reserved for
// it.
Texture::Texture(int width, int height, TextureFormat format, WithoutPixels)
    : m_width(width), m_height(height), m_format(format) {
  CheckSize(width, height);
}

Texture::Texture(int width, int height, TextureFormat format) : Texture(width, height, format, WithoutPixels()) {
  // The offset of the row after the last is the size of the whole picture in bytes. New pixels are
  // all zero.
  m_pixels.resize(Offset(0, height));
}

Texture::Texture(int width, int height, TextureFormat format, std::vector<uint8_t> pixels)
    : Texture(width, height, format, WithoutPixels()) {
  if (pixels.size() != Offset(0, height))
    Fail("A texture of {} by {} pixels cannot hold {} bytes", width, height, pixels.size());
  m_pixels = std::move(pixels);
}

Texture::Texture(int width, int height, TextureFormat format, std::function<std::vector<uint8_t>()> make)
    : Texture(width, height, format, WithoutPixels()) {
  // The function stays after its first use, so Gpu drops the pixels once they are uploaded and has
  // them made again for a new card texture.
  m_remake = std::move(make);
  m_pixelsDue = true;
}

Texture::~Texture() = default;

Ptr<Texture> Texture::TryDecode(std::span<const uint8_t> file) {
  auto picture = ImageCodec::Decode(file, kMaxSize);
  if (!picture) return {};
  return New<Texture>(picture->width, picture->height, TextureFormat::Rgba, std::move(picture->pixels));
}

// Reads only the size now, so a file with a bad header gives nothing at once, while damage further
// in shows only when the pixels are made. The function holds its own copy of the file, as the span
// may not live that long.
Ptr<Texture> Texture::DecodeWhenFirstNeeded(std::span<const uint8_t> file, const std::string& name) {
  const auto measured = ImageCodec::Measure(file);
  if (!measured || measured->width < 1 || measured->height < 1 || measured->width > kMaxSize ||
      measured->height > kMaxSize) {
    return {};
  }
  const auto texture =
      New<Texture>(measured->width, measured->height, TextureFormat::Rgba,
                   std::function<std::vector<uint8_t>()>([file = std::vector<uint8_t>(file.begin(), file.end()), name] {
                     auto picture = ImageCodec::Decode(file, kMaxSize);
                     if (!picture) Fail("{} is damaged past its header", name);
                     return std::move(picture->pixels);
                   }));
  // Made once and kept, unlike the pixels of a picture kept on the graphics card only.
  texture->m_decode = std::exchange(texture->m_remake, nullptr);
  return texture;
}

Ptr<Texture> Texture::Solid(Color color) {
  const auto texture = New<Texture>(1, 1);
  texture->Fill(color);
  return texture;
}

Ptr<Texture> Texture::Placeholder() {
  constexpr int kSize = 64;
  constexpr int kSquare = 16;
  constexpr Color kLight = Color::FromRgb(0xc850c8);
  constexpr Color kDark = Color::FromRgb(0x402840);
  const auto texture = New<Texture>(kSize, kSize);
  for (int y = 0; y < kSize; ++y) {
    // Squares alternate in both directions: pixel (0, 0) is dark, (16, 0) light and (16, 16) dark
    // again.
    for (int x = 0; x < kSize; ++x) texture->SetPixel(x, y, (x / kSquare + y / kSquare) % 2 ? kLight : kDark);
  }
  return texture;
}

// One texture shared by all callers: painting on it would change it for all of them.
const Ptr<Texture>& Texture::White() {
  static const Ptr<Texture> texture = Solid(kWhite);
  return texture;
}

const Ptr<Texture>& Texture::SoftDot() {
  static const Ptr<Texture> texture = [] {
    constexpr int kSize = 64;
    const auto dot = New<Texture>(kSize, kSize, TextureFormat::Alpha);
    for (int y = 0; y < kSize; ++y) {
      for (int x = 0; x < kSize; ++x) {
        // Pixel 0 maps to -1 and pixel 63 to 1, so this is the distance from the centre in radii,
        // about 1.41 in the corners.
        const float away = Length(Vec2(x, y) / (kSize - 1.0f) * 2.0f - 1.0f);
        dot->SetPixel(x, y, kWhite.WithAlpha(SmoothStep(1, 0, away)));
      }
    }
    return dot;
  }();
  return texture;
}

void Texture::SetFilter(TextureFilter filter) { m_filter = filter; }

void Texture::SetWrap(TextureWrap wrap) { m_wrap = wrap; }

void Texture::SetMipmaps(bool mipmaps) { m_mipmaps = mipmaps; }

// Coordinates outside the picture follow the wrap mode. Formats with missing channels are filled
// up: Alpha reads as white with that alpha, Rgb as opaque.
Color Texture::GetPixel(int x, int y) const {
  MakeDuePixels();
  if (m_pixels.empty()) return kClear;
  const uint8_t* pixel = &m_pixels[Offset(Wrapped(x, m_width, m_wrap), Wrapped(y, m_height, m_wrap))];
  if (m_format == TextureFormat::Alpha) return Color::FromBytes(255, 255, 255, pixel[0]);
  return Color::FromBytes(pixel[0], pixel[1], pixel[2], m_format == TextureFormat::Rgb ? 255 : pixel[3]);
}

Color Texture::GetPixelBilinear(float u, float v) const {
  // Keeps the conversion to int below defined for huge coordinates. Up to this size a float still
  // holds every whole number.
  constexpr float kFarOutside = 1 << 24;
  // Pixel centres lie at halves: with a width of 4, u = 0.5 gives x = 1.5, an equal mix of pixels
  // 1 and 2.
  const float x = Clamp(u * m_width - 0.5f, -kFarOutside, kFarOutside);
  const float y = Clamp(v * m_height - 0.5f, -kFarOutside, kFarOutside);
  const int left = static_cast<int>(std::floor(x));
  const int bottom = static_cast<int>(std::floor(y));
  const Color lower = Lerp(GetPixel(left, bottom), GetPixel(left + 1, bottom), x - left);
  const Color upper = Lerp(GetPixel(left, bottom + 1), GetPixel(left + 1, bottom + 1), x - left);
  return Lerp(lower, upper, y - bottom);
}

void Texture::SetPixel(int x, int y, Color color) {
  MakeDuePixels();
  // Unlike reading, painting does not wrap: pixels outside are ignored.
  if (m_pixels.empty() || x < 0 || y < 0 || x >= m_width || y >= m_height) return;
  const Color32 bytes(color);
  if (m_format == TextureFormat::Alpha) {
    m_pixels[Offset(x, y)] = bytes.a;
  } else {
    std::memcpy(&m_pixels[Offset(x, y)], &bytes, sizeof bytes);
  }
  MarkRows(y, y + 1);
}

void Texture::Fill(Color color) {
  // Waiting blocks would be painted over anyway, so they are dropped without being made.
  m_dueBlocks.clear();
  MakeDuePixels();
  if (m_pixels.empty()) return;
  for (int x = 0; x < m_width; ++x) SetPixel(x, 0, color);
  for (int y = 1; y < m_height; ++y) std::memcpy(&m_pixels[Offset(0, y)], m_pixels.data(), Offset(0, 1));
  MarkRows(0, m_height);
}

void Texture::SetBlock(int x, int y, int width, int height, std::span<const uint8_t> pixels) {
  if (width == 0 || height == 0) return;
  // Blocks that were due earlier must land first, or they would later overwrite this one.
  MakeDuePixels();
  CheckBlock(x, y, width, height);
  CopyBlock(x, y, width, height, pixels);
}

void Texture::SetBlockWhenNeeded(int x, int y, int width, int height, std::function<std::vector<uint8_t>()> make) {
  if (width == 0 || height == 0) return;
  // Makes only the picture below; earlier blocks go on waiting, and the queue keeps them in order.
  // Checking at once makes a misplaced block fail at this call and not at some later read.
  MakeDuePicture();
  CheckBlock(x, y, width, height);
  m_dueBlocks.push_back({x, y, width, height, std::move(make)});
}

void Texture::CheckBlock(int x, int y, int width, int height) const {
  // Subtracting from the size, rather than adding to x and y, cannot overflow once both are known
  // not to be negative.
  const bool inside = x >= 0 && y >= 0 && width > 0 && height > 0 && width <= m_width - x && height <= m_height - y;
  if (!inside || m_pixels.empty()) Fail("A block of {} by {} does not fit at {}, {}", width, height, x, y);
}

void Texture::CopyBlock(int x, int y, int width, int height, std::span<const uint8_t> pixels) const {
  const size_t stride = static_cast<size_t>(width) * BytesPerPixel();
  // More bytes than needed are accepted, and the rest is ignored.
  if (pixels.size() < stride * height) Fail("A block of {} by {} does not fit at {}, {}", width, height, x, y);
  for (int row = 0; row < height; ++row) std::memcpy(&m_pixels[Offset(x, y + row)], &pixels[row * stride], stride);
  MarkRows(y, y + height);
}

void Texture::Resize(int width, int height) {
  MakeDuePicture();
  if (m_pixels.empty()) Fail("A render target keeps its size");
  CheckSize(width, height);
  const size_t stride = static_cast<size_t>(width) * BytesPerPixel();
  std::vector<uint8_t> pixels(stride * height);
  for (int y = 0; y < std::min(height, m_height); ++y) {
    // Copies the part that both sizes share, from row 0 and column 0. Going from 4 to 6 pixels
    // wide, the last 2 of each row stay zero.
    std::memcpy(&pixels[y * stride], &m_pixels[Offset(0, y)], std::min(stride, Offset(0, 1)));
  }
  m_pixels = std::move(pixels);
  m_width = width;
  m_height = height;
  // A waiting block that no longer fits is dropped whole; the others are still made when needed.
  std::erase_if(m_dueBlocks, [&](const DueBlock& block) {
    return block.width > width - block.x || block.height > height - block.y;
  });
  // The card's texture has the old size; without it, Gpu makes a new one and uploads every row.
  m_gpu.reset();
}

Ptr<Texture> Texture::Resampled(int width, int height) const {
  const auto copy = New<Texture>(width, height, m_format);
  Stretch(*this, *copy, {0, 0, width, height});
  return copy;
}

// Tries the pictures at full size, then at a half, a quarter and so on, until all fit; the padding
// is not scaled. The areas come in the order of the pictures, as fractions of the atlas: 64 pixels
// at x = 128 in a width of 512 give x 0.25 and width 0.125.
std::vector<Rect> Texture::PackAtlas(std::span<const Ptr<Texture>> pictures, int padding) {
  for (int divisor = 1; divisor <= kMaxSize; divisor *= 2) {
    const auto places = Shelve(pictures, *this, padding, divisor);
    if (!places) continue;
    const Vec2 size(m_width, m_height);
    std::vector<Rect> areas;
    for (size_t i = 0; i < pictures.size(); ++i) {
      const Place& place = (*places)[i];
      Stretch(*pictures[i], *this, place);
      areas.push_back({place.x / size.x, place.y / size.y, place.width / size.x, place.height / size.y});
    }
    return areas;
  }
  Fail("Too many pictures for one atlas");
}

std::vector<uint8_t> Texture::EncodePng() const { return ImageCodec::EncodePng(ToPicture()); }

std::span<const uint8_t> Texture::Pixels() const {
  MakeDuePixels();
  return m_pixels;
}

// The result has four bytes per pixel whatever the format. A render target gives a picture of
// zeros, since the loop has nothing to read.
ImageCodec::Picture Texture::ToPicture() const {
  MakeDuePixels();
  ImageCodec::Picture picture{m_width, m_height};
  picture.pixels.resize(static_cast<size_t>(m_width) * m_height * 4);
  const uint8_t* from = m_pixels.data();
  const uint8_t* end = from + m_pixels.size();
  for (uint8_t* to = picture.pixels.data(); from != end; from += BytesPerPixel(), to += 4) {
    const bool alphaOnly = m_format == TextureFormat::Alpha;
    for (int channel = 0; channel < 3; ++channel) to[channel] = alphaOnly ? 255 : from[channel];
    // The last byte of a pixel is its alpha both in Rgba and in Alpha, where it is the only one.
    to[3] = m_format == TextureFormat::Rgb ? 255 : from[BytesPerPixel() - 1];
  }
  return picture;
}

GpuTexture& Texture::Gpu() {
  if (!IsUsable(m_gpu)) {
    m_gpu = std::make_unique<GpuTexture>(m_width, m_height, m_format);
    // The pixels were let go after the last upload, and the new card texture needs them again.
    if (m_remake && m_pixels.empty()) m_pixelsDue = true;
    MakeDuePixels();
    m_firstChangedRow = 0;
    // All rows count as changed, or none for a render target, which has nothing to upload.
    m_endChangedRow = m_pixels.empty() ? 0 : m_height;
  }
  MakeDuePixels();
  if (m_firstChangedRow < m_endChangedRow) {
    // One range covers all changes: rows 10 and 40 alone upload 31 rows, from 10 to 40.
    m_gpu->UploadRows(m_firstChangedRow, m_endChangedRow - m_firstChangedRow, &m_pixels[Offset(0, m_firstChangedRow)]);
    // An empty range, turned inside out so that the min and max in MarkRows take the next change
    // as it is.
    m_firstChangedRow = m_height;
    m_endChangedRow = 0;
  }
  // Swapping with an empty vector gives the memory back, which clear would not.
  if (m_remake) std::vector<uint8_t>().swap(m_pixels);
  // Set at each use, which is why the setters for filter, wrap and mipmaps need only store their
  // values.
  m_gpu->SetSampling(m_filter, m_wrap, m_mipmaps);
  return *m_gpu;
}

// The pixels go at the next call of Gpu. From then until a new card texture is needed, GetPixel
// gives clear and SetPixel does nothing.
void Texture::KeepOnTheCardOnly(std::function<std::vector<uint8_t>()> remake) { m_remake = std::move(remake); }

size_t Texture::Offset(int x, int y) const { return (static_cast<size_t>(y) * m_width + x) * BytesPerPixel(); }

void Texture::MakeDuePixels() const {
  MakeDuePicture();
  // A block may be made by reading this texture, which must not find it again.
  for (const DueBlock& block : std::exchange(m_dueBlocks, {})) {
    // In the order they were queued, so that a later block covers an earlier one where they
    // overlap.
    CopyBlock(block.x, block.y, block.width, block.height, block.make());
  }
}

void Texture::MakeDuePicture() const {
  if (!m_pixelsDue) return;
  // Cleared before the pixels are made, so that a function that reads this texture does not start
  // itself again, and one that fails is not called at every read.
  m_pixelsDue = false;
  Guarded("making a picture's pixels", [&] {
    // m_decode is used up by the call, which also frees the copy of the file that it holds;
    // m_remake stays for next time.
    std::vector<uint8_t> pixels = m_decode ? std::exchange(m_decode, nullptr)() : m_remake();
    if (pixels.size() != Offset(0, m_height)) {
      Fail("A texture of {} by {} pixels cannot hold {} bytes", m_width, m_height, pixels.size());
    }
    m_pixels = std::move(pixels);
  });
}

void Texture::MarkRows(int first, int end) const {
  m_firstChangedRow = std::min(m_firstChangedRow, first);
  m_endChangedRow = std::max(m_endChangedRow, end);
}

}  // namespace kelm
