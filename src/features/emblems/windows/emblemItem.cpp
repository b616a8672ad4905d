/*
 * Carries an icon in a straight line to its landing point: startExec arms the flight, and
 * updateExec, called once a frame, moves the sprite and hides it on the call after it has landed.
 */
#include "features/emblems/windows/emblemItem.h"

#include "engine/scene/Clock.h"
#include "engine/toolkit/sprites/Sprite.h"
#include "ui/widgets/utility/Icons.h"

namespace kelm {

void emblemItem::startExec(const Ref<Sprite>& sprite, const EmblemFusionAnimationData& itemdata) {
  time = 0;
  isStart = true;
  destPos = itemdata.destPos;
  // The start takes the landing point's z, so the flight stays in one plane.
  pos = Vec3(itemdata.trans.x, itemdata.trans.y, itemdata.destPos.z);
  UIUtility::SetItemIcon(sprite, itemdata.icon, false);
  if (!sprite->GetNode()->IsActiveSelf()) sprite->GetNode()->SetActive(true);
}

bool emblemItem::updateExec(const Ref<Sprite>& sprite) {
  if (!isStart) {
    ResetItem(sprite);
    return false;
  }
  time += Clock::DeltaTime();
  if (time > lastTime) {
    time = lastTime;
    isStart = false;
  }
  sprite->GetNode()->SetPosition(Lerp(pos, destPos, time / lastTime));
  return false;
}

void emblemItem::ResetItem(const Ref<Sprite>& sprite) {
  if (isStart) return;
  time = 0;
  sprite->GetNode()->SetActive(false);
}

}  // namespace kelm
