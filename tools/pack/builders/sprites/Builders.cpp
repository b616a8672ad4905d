// The packer's rules for ".sprites" and ".font" sources.
#include "engine/render/Texture.h"
#include "engine/toolkit/sprites/AtlasFile.h"
#include "engine/toolkit/text/FontFile.h"
#include "tools/pack/builders/sprites/SpriteSheet.h"
#include "tools/pack/core/ContentBuilder.h"

namespace kelm {
namespace {

// Every source goes into one sheet before anything is drawn, because a style may stand in a
// different file from the sprites that use it.
void BuildSprites(PackJob& job) {
  // Theme supplies the colour parsing and the default collection path, and AtlasFile the encoding,
  // so a change in either can alter the output while the sources stay the same.
  job.DependOnCode("src/engine/toolkit/Theme.cpp");
  job.DependOnCode("src/engine/toolkit/sprites/AtlasFile.cpp");
  SpriteSheet sheet;
  for (const std::string& source : job.Sources()) sheet.AddFile(job.Read(source), source);
  for (const auto& [path, collection] : sheet.DrawCollections()) {
    job.Write(path + std::string(AtlasFile::kExtension), AtlasFile::Encode(*collection));
  }
  for (const auto& [path, picture] : sheet.DrawPictures()) job.Write(path + ".png", picture->EncodePng());
}

void BuildFont(PackJob& job) {
  job.DependOnCode("src/engine/toolkit/text/FontFile.cpp");
  std::vector<std::string> faces;
  for (const SpriteElement& face : SpriteElement::Parse(job.Read(job.Source()), job.Source()).children) {
    // Faces are encoded in the order of their elements. A missing file is refused through its
    // element, so the message names the line that asks for it.
    const std::string& file = face.Text("file");
    if (!job.Exists(file)) face.Refuse(file + " is missing; scripts/packages.txt lists the packages to install");
    faces.push_back(job.Read(file));
  }
  job.Write(job.SourceAs(FontFile::kExtension), FontFile::Encode(faces));
}

// With `together` set, BuildSprites reads the list from job.Sources(), where BuildFont reads the
// single job.Source().
const ContentBuilder kSprites({.extension = ".sprites", .build = &BuildSprites, .together = true});
const ContentBuilder kFonts({.extension = ".font", .build = &BuildFont});

}  // namespace
}  // namespace kelm
