#include "engine/toolkit/sprites/AtlasFile.h"

#include "base/Bytes.h"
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

// The collection's materials are the main thread's to make.
AssetDecoder::Rest BeginDecoding(std::span<const uint8_t> file) {
  ByteReader reader(file);
  List<SpriteDefinition> definitions;
  for (int left = reader.ReadCount(); left > 0; --left) definitions.Add(ReadSprite(reader));
  List<SpriteClip> clips;
  for (int left = reader.ReadCount(); left > 0; --left) clips.Add(ReadClip(reader));
  const int fallbackId = reader.Read<int32_t>();
  const Ptr<Texture> atlas = Texture::TryDecode(reader.ReadBytes(reader.Remaining()));
  if (!atlas) Fail("the atlas is not a picture");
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
  writer.WriteBytes(collection.GetTexture()->EncodePng());
  return writer.Take();
}

Ptr<SpriteCollection> Decode(std::span<const uint8_t> file) { return Cast<SpriteCollection>(BeginDecoding(file)()); }

}  // namespace kelm::AtlasFile
