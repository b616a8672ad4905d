// Fills the invitation panel's list from one source of candidates; each fill makes the invite buttons usable again.
#pragma once

#include "engine/scene/Component.h"
#include "features/shared/members/InstanceCharInfoLibrary.h"

namespace kelm {

class ItemContainer;

class BindCreateTeamInviteJoinData : public Component {
 public:
  void BindDataNearBy();
  void BindDataFriend();
  void BindDataUnion();
  const Ptr<InviteDataLibrary>& Candidates() const { return inviteInfoLib; }

 protected:
  void OnShown() override;

 private:
  // The record of that candidate in this fill, made when first met.
  Ptr<InstanceCharInfoItem> RecordOf(uint64_t cid);
  void ShowCandidates();
  void GuildCallback(const Any& notice);

  Ref<ItemContainer> container;
  Ptr<InviteDataLibrary> inviteInfoLib = New<InviteDataLibrary>();
};

}  // namespace kelm
