// A picture that materials sample. Its pixels stay readable in memory, so it works with no screen.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <vector>

#include "base/Color.h"
#include "base/Geometry.h"
#include "base/Ptr.h"
#include "engine/render/ImageCodec.h"
#include "engine/scene/Asset.h"

namespace kelm {

class GpuTexture;

enum class TextureFormat {
  Rgba,
  Rgb,     // stored like Rgba; alpha always reads as 1
  Alpha,   // one byte a pixel, which reads as white with that alpha: glyphs and masks
  Depth,   // render targets only
  Shadow,  // the same, but sampling it compares depths
};
constexpr bool HoldsDepth(TextureFormat format) {
  return format == TextureFormat::Depth || format == TextureFormat::Shadow;
}

enum class TextureFilter { Point, Bilinear };
enum class TextureWrap { Clamp, Repeat };

// Pixel (0, 0) and uv (0, 0) are the lower left corner. Writes show at the next draw.
class Texture : public Asset {
 public:
  static constexpr int kMaxSize = 8192;

  // Starts transparent. A size outside 1..kMaxSize throws.
  Texture(int width, int height, TextureFormat format = TextureFormat::Rgba);
  // Takes the pixels over, bottom row first. The wrong number of bytes throws.
  Texture(int width, int height, TextureFormat format, std::vector<uint8_t> pixels);
  // For a picture that only the drawing code reads, kept on the graphics card only (see KeepOnTheCardOnly): `make`
  // gives its pixels when they are first read or drawn, so a client that draws nothing never makes them.
  Texture(int width, int height, TextureFormat format, std::function<std::vector<uint8_t>()> make);
  ~Texture() override;

  // Reads PNG or JPEG. Gives nothing, silently, when the bytes are not a picture.
  static Ptr<Texture> TryDecode(std::span<const uint8_t> file);
  // The same, but only the header is read now: the pixels are decoded when they are first read, written or drawn,
  // and kept. A client with no screen may never need them. A picture damaged past its header then has no pixels,
  // which is logged under its name.
  static Ptr<Texture> DecodeWhenFirstNeeded(std::span<const uint8_t> file, const std::string& name);
  static Ptr<Texture> Solid(Color color);
  static Ptr<Texture> Placeholder();
  static const Ptr<Texture>& White();
  static const Ptr<Texture>& SoftDot();  // white, fading out to its rim

  int Width() const { return m_width; }
  int Height() const { return m_height; }
  Rect WholeRect() const { return {0, 0, static_cast<float>(m_width), static_cast<float>(m_height)}; }
  TextureFormat Format() const { return m_format; }
  TextureFilter Filter() const { return m_filter; }
  TextureWrap Wrap() const { return m_wrap; }
  bool HasMipmaps() const { return m_mipmaps; }
  void SetFilter(TextureFilter filter);
  void SetWrap(TextureWrap wrap);
  void SetMipmaps(bool mipmaps);

  // Reads outside the picture follow the wrap mode; writes outside it are dropped.
  Color GetPixel(int x, int y) const;
  Color GetPixelBilinear(float u, float v) const;
  void SetPixel(int x, int y, Color color);
  void Fill(Color color);
  // Copies a block of raw pixels in this texture's format, bottom row first. A block that does not fit throws.
  void SetBlock(int x, int y, int width, int height, std::span<const uint8_t> pixels);
  // The same, for a block whose pixels `make` gives only when this texture's pixels are next read or drawn, so that a
  // client that draws nothing never makes them. Blocks are made in the order set, and before any other write but a
  // fill, which covers them.
  void SetBlockWhenNeeded(int x, int y, int width, int height, std::function<std::vector<uint8_t>()> make);
  // Keeps what fits, anchored at the lower left; new pixels are transparent. Blocks still to be made stay so.
  void Resize(int width, int height);
  // A copy stretched to another size.
  Ptr<Texture> Resampled(int width, int height) const;
  // Lays `pictures` out in this texture, halving them until they fit, and gives the uv rectangle of each.
  std::vector<Rect> PackAtlas(std::span<const Ptr<Texture>> pictures, int padding);

  std::span<const uint8_t> Pixels() const;
  int BytesPerPixel() const { return m_format == TextureFormat::Alpha ? 1 : 4; }
  ImageCodec::Picture ToPicture() const;  // RGBA, whatever the format
  std::vector<uint8_t> EncodePng() const;

  // For the drawing code: the copy on the graphics card, brought up to date.
  virtual GpuTexture& Gpu();

  // For a picture that only the drawing code reads: its pixels go once they are on the graphics card, and reads and
  // writes then find none. `remake` gives them again when a new context needs a copy of its own.
  void KeepOnTheCardOnly(std::function<std::vector<uint8_t>()> remake);

 protected:
  struct WithoutPixels {};
  Texture(int width, int height, TextureFormat format, WithoutPixels);

  std::unique_ptr<GpuTexture> m_gpu;

 private:
  struct DueBlock {
    int x, y, width, height;
    std::function<std::vector<uint8_t>()> make;
  };

  size_t Offset(int x, int y) const;
  void MarkRows(int first, int end) const;
  void CheckBlock(int x, int y, int width, int height) const;
  void CopyBlock(int x, int y, int width, int height, std::span<const uint8_t> pixels) const;
  // Pixels and blocks still to be made are made now. Making the pixels may fail, on a damaged file: that is logged,
  // and leaves none.
  void MakeDuePixels() const;
  void MakeDuePicture() const;

  int m_width;
  int m_height;
  TextureFormat m_format;
  TextureFilter m_filter = TextureFilter::Bilinear;
  TextureWrap m_wrap = TextureWrap::Clamp;
  bool m_mipmaps = false;
  mutable std::vector<uint8_t> m_pixels;
  mutable bool m_pixelsDue = false;
  mutable std::function<std::vector<uint8_t>()> m_decode;  // makes the pixels once, for DecodeWhenFirstNeeded
  mutable std::vector<DueBlock> m_dueBlocks;
  mutable int m_firstChangedRow = 0;
  mutable int m_endChangedRow = 0;
  std::function<std::vector<uint8_t>()> m_remake;
};

}  // namespace kelm
