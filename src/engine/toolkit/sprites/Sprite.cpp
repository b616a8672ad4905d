/*
 * Resolves a picture's name to a definition and turns that into quads. The name is what is kept,
 * and the id and definition are looked up in the current collection whenever they are asked for,
 * so a new collection needs no remapping. OnFill lets the subclass's Draw fill the unscaled
 * rectangle and scales the vertices afterwards.
 */
#include "engine/toolkit/sprites/Sprite.h"

#include <glm/common.hpp>

#include "engine/scene/Registration.h"
#include "engine/toolkit/Theme.h"

namespace kelm {

COMPONENT(Sprite, Graphic, FIELDS(m_collection, m_sprite, m_dimensions, m_scale, m_anchor, m_grey));

Ptr<SpriteCollection> Sprite::Collection() const { return m_collection ? m_collection : Theme::Sprites(); }

void Sprite::SetCollection(Ptr<SpriteCollection> collection) {
  // The material comes from the collection, so the two must change together. A null argument goes
  // back to the theme's collection.
  if (Change(m_collection, collection)) SetMaterial(Collection()->GetMaterial(m_grey));
}

int Sprite::SpriteId() const {
  if (m_sprite.empty()) return SpriteCollection::kNoSprite;
  const Ptr<SpriteCollection> collection = Collection();
  const int id = collection->IdOf(m_sprite);
  return id != SpriteCollection::kNoSprite ? id : collection->FallbackId();
}

void Sprite::SetSpriteId(int id) { SetSprite(Collection(), id); }

bool Sprite::SetSprite(std::string_view name) {
  Change(m_sprite, name);
  if (name.empty()) return false;
  // Stores the theme's collection in a sprite that had none, because m_collection itself is asked
  // below.
  SetCollection(Collection());
  return m_collection->Has(m_sprite);
}

bool Sprite::SetSprite(Ptr<SpriteCollection> collection, std::string_view name) {
  Change(m_sprite, name);
  SetCollection(std::move(collection));
  return Collection()->Has(m_sprite);
}

void Sprite::SetSprite(Ptr<SpriteCollection> collection, int id) {
  SetCollection(std::move(collection));
  const List<SpriteDefinition>& definitions = Collection()->Definitions();
  // An id out of range stores the empty name, which SpriteId answers with kNoSprite and not with
  // the fallback.
  Change(m_sprite, definitions.HasIndex(id) ? std::string_view(definitions[id].name) : "");
}

const SpriteDefinition* Sprite::Definition() const {
  const int id = SpriteId();
  return id != SpriteCollection::kNoSprite ? &Collection()->Definitions()[id] : nullptr;
}

void Sprite::SetGrey(bool grey) {
  // Without a collection only the flag is kept, and the material is chosen by it once a collection
  // is set.
  if (std::exchange(m_grey, grey) != grey && m_collection) SetMaterial(m_collection->GetMaterial(grey));
}

Vec2 Sprite::Dimensions() const {
  if (m_dimensions) return *m_dimensions;
  const SpriteDefinition* picture = Definition();
  return picture ? picture->size : Vec2(0, 0);
}

void Sprite::SetDimensions(Vec2 dimensions) { Change(m_dimensions, glm::max(dimensions, 0.0f)); }

void Sprite::SetScale(Vec2 scale) { Change(m_scale, scale); }

void Sprite::SetAnchor(Anchor anchor) { Change(m_anchor, anchor); }

void Sprite::MakePixelPerfect() {
  Change(m_dimensions, std::nullopt);
  SetScale({Sign(m_scale.x), Sign(m_scale.y)});
}

Rect Sprite::LocalRect() const {
  const Rect place = AnchoredRect(Dimensions(), m_anchor);
  const Vec2 from = place.Min() * m_scale;
  const Vec2 to = place.Max() * m_scale;
  // A negative scale swaps the corners: 10 to 30 scaled by -1 runs from -10 to -30, and this puts
  // them in order again.
  return Rect::FromMinMax(glm::min(from, to), glm::max(from, to));
}

void Sprite::OnCreated() {
  if (!m_collection && !m_sprite.empty()) m_collection = Theme::Sprites();
  if (m_collection && !SharedMaterial()) SetMaterial(m_collection->GetMaterial(m_grey));
}

void Sprite::OnFill(Quads& quads) {
  const SpriteDefinition* picture = Definition();
  const Rect place = AnchoredRect(Dimensions(), m_anchor);
  // The test is negated so that a size that is not a number draws nothing either.
  if (!picture || !(place.width > 0 && place.height > 0)) return;

  Draw(*picture, place, quads);
  // Scales every vertex in the list, so the list must hold this sprite's quads alone.
  for (Vertex& vertex : quads) vertex.position *= Vec3(m_scale, 1);
}

}  // namespace kelm
