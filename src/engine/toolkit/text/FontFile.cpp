/*
 * Packs the files of a font's faces into one asset and opens them again in the same order, which
 * matters because an earlier face wins a character.
 */
#include "engine/toolkit/text/FontFile.h"

#include "base/Bytes.h"
#include "engine/toolkit/text/Font.h"
#include "engine/toolkit/text/FontFace.h"

namespace kelm::FontFile {
namespace {

AssetDecoder::Rest BeginDecoding(std::span<const uint8_t> file) {
  ByteReader reader(file);
  const auto faces = New<std::vector<std::unique_ptr<FontFace>>>();
  // The loop reads before it tests for the end, so a decoded font has at least one face.
  do {
    faces->push_back(FontFace::Open(AsBytes(reader.ReadText())));
    if (!faces->back()) Fail("face {} is not a font", faces->size());
  } while (!reader.AtEnd());
  // The faces are moved out, so the returned step can make its font only once.
  return [faces] { return New<Font>(std::move(*faces)); };
}

const AssetDecoder kDecoder(kExtension, [](const AssetFile& file) { return BeginDecoding(file.Bytes()); });

}  // namespace

std::vector<uint8_t> Encode(std::span<const std::string> faceFiles) {
  ByteWriter writer;
  for (const std::string& file : faceFiles) writer.WriteText(file);
  return writer.Take();
}

Ptr<Font> Decode(std::span<const uint8_t> file) { return Cast<Font>(BeginDecoding(file)()); }

}  // namespace kelm::FontFile
