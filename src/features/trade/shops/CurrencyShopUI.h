// The currency shop: three tabs, each a shop paid in its own currency (arena score, guild money, camp coin), beside
// the purchase panel. The guild and camp tabs refuse a player without a guild or a camp.
#pragma once

#include "ui/framework/IWin.h"

namespace kelm {

class CampShopUI;
class MallInfoDescriptionUI;
class ToggleGroup;

class CurrencyShopUI : public IWin {
 public:
  void Open(const Ptr<IWinParam>& winParam) override;
  void Close() override;
  void OnGroupChanged();
  void CloseBtn();

  Ref<ToggleGroup> group;
  Ref<CampShopUI> campShopUI;
  Ref<MallInfoDescriptionUI> mallInfo;
  int curIndex = 0;
};

}  // namespace kelm
