// The hand-in at the submit NPC: an own run's rewards scaled by the cart's health, or a guild run's guild reward.
#pragma once

#include "engine/scene/Component.h"

namespace kelm {

class CurrencyItemUI;
class sp2dUILabel;

class EscortOwnSubmitUI : public Component {
 public:
  void SetData();
  void recvBtn_OnClick();

  Ref<sp2dUILabel> txtObj;
  Ref<Node> recvBtn;
  Ref<sp2dUILabel> hpObj;
  Ref<CurrencyItemUI> ownReward1Obj;
  Ref<sp2dUILabel> ownReward2Obj;
  Ref<sp2dUILabel> guildRewardObj;
  Ref<sp2dUILabel> expRewardObj;
};

class EscortGuildSubmitUI : public Component {
 public:
  void SetData();
  void recvBtn_OnClick();

  Ref<sp2dUILabel> txtObj;
  Ref<Node> recvBtn;
  Ref<sp2dUILabel> rewardObj;

 private:
  void OnCreated() override;
};

}  // namespace kelm
