/*
 * Draws a sprite as a pie of up to four quads, one for each quarter turn, and can hold a box
 * collider to its rectangle. Draw goes around the centre, takes the corners of each quarter from
 * Wedge in a square from -1 to 1, and has PointOf map them to both the rectangle and the picture,
 * so the picture is cut and not squeezed.
 */
#include "ui/widgets/sp2dFilledSprite.h"

#include <array>
#include <cmath>
#include <numbers>

#include "engine/physics/BoxCollider.h"
#include "engine/scene/Registration.h"

namespace kelm {

COMPONENT(sp2dFilledSprite, Sprite, FIELDS(m_fillAmount, m_invert, m_createBoxCollider));

namespace {

constexpr int kQuarters = 4;
constexpr float kLeastFill = 0.001f;
constexpr float kLeastSize = 0.1f;

// The part of one quarter of the square from -1 to 1 that a ray sweeps on its way from one axis to the next.
std::array<Vec2, 4> Wedge(Vec2 from, Vec2 to, float fill) {
  const Vec2 centre(0, 0);
  if (fill >= 1) return {centre, from, from + to, to};
  const float slope = std::tan(fill * std::numbers::pi_v<float> / 2);
  // Up to half a quarter the ray meets the side that `from` points to, and the last corner is
  // doubled to make a quad of a triangle. At a fill of 0.25 the slope is about 0.41.
  if (fill <= 0.5f) return {centre, from, from + to * slope, from + to * slope};
  return {centre, from, from + to, to + from / std::abs(slope)};
}

Vec2 PointOf(const Rect& rect, Vec2 fromCentre) { return rect.Center() + rect.Size() * fromCentre / 2.0f; }

}  // namespace

void sp2dFilledSprite::SetFillAmount(float amount) { Change(m_fillAmount, Clamp01(amount)); }

void sp2dFilledSprite::SetInvert(bool invert) { Change(m_invert, invert); }

void sp2dFilledSprite::SetCreateBoxCollider(bool follow) { Change(m_createBoxCollider, follow); }

void sp2dFilledSprite::ReshapeBounds(Vec2 dMin, Vec2 dMax) {
  const Rect before = LocalRect();
  Vec2 scale = Scale();
  for (const int axis : {0, 1}) {
    const float size = before.Size()[axis];
    const float wanted = size + dMax[axis] - dMin[axis];
    // A side that would become too small keeps its size, and then its lower edge must not move
    // either. One that is already below kLeastSize may still stay or grow.
    if (size > 0 && wanted >= std::min(size, kLeastSize)) {
      scale[axis] *= wanted / size;
    } else {
      dMin[axis] = 0;
    }
  }
  SetScale(scale);
  // LocalRect is read again here because the new scale has changed it. The difference carries the
  // lower left corner to its old place plus dMin.
  GetNode()->SetPosition(GetNode()->ToWorld({before.Min() + dMin - LocalRect().Min(), 0}));
}

void sp2dFilledSprite::OnCreated() {
  Sprite::OnCreated();
  UpdateCollider();
}

void sp2dFilledSprite::MarkAsChanged() {
  Sprite::MarkAsChanged();
  UpdateCollider();
}

void sp2dFilledSprite::UpdateCollider() {
  if (!m_createBoxCollider) return;
  if (const auto collider = GetComponent<BoxCollider>()) {
    const Rect rect = LocalRect();
    collider->center = {rect.Center(), collider->center.z};
    collider->size = {rect.Size(), collider->size.z};
  }
}

void sp2dFilledSprite::Draw(const SpriteDefinition& picture, const Rect& place, Quads& quads) const {
  if (!(m_fillAmount >= kLeastFill)) return;
  if (m_fillAmount >= 1) return AddQuad(quads, place, picture.uv, GetColor());

  Vec2 from(0, 1);
  for (int quarter = 0; quarter < kQuarters; ++quarter) {
    // A fill amount of 0.6 gives 2.4, 1.4 and 0.4 for the first three quarters: two full ones and
    // a part, after which the loop ends.
    const float fill = m_fillAmount * kQuarters - quarter;
    if (fill < kLeastFill) return;
    const Vec2 to = m_invert ? Vec2(from.y, -from.x) : Vec2(-from.y, from.x);
    for (const Vec2& corner : Wedge(from, to, fill)) {
      quads.push_back({{PointOf(place, corner), 0}, PointOf(picture.uv, corner), GetColor()});
    }
    from = to;
  }
}

}  // namespace kelm
