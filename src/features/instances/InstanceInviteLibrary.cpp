/*
 * Keeps each member's answer to an invitation and reads everything else about the member from the
 * team's record. Since just the id and the state are stored, the getters look the member up on
 * each call and fall back to an empty name, 0 or false when the team does not have that id.
 */
#include "features/instances/InstanceInviteLibrary.h"

#include "features/shared/members/InstanceCharInfoItem.h"
#include "features/shared/members/InstanceCharInfoLibrary.h"
#include "features/team/UITeamMgr.h"
#include "protocol/Instances.h"

namespace kelm {

Ptr<InstanceCharInfoItem> InstanceInviteItem::charInfo() const {
  const auto& team = UITeamMgr::Inst().TeamInfoLib();
  return team ? team->GetItemByID(cid) : nullptr;
}

std::string InstanceInviteItem::name() const {
  const auto member = charInfo();
  return member ? member->name : std::string();
}

bool InstanceInviteItem::isLeader() const {
  const auto member = charInfo();
  return member && member->isLeader;
}

int InstanceInviteItem::vocation() const {
  const auto member = charInfo();
  return member ? member->vocation : 0;
}

bool InstanceInviteItem::gender() const {
  // A false answer covers both another value of `sex` and a member who is not found.
  const auto member = charInfo();
  return member && member->sex == 1;
}

void InstanceInviteItem::InitNetData(const DupInviteStateProto& data) {
  cid = data.cid();
  state = data.state();
}

int InstanceTeamInviteCmp::Compare(const Ptr<InstanceInviteItem>& x, const Ptr<InstanceInviteItem>& y) const {
  if (x->isLeader()) return -1;
  return y->isLeader() ? 1 : 0;
}

Ptr<InstanceInviteItem> InstanceInviteLibrary::GetItemByID(uint64_t cid) const {
  return mList.Find([cid](const Ptr<InstanceInviteItem>& answer) { return answer->cid == cid; });
}

}  // namespace kelm
