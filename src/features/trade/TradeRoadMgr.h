// Runs the trade roads.
#pragma once

#include "base/Ptr.h"
#include "core/ISingleton.h"

namespace kelm {

class BagCommonItem;

class TradeRoadMgr : public ISingleton<TradeRoadMgr> {
 public:
  // The NPC of the trade road's task, or 0.
  int GetTaskNpcID() const;
  void OpenGuildShop();
  void RequestAllTips();
  void SetRunBusinessCurrentLayer(int layer);
  bool VerifyNPCIsTrade(int npcId) const;
  bool VerifyGet() const;
  // Whether the trade goods the player carries hold a full fund.
  bool VerifySubmit() const;
  // The fund of the trade goods the player carries; 0 without any.
  int GetTradeGold() const;
  // The first trade goods in the bag, or nothing.
  Ptr<BagCommonItem> GetTradeItem() const;
  static constexpr int ItemType = 19;  // The function type of trade goods.
};

}  // namespace kelm
