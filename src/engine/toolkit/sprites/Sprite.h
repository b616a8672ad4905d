// The base of the sprites: shows one picture of a collection. Each kind decides how the picture fills its rectangle.
#pragma once

#include <string>
#include <string_view>

#include "engine/toolkit/Anchor.h"
#include "engine/toolkit/Graphic.h"
#include "engine/toolkit/sprites/SpriteCollection.h"

namespace kelm {

class Sprite : public Graphic {
 public:
  // The theme's, until one is set.
  Ptr<SpriteCollection> Collection() const;
  // Goes on showing the picture of the same name.
  void SetCollection(Ptr<SpriteCollection> collection);

  // An id outside the collection shows nothing.
  int SpriteId() const;
  void SetSpriteId(int id);
  // The name last asked for, even while the fallback stands in for it.
  const std::string& SpriteName() const { return m_sprite; }
  // An empty name shows nothing, and an unknown one the collection's fallback; both give false.
  bool SetSprite(std::string_view name);
  bool SetSprite(Ptr<SpriteCollection> collection, std::string_view name);
  void SetSprite(Ptr<SpriteCollection> collection, int id);
  // Null while nothing is shown. Not to be stored.
  const SpriteDefinition* Definition() const;

  // Lasts through changes of picture.
  bool IsGrey() const { return m_grey; }
  void SetGrey(bool grey);

  // The size before the scale. Until it is set, it follows the picture.
  Vec2 Dimensions() const;
  void SetDimensions(Vec2 dimensions);
  // Scales the picture but not the node's children. A negative factor mirrors.
  Vec2 Scale() const { return m_scale; }
  void SetScale(Vec2 scale);
  Anchor GetAnchor() const { return m_anchor; }
  void SetAnchor(Anchor anchor);
  // Back to the picture's own size, mirrored as before.
  void MakePixelPerfect();

  // The rectangle in the node's space, whatever part of it is drawn.
  Rect LocalRect() const;

 protected:
  void OnCreated() override;
  // Appends the quads that show `picture` in `place`. The sprite's scale is applied afterwards.
  virtual void Draw(const SpriteDefinition& picture, const Rect& place, Quads& quads) const = 0;

 private:
  void OnFill(Quads& quads) final;

  Ptr<SpriteCollection> m_collection;
  std::string m_sprite;
  std::optional<Vec2> m_dimensions;
  Vec2 m_scale{1, 1};
  Anchor m_anchor = Anchor::MiddleCenter;
  bool m_grey = false;
};

}  // namespace kelm
