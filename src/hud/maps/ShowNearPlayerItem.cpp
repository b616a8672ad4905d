/*
 * Puts a list cell on the big map at its player's place and chooses its icon, by team first and by
 * camp after that.
 */
#include "hud/maps/ShowNearPlayerItem.h"

#include "engine/scene/Registration.h"
#include "engine/toolkit/sprites/Sprite.h"
#include "features/team/UITeamMgr.h"
#include "hud/maps/ShowNearPlayer.h"
#include "hud/minimap/MapPicture.h"
#include "ui/widgets/UIUtility.h"
#include "world/actors/Actor.h"
#include "world/actors/GameData.h"

namespace kelm {

COMPONENT(ShowNearPlayerItem, BaseItem, FIELDS(m_Icon, parentObj));

void ShowNearPlayerItem::BindData(const Any& data) {
  BaseItem::BindData(data);
  const auto mark = As<NearPlayerParam>(data);
  if (!mark) return SetBlankItem();
  playerParam = mark;
  const Vec3 at = ConfigMgrEx::GetTransToPicPos(mark->m_MapConfig, parentObj, mark->pos);
  GetNode()->SetPosition({at.x, at.y, GetNode()->Position().z});
  std::string icon;
  // A member out of sight comes without an actor, so the team is asked before the actor is
  // touched. A mark with neither keeps the sprite it had.
  if (UITeamMgr::Inst().TeamInfoLib()->GetItemByID(mark->uid)) {
    icon = "ditu_duiytb";
  } else if (mark->m_Actor) {
    const uint32_t own = GameData::playerProperty()->campID();
    const uint32_t theirs = mark->m_Actor->GetProperty()->campID();
    // Camp 0 opposes nobody: camps 1 and 2 give "ditu_guaiwtb", camps 0 and 2 give "ditu_biaos14".
    icon = own != 0 && theirs != 0 && own != theirs ? "ditu_guaiwtb" : "ditu_biaos14";
  } else {
    return;
  }
  UIUtility::SetSpriteName(m_Icon, icon);
}

void ShowNearPlayerItem::OnHidden() {
  // This clears the actor in the record itself, so whoever else holds the record loses it too.
  if (playerParam) playerParam->m_Actor = nullptr;
  playerParam = nullptr;
  m_Data = {};
}

}  // namespace kelm
