/*
 * Tests a screen point against the zone's box by hand and tints the sprite each frame by the
 * result. FightUI sets the finger and asks Covers again on release, so colour and outcome follow
 * one test.
 */
#include "combat/controls/CancelCheck.h"

#include "core/utility/Host.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/scene/Registration.h"
#include "engine/toolkit/sprites/Sprite.h"

namespace kelm {
namespace {

constexpr Color redColor{1, 0, 0, 1};
constexpr Color whiteColor{1, 1, 1, 1};

}  // namespace

COMPONENT(CancelCheck, Component);

bool CancelCheck::Covers(Vec2 screenPoint) const {
  const Ref<Camera> uiCamera = Camera::ForLayer(GetNode()->GetLayer());
  if (!uiCamera) return false;
  const auto box = GetComponent<BoxCollider>();
  // Compared in the node's own space: a box 100 wide covers offsets between -50 and 50, edges
  // excluded.
  const Vec3 offset = GetNode()->ToLocal(uiCamera->ScreenToWorldPoint({screenPoint, 0})) - box->center;
  return std::abs(offset.x) < box->size.x / 2 && std::abs(offset.y) < box->size.y / 2;
}

void CancelCheck::Update() {
  const bool hovered = Covers(Utility::GetTouchPositionByFingerId(fingerId));
  GetComponent<Sprite>()->SetColor(hovered ? whiteColor : redColor);
}

}  // namespace kelm
