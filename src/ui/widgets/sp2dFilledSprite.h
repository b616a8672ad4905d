// A pie wedge of a picture, from the top centre around: the mask of a cooldown. In a template it is `<filled>`.
#pragma once

#include "engine/toolkit/sprites/Sprite.h"

namespace kelm {

class sp2dFilledSprite : public Sprite {
 public:
  // From 0 to 1.
  float FillAmount() const { return m_fillAmount; }
  void SetFillAmount(float amount);
  // The wedge grows counter-clockwise, or inverted, clockwise.
  bool Invert() const { return m_invert; }
  void SetInvert(bool invert);
  // Keeps the node's box collider, if it has one, on the sprite's rectangle.
  bool CreateBoxCollider() const { return m_createBoxCollider; }
  void SetCreateBoxCollider(bool follow);

  // Moves the lower left and the upper right corner by these distances.
  void ReshapeBounds(Vec2 dMin, Vec2 dMax);

 protected:
  void OnCreated() override;
  void MarkAsChanged() override;
  void Draw(const SpriteDefinition& picture, const Rect& place, Quads& quads) const override;

 private:
  void UpdateCollider();

  float m_fillAmount = 1;
  bool m_invert = false;
  bool m_createBoxCollider = false;
};

}  // namespace kelm
