/*
 * Holds an atlas's sprites and clips and answers lookups by name. The constructor builds the name
 * index and two materials, normal and grey, over the same atlas.
 */
#include "engine/toolkit/sprites/SpriteCollection.h"

#include "engine/render/Material.h"
#include "engine/render/Texture.h"

namespace kelm {

Rect Insets::Shrink(const Rect& rect) const {
  return Rect::FromMinMax(rect.Min() + Vec2(left, bottom), rect.Max() - Vec2(right, top));
}

// The parameters are moved from, so the fallback check and the materials read the members instead.
// Members are initialized in the order of their declaration, so m_atlas and m_definitions must
// stay declared before those that read them.
SpriteCollection::SpriteCollection(Ptr<Texture> atlas, List<SpriteDefinition> definitions, List<SpriteClip> clips,
                                   int fallbackId)
    : m_atlas(std::move(atlas)),
      m_definitions(std::move(definitions)),
      m_clips(std::move(clips)),
      m_fallbackId(m_definitions.HasIndex(fallbackId) ? fallbackId : kNoSprite),
      m_normal(Material::Create(StandardShader::kSprite, m_atlas)),
      m_grey(Material::Create(StandardShader::kSpriteGrey, m_atlas)) {
  // Of two sprites with the same name, emplace keeps the first, so the lower id is found.
  for (int id = 0; id < m_definitions.Count(); ++id) m_ids.emplace(m_definitions[id].name, id);
}

Ptr<SpriteCollection> SpriteCollection::Placeholder() {
  // Built on the first call and shared from then on.
  static const auto collection = New<SpriteCollection>(
      Texture::Placeholder(), List<SpriteDefinition>{{"placeholder", {48, 48}, {0, 0, 1, 1}}}, List<SpriteClip>(), 0);
  return collection;
}

int SpriteCollection::IdOf(std::string_view name) const {
  const auto found = m_ids.find(name);
  return found != m_ids.end() ? found->second : kNoSprite;
}

int SpriteCollection::ClipIndexOf(std::string_view name) const {
  return m_clips.FindIndex([&](const SpriteClip& clip) { return clip.name == name; });
}

}  // namespace kelm
