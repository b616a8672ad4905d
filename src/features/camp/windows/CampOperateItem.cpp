/*
 * Acts on one camp member whose id and name BindData stores, so BindData has to run before any of
 * the three choices. Each choice hides the menu and hands the stored identity to the social
 * manager or the query window.
 */
#include "features/camp/windows/CampOperateItem.h"

#include "engine/scene/Node.h"
#include "engine/scene/Registration.h"
#include "features/social/SocialEnums.h"
#include "features/social/SocialMgr.h"
#include "features/social/query/QueryWinParam.h"
#include "ui/framework/UIMgr.h"
#include "ui/widgets/sp2dUILabel.h"
#include "world/actors/GameData.h"
#include "world/actors/PlayerProperty.h"

namespace kelm {

COMPONENT(CampOperateItem, Component, FIELDS(m_Name), HANDLERS(View, SendMessage, AddFriend));

void CampOperateItem::BindData(uint64_t id, const std::string& name) {
  actorID = id;
  actorName = name;
  m_Name->SetText(name);
}

void CampOperateItem::View() {
  SetActive(false);
  const auto self = GameData::playerProperty();
  // The player's own entry opens no window; the menu is already hidden by then, so the press still
  // closes it.
  if (self && self->id == actorID) return;
  const auto query = New<QueryWinParam>();
  query->cid = actorID;
  query->m_Type = 1;
  UIMgr::Inst().Open(WinID::Query, query);
}

void CampOperateItem::SendMessage() {
  SocialMgr::Inst().OpenSocial(actorID, actorName);
  SetActive(false);
}

void CampOperateItem::AddFriend() {
  SocialMgr::Inst().ApplyRelationRequest(actorID, SocialGroupType::Friend, std::string());
  SetActive(false);
}

}  // namespace kelm
