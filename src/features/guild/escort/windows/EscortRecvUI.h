// One escort row before it is taken: its cost and rewards, and the receive button, which checks the money, the
// tokens and the count of runs before it asks the server.
#pragma once

#include "base/Delegate.h"
#include "engine/scene/Component.h"

namespace kelm {

class CurrencyItemUI;
class EscortErrorUI;
class sp2dUILabel;

class EscortRecvBaseUI : public Component {
 public:
  virtual void SetData(int configid) = 0;
  void recvBtn_OnClick();
  void closeBtn_OnClick();
  void ErrorRetn();

  Ref<sp2dUILabel> descObj;
  Ref<Node> closeBtn;
  Ref<Node> recvBtn;
  Ref<EscortErrorUI> errorUI;
  Delegate<void()> CloseRtn;

 protected:
  int mConfigID = 0;
};

class EscortOwnOneUI : public EscortRecvBaseUI {
 public:
  void SetData(int configid) override;

  Ref<CurrencyItemUI> cost1Obj;
  Ref<sp2dUILabel> cost2Obj;
  Ref<CurrencyItemUI> ownReward1Obj;
  Ref<sp2dUILabel> ownReward2Obj;
  Ref<sp2dUILabel> guildRewardObj;
  Ref<sp2dUILabel> expRewardObj;
};

class EscortGuildOneUI : public EscortRecvBaseUI {
 public:
  void SetData(int configid) override;

  Ref<sp2dUILabel> cost1Obj;
  Ref<sp2dUILabel> guildRewardObj;
};

}  // namespace kelm
