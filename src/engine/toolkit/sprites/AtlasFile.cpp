#include "engine/toolkit/sprites/AtlasFile.h"

#include <cstring>
#include <future>

#include "base/Bytes.h"
#include "engine/render/ImageCodec.h"
#include "engine/render/Texture.h"
#include "engine/toolkit/sprites/SpriteCollection.h"

namespace kelm::AtlasFile {
namespace {

float ReadMeasure(ByteReader& reader) {
  const float number = reader.Read<float>();
  if (!(number >= 0 && number < kInfinity)) Fail("{} is no measure of a sprite", number);
  return number;
}

// In the order that they are stored.
auto MeasuresOf(SpriteDefinition& sprite) {
  auto& [name, size, uv, slices] = sprite;
  return std::array{&size.x,    &size.y,      &uv.x,       &uv.y,         &uv.width,
                    &uv.height, &slices.left, &slices.top, &slices.right, &slices.bottom};
}

void WriteSprite(SpriteDefinition sprite, ByteWriter& writer) {
  writer.WriteText(sprite.name);
  for (const float* measure : MeasuresOf(sprite)) writer.Write<float>(*measure);
}

SpriteDefinition ReadSprite(ByteReader& reader) {
  SpriteDefinition sprite{std::string(reader.ReadText())};
  for (float* measure : MeasuresOf(sprite)) *measure = ReadMeasure(reader);
  if (sprite.size.x == 0 || sprite.size.y == 0) Fail("the sprite \"{}\" has no size", sprite.name);
  return sprite;
}

void WriteClip(const SpriteClip& clip, ByteWriter& writer) {
  writer.WriteText(clip.name);
  writer.Write<float>(clip.framesPerSecond);
  writer.Write<uint8_t>(clip.loops);
  writer.Write<int32_t>(clip.frames.Count());
  for (const int frame : clip.frames) writer.Write<int32_t>(frame);
}

SpriteClip ReadClip(ByteReader& reader) {
  SpriteClip clip{std::string(reader.ReadText())};
  clip.framesPerSecond = ReadMeasure(reader);
  clip.loops = reader.Read<uint8_t>() != 0;
  for (int left = reader.ReadCount(); left > 0; --left) clip.frames.Add(reader.Read<int32_t>());
  if (clip.frames.IsEmpty()) Fail("the clip \"{}\" has no frames", clip.name);
  return clip;
}

// A large atlas is the longest wait of the start, and one picture decodes on one thread only. So the atlas is kept as
// bands of rows, each a picture of its own, and the bands decode side by side.
constexpr int kBandRows = 512;
constexpr int kChannels = 4;

void WriteAtlas(const Texture& atlas, ByteWriter& writer) {
  const ImageCodec::Picture whole = atlas.ToPicture();
  const size_t stride = static_cast<size_t>(whole.width) * kChannels;
  writer.Write<int32_t>(whole.width);
  writer.Write<int32_t>(whole.height);
  for (int row = 0; row < whole.height; row += kBandRows) {
    ImageCodec::Picture band{whole.width, std::min(kBandRows, whole.height - row)};
    const auto first = whole.pixels.begin() + static_cast<ptrdiff_t>(row * stride);
    band.pixels.assign(first, first + static_cast<ptrdiff_t>(band.height * stride));
    const std::vector<uint8_t> png = ImageCodec::EncodePng(std::move(band));
    writer.WriteLength(png.size());
    writer.WriteBytes(png);
  }
}

// Whether a band is the picture that its place in the atlas wants, as far as its header tells.
void CheckBand(size_t band, const std::optional<ImageCodec::Picture>& picture, int width, int height) {
  const int rows = std::min(kBandRows, height - static_cast<int>(band) * kBandRows);
  if (!picture) Fail("band {} of the atlas is not a picture", band);
  if (picture->width != width || picture->height != rows) {
    Fail("band {} of the atlas measures {} by {}, not {} by {}", band, picture->width, picture->height, width, rows);
  }
}

std::vector<uint8_t> DecodeBands(int width, int height, std::span<const std::vector<uint8_t>> files) {
  const size_t stride = static_cast<size_t>(width) * kChannels;
  std::vector<uint8_t> pixels(stride * height);
  const auto decode = [&](size_t band) {
    const auto picture = ImageCodec::Decode(files[band], Texture::kMaxSize);
    CheckBand(band, picture, width, height);
    std::memcpy(pixels.data() + band * kBandRows * stride, picture->pixels.data(), picture->pixels.size());
  };
  {
    // The futures of std::async wait in their destructors, so no band outlives the pixels, fault or not.
    std::vector<std::future<void>> others;
    for (size_t band = 1; band < files.size(); ++band) others.push_back(std::async(std::launch::async, decode, band));
    decode(0);
    for (std::future<void>& other : others) other.get();
  }
  return pixels;
}

Ptr<Texture> ReadAtlas(ByteReader& reader) {
  const auto width = reader.Read<int32_t>();
  const auto height = reader.Read<int32_t>();
  if (width <= 0 || height <= 0 || width > Texture::kMaxSize || height > Texture::kMaxSize) {
    Fail("an atlas cannot measure {} by {}", width, height);
  }
  std::vector<std::vector<uint8_t>> files;
  for (int row = 0; row < height; row += kBandRows) {
    const ByteSpan band = reader.ReadBytes(reader.ReadLength());
    files.emplace_back(band.begin(), band.end());
  }
  if (!reader.AtEnd()) Fail("{} bytes follow the atlas", reader.Remaining());
  for (size_t band = 0; band < files.size(); ++band) CheckBand(band, ImageCodec::Measure(files[band]), width, height);

  // Only the drawing code reads an atlas, so its pixels are decoded when it is first drawn, which a headless client
  // never does, and need not stay once they are on the graphics card: the stored bands, a twentieth of their size,
  // give them again to a new window's context.
  return New<Texture>(width, height, TextureFormat::Rgba,
                      [width, height, files = std::move(files)] { return DecodeBands(width, height, files); });
}

// The collection's materials are the main thread's to make.
AssetDecoder::Rest BeginDecoding(std::span<const uint8_t> file) {
  ByteReader reader(file);
  List<SpriteDefinition> definitions;
  for (int left = reader.ReadCount(); left > 0; --left) definitions.Add(ReadSprite(reader));
  List<SpriteClip> clips;
  for (int left = reader.ReadCount(); left > 0; --left) clips.Add(ReadClip(reader));
  const int fallbackId = reader.Read<int32_t>();
  const Ptr<Texture> atlas = ReadAtlas(reader);
  return [=] { return New<SpriteCollection>(atlas, definitions, clips, fallbackId); };
}

const AssetDecoder kDecoder(kExtension, [](const AssetFile& file) { return BeginDecoding(file.Bytes()); });

}  // namespace

std::vector<uint8_t> Encode(const SpriteCollection& collection) {
  ByteWriter writer;
  writer.Write<int32_t>(collection.Definitions().Count());
  for (const SpriteDefinition& sprite : collection.Definitions()) WriteSprite(sprite, writer);
  writer.Write<int32_t>(collection.Clips().Count());
  for (const SpriteClip& clip : collection.Clips()) WriteClip(clip, writer);
  writer.Write<int32_t>(collection.FallbackId());
  WriteAtlas(*collection.GetTexture(), writer);
  return writer.Take();
}

Ptr<SpriteCollection> Decode(std::span<const uint8_t> file) { return Cast<SpriteCollection>(BeginDecoding(file)()); }

}  // namespace kelm::AtlasFile
