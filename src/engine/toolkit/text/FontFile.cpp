#include "engine/toolkit/text/FontFile.h"

#include "base/Bytes.h"
#include "engine/toolkit/text/Font.h"
#include "engine/toolkit/text/FontFace.h"

namespace kelm::FontFile {
namespace {

const AssetDecoder kDecoder(kExtension, [](const AssetFile& file) -> Ptr<Asset> { return Decode(file.Bytes()); });

}  // namespace

std::vector<uint8_t> Encode(std::span<const std::string> faceFiles) {
  ByteWriter writer;
  for (const std::string& file : faceFiles) writer.WriteText(file);
  return writer.Take();
}

Ptr<Font> Decode(std::span<const uint8_t> file) {
  ByteReader reader(file);
  std::vector<std::unique_ptr<FontFace>> faces;
  do {
    faces.push_back(FontFace::Open(AsBytes(reader.ReadText())));
    if (!faces.back()) Fail("face {} is not a font", faces.size());
  } while (!reader.AtEnd());
  return New<Font>(std::move(faces));
}

}  // namespace kelm::FontFile
