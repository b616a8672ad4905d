// The trade road's strip of the NPC window at the road's NPC: the greeting, then the actions (receive a business,
// hand in, or buy the missing fund with gold or diamonds), then the business kinds to choose from.
#pragma once

#include "base/List.h"
#include "engine/scene/Component.h"
#include "features/tasks/windows/npc/NpcLoaderbase.h"

namespace kelm {

class UITable;
class sp2dUILabel;

// One business kind's button.
class TradeRoadTypeItemUI : public Component {
 public:
  void BindData(int businessId);
  void BtnClicked();

  Ref<sp2dUILabel> itemName;
  int param = 0;
};

class NpcTradeRoadDlgUI : public NpcLoaderbase {
 public:
  static constexpr int kGoldRadio = 130100130;
  static constexpr int kDiamondRadio = 130100131;
  static constexpr int itemId = 180115011;  // the bag must have room for one before a business is received

  // With the road's NPC, shows the greeting; with any other id, or 0, hides the strip.
  void UpdateShow(int npcId);
  void ShowTradeRoad();
  void GetTradeRoadTask();
  void SubmitTradeRoadTask();
  void TradeRoadExchangeByGold();
  void TradeRoadExchangeByDiamond();
  void OpenGuildShop();
  void RefreshBtn(const Any& unused);

  Ref<Node> layer1;
  Ref<Node> layer2;
  Ref<Node> layer3;
  Ref<sp2dUILabel> txt;
  Ref<Node> recieve;
  Ref<Node> submit;
  Ref<Node> gold;
  Ref<Node> diamond;
  Ref<UITable> table;
  List<Ref<TradeRoadTypeItemUI>> Btns;

 private:
  void OnShown() override;
};

}  // namespace kelm
