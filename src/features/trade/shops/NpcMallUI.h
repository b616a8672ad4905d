// The mall of an NPC: its NPC-mall pages as tabs, the chosen page's open offers, and the panel to buy. The same window
// shows an NPC's shop pages when it is opened for them.
#pragma once

#include "base/Delegate.h"
#include "config/Row.h"
#include "engine/scene/Component.h"
#include "features/trade/mall/MallOfferList.h"
#include "ui/framework/IWin.h"

namespace kelm {

class ItemContainer;
class MallInfoItem;
class MallPageInfoItem;
class NpcShopInfoDescriptionUI;
class NpcShopUI;
class NpcShopWinParam;
class Sprite;
struct MallMalltypeConfig;

// The offer list of the NPC mall, which follows the mall's news of its page.
class BindNpcMallData : public MallOfferList {
 public:
  // A page from the top.
  void BindData(const Ptr<MallPageInfoItem>& page) override;
  // The same page again, cells and scrolling kept.
  void Refresh(const Ptr<MallPageInfoItem>& page);

  Ref<NpcShopInfoDescriptionUI> npcShopinfoDescription;

 private:
  void OnShown() override;
  void Redraw(const Ptr<MallPageInfoItem>& page) override;
  void Describe(const Ptr<MallInfoItem>& offer) override;
};

// Binds an NPC's mall pages as tabs for whoever sets the callback.
class BindNpcMallPageItemBtnData : public Component {
 public:
  void BindData(const Ptr<NpcShopWinParam>& param);
  void MallSelIndexRes(int index, const Any& page);
  static int CompareMallItemPriority(const Row<MallMalltypeConfig>& a, const Row<MallMalltypeConfig>& b);

  Ref<ItemContainer> container;
  Delegate<void(const Ptr<MallPageInfoItem>&)> callback;
};

class NpcMallUI : public IWin {
 public:
  void Open(const Ptr<IWinParam>& winParam) override;
  void Close() override;
  bool Init() override { return true; }
  bool UnInit() override { return true; }

  void SetTitle(const Ptr<MallPageInfoItem>& page);
  void OnClickPage(int index, const Any& page);
  void CloseBtn();

  Ref<BindNpcMallData> m_BindMallData;
  Ref<ItemContainer> m_pageContainer;
  Ref<Sprite> mallTitleSpr;
  // The NPC's shop pages, shown in place of the mall for a shop parameter.
  Ref<Node> mallPart;
  Ref<NpcShopUI> m_shopUI;
  int mallType = 0;
  int npcId = 0;
  int currentPageIndex = 0;
};

}  // namespace kelm
