#include "features/team/UITeamMgr.h"

#include "config/tables/Team.h"
#include "core/events/GameEvent.h"
#include "features/instances/InstanceMgr.h"
#include "features/settings/SettingData.h"
#include "features/social/SocialItem.h"
#include "features/social/SocialLibrary.h"
#include "features/social/SocialMgr.h"
#include "features/team/InstanceCharInfoItem.h"
#include "hud/prompts/MainBtnTipsParam.h"
#include "protocol/Attributes.h"
#include "world/actors/Actor.h"
#include "world/actors/ActorMgr.h"
#include "world/actors/GameData.h"
#include "world/actors/PlayerProperty.h"
#include "world/scene/SceneMgr.h"

namespace kelm {

namespace {

uint64_t OwnId() { return GameData::playerProperty()->id; }

}  // namespace

UITeamMgr::UITeamMgr()
    : teamInviteLib(New<TeamInviteLibrary>()),
      item(New<FollowInviteItem>()),
      mainBtnTipsParam(New<MainBtnTipsParam>()),
      _teamObjectDataLib(New<TeamObjectDataLibrary>()),
      _teamObjectDataLib2(New<TeamObjectDataLibrary>()),
      teamInfoLib(New<InstanceCharInfoLibrary>()),
      otherTeamInfoLib(New<OtherTeamDataLibrary>()),
      requestTeamInfoLib(New<RequestJoinTeamDataLibrary>()),
      retnObj(New<TeamRetnObj>()) {}

bool UITeamMgr::Init() {
  CreateTeamActionTarget();
  return true;
}

void UITeamMgr::Raise(TeamRetnType type) {
  retnObj->m_Type = type;
  GameEvent::Inst().DispatchEvent(enumGameEvent::UI_Team_Event, retnObj);
}

void UITeamMgr::RaiseInviteNotify() { Raise(TeamRetnType::InviteNotify); }

// --- The target trees.

void UITeamMgr::CreateTeamActionTarget() {
  CreateTarget(*_teamObjectDataLib, 0);
  CreateTarget(*_teamObjectDataLib2, 1);
}

void UITeamMgr::CreateTarget(TeamObjectDataLibrary& library, int kind) {
  constexpr int kAllTeams = 3;
  for (const Row<TeamTeamConfig>& row : ConfigMgr::Inst().TeamTeam.configs()) {
    if (row->SObjectNameID != 0) {
      // A sub-target before every top-level row of its category has no parent, and is lost.
      const Ptr<UITeamTaskTargetInfoItem> parent = library.GetItemByFObjectNameID(row->FObjectNameID);
      if (!parent) continue;
      Ptr<UITeamTaskTargetInfoItem> child = parent->childLib->GetItemByID(row->TeamObjectID);
      if (!child) child = parent->childLib->NewItemToEnd();
      child->InitNetData(row);
      continue;
    }
    if (kind == 0 && row->FObjectNameID == kAllTeams) continue;
    Ptr<UITeamTaskTargetInfoItem> node = library.GetItemByID(row->TeamObjectID);
    if (!node) node = library.NewItemToEnd();
    node->InitNetData(row);
  }
  library.Sort();
}

const Ptr<TeamObjectDataLibrary>& UITeamMgr::GetTeamObjectDataLib(int kind) const {
  return kind != 0 ? _teamObjectDataLib2 : _teamObjectDataLib;
}

Ptr<TeamObjectDataLibrary> UITeamMgr::SubTeamObjectPageLabelLib(const Ptr<UITeamTaskTargetInfoItem>& entry,
                                                                int kind) const {
  const Ptr<TeamObjectDataLibrary>& tree = GetTeamObjectDataLib(kind);
  auto expanded = New<TeamObjectDataLibrary>();
  expanded->mList = tree->mList;
  if (!entry) return expanded;
  const Ptr<UITeamTaskTargetInfoItem> own = tree->GetItemByID(entry->TeamObjectID());
  const int at = expanded->GetItemIndex(entry);
  if (!own || own->childLib->GetItemCount() == 0 || at < 0) return expanded;
  int place = at + 1;
  for (const Ptr<UITeamTaskTargetInfoItem>& child : own->childLib->mList) expanded->mList.Insert(place++, child);
  return expanded;
}

Ptr<TeamObjectDataLibrary> UITeamMgr::GetSubLib(int parentIndex, int kind) const {
  const Ptr<UITeamTaskTargetInfoItem> entry = GetTeamObjectDataLib(kind)->GetItemAtIndex(parentIndex);
  if (!entry) return New<TeamObjectDataLibrary>();
  return SubTeamObjectPageLabelLib(entry, kind);
}

bool UITeamMgr::isHaveTeamObject(int target) {
  for (const Row<TeamTeamConfig>& row : ConfigMgr::Inst().TeamTeam.configs()) {
    if (row->TeamObjectID == target && row->FObjectNameID != 0) return true;
  }
  return false;
}

// --- Questions.

Ptr<TeamInviteLibrary> UITeamMgr::TeamInviteLib() {
  if (SettingData::Inst().refuseTeam) teamInviteLib->ClearAllToCache();
  return teamInviteLib;
}

bool UITeamMgr::isLeader() const { return LeaderId == OwnId(); }

bool UITeamMgr::isTeamFull() const { return teamInfoLib->GetItemCount() > kMaxMembers - 1; }

bool UITeamMgr::isTeamMember(const Ref<Actor>& actor) const { return actor && isTeamMember(actor->GetActorId()); }

bool UITeamMgr::isTeamMember(uint64_t cid) const { return static_cast<bool>(teamInfoLib->GetItemByID(cid)); }

bool UITeamMgr::isCommonCamp(uint64_t cid, uint32_t leaderCamp) const {
  if (const Ref<Actor> actor = ActorMgr::Inst().FindActor(cid)) {
    return actor->GetProperty()->GetAttr(PlayerAttr::P_CAMP_ID) == leaderCamp;
  }
  if (const Ptr<SocialItem> friendItem = SocialMgr::Inst().FriendLibrary()->GetItemById(cid)) {
    return static_cast<uint32_t>(friendItem->campID) == leaderCamp;
  }
  return leaderCamp == 0;
}

bool UITeamMgr::canCreateTeam() const { return !SceneMgr::Inst().IsDuplicate() || InstanceMgr::Inst().IsCloudTrain(); }

void UITeamMgr::set_IsAutoMatchTeam(bool on) {
  _isAutoMatchTeam = on;
  Raise(TeamRetnType::UpdateAutoMatch);
}

bool UITeamMgr::isShowRed() const { return _isShowRed && requestTeamInfoLib->GetItemCount() > 0; }

void UITeamMgr::set_isShowRed(bool show) {
  if (_isShowRed == show) return;
  _isShowRed = show;
  Raise(TeamRetnType::UpdateTeamRed);
}

int UITeamMgr::CompareJoinTime(const Ptr<InstanceCharInfoItem>& a, const Ptr<InstanceCharInfoItem>& b) {
  const int byTime = a->joinTime < b->joinTime ? -1 : (a->joinTime > b->joinTime ? 1 : 0);
  const int byLeader = a->isLeader == b->isLeader ? 0 : (a->isLeader ? 1 : -1);
  return byTime - 2 * byLeader;
}

}  // namespace kelm
