/*
 * Hangs a guide's frame under its target and keeps it upright. Init moves and layers the parent
 * node, the holder, but sizes the sprite on the component's own node. LateUpdate then clears
 * whatever rotation came from the target and limits the holder's depth.
 */
#include "features/guides/highlights/NewGuideRect.h"

#include "config/tables/Guide.h"
#include "engine/render/Camera.h"
#include "engine/scene/Registration.h"
#include "engine/toolkit/sprites/SlicedSprite.h"
#include "features/guides/GuideData.h"
#include "features/guides/NewGuideManager.h"
#include "features/guides/highlights/GuidePlacement.h"

namespace kelm {

COMPONENT(NewGuideRect, Component);

void NewGuideRect::Init(const Ref<Node>& target, const GuideData& step) {
  const GuideBitemConfig& row = *step.config;
  const Vec2 offset = GuidePlacement::Pair(row.standcoordinate).value_or(Vec2(0, 0));
  Vec2 size{100, 100};
  const Ref<Node> holder = Parent();
  if (!target) {
    holder->SetPosition({offset.x, offset.y, GuidePlacement::kInFront});
    holder->SetLocalScale(kOne);
  } else {
    // Measured before the frame hangs under the target, whose bounds would otherwise take in the frame itself.
    if (const auto bounds = NewGuideManager::GetGuideBounds(target)) size = {bounds->size.x, bounds->size.y};
    const Vec2 middle = offset + GuidePlacement::MiddleOf(target);
    holder->SetParent(target);
    holder->SetLocalScale(kOne);
    holder->SetLocalPosition({middle.x, middle.y, GuidePlacement::kInFront});
    holder->SetLayerOfTree(GuidePlacement::LayerFor(target->GetLayer()));
    // This sets the world depth, so it must follow the new parent and the local position, which
    // would overwrite it.
    if (row.isForcible == 1) GuidePlacement::SetWorldZ(holder, GuidePlacement::kOverBlockBox);
  }
  // The row's own size wins; otherwise a target of 200 by 80 gets a frame of 230 by 110, and one
  // without bounds 130 by 130.
  const Vec2 dimensions = GuidePlacement::Pair(row.effectsize).value_or(size + Vec2(30, 30));
  if (const Ref<SlicedSprite> frame = GetComponent<SlicedSprite>()) frame->SetDimensions(dimensions);
  // Looked up last, since the layer just given to the holder's tree picks the camera.
  CurCamera = Camera::ForLayer(GetNode()->GetLayer());
}

void NewGuideRect::LateUpdate() {
  if (CurCamera) GetNode()->SetRotation(kNoRotation);
  if (const Ref<Node> holder = Parent()) GuidePlacement::KeepInFrontOfMask(holder);
}

void NewGuideRect::OnDestroyed() { CurCamera = nullptr; }

}  // namespace kelm
