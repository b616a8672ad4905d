// The shop pages of one NPC as tabs, the selected page's offers priced by the kind of page, and the panel to buy or
// sell; with the cells that the NPC shop and the NPC mall share: an offer, and a page tab.
#pragma once

#include "base/List.h"
#include "features/trade/mall/MallItem.h"
#include "features/trade/mall/MallMainUI.h"
#include "ui/framework/IWin.h"
#include "ui/framework/IWinParam.h"
#include "ui/widgets/lists/BaseItem.h"

namespace kelm {

class BindNpcMallData;
class ItemContainer;
class MallInfoItem;
class MallPageInfoItem;
class NpcShopInfoDescriptionUI;
class ToggleGroup;
class sp2dUILabel;

// Opens the NPC's shop pages; nothing in the game builds it, and the NPC mall's window takes it.
class NpcShopWinParam1 : public IWinParam {
 public:
  int npcID = 0;
  // 1 hides the page tabs.
  int type = 0;
};

class NpcShopUI : public IWin {
 public:
  static constexpr int kNpcShopID = 1;

  void Open(const Ptr<IWinParam>& winParam) override;
  void Close() override;
  bool Init() override { return true; }
  bool UnInit() override { return true; }

  void ButtonClicked();
  void ClosedUI();
  void MallIndexRes(int index, const Any& offer);
  void ShowNpcModel();
  void RefreshMall(const Any& change);
  void SellRefresh(const Any& change);
  // Lists the offers of the selected tab's page.
  void BindData();

  Ref<ItemContainer> container;
  Ref<ToggleGroup> buttonGroup;
  Ref<Node> right;
  int currentSel = 0;
  List<Ptr<MallInfoItem>> datalist;
  Ptr<NpcShopWinParam1> param;
  int npcID = 0;
  int currentButton = 0;

 private:
  void OnShown() override;
  void OnHidden() override;
  int SelectedTab() const;
};

// An offer of an NPC's shop, with the price of the kind of shop and what is left of it.
class NpcShopItem : public MallItem {
 public:
  void BindData(const Any& data) override;
  void SetSelected() override;

  Ref<Node> remainObj;
  Ref<sp2dUILabel> remainNum;
};

// A page tab of the NPC mall.
class NpcShopPageItemBtn : public MallPageItemBtn {
 public:
  // Only a tab whose list hears the choice is chosen.
  void SetSelected() override;

 protected:
  // The page's tab label rather than its title.
  std::string Title() const override;
};

}  // namespace kelm
