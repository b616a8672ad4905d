// Gathers the sprite descriptions of all features, and draws the collections and pictures that they describe.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "tools/pack/builders/sprites/SpriteElement.h"

namespace kelm {

// A mistake in a description throws, naming its file and line.
class SpriteSheet {
 public:
  void AddFile(std::string_view xml, const std::string& fileName);

  // By asset path.
  std::map<std::string, Ptr<SpriteCollection>> DrawCollections() const;
  std::map<std::string, Ptr<Texture>> DrawPictures() const;

 private:
  struct Entries {
    std::vector<SpriteElement> sprites;
    std::vector<SpriteElement> clips;
  };

  SpriteElement SpellOut(const SpriteElement& sprite) const;

  std::map<std::string, SpriteElement> m_styles;
  std::map<std::string, Entries> m_collections;
  std::vector<SpriteElement> m_pictures;
};

}  // namespace kelm
