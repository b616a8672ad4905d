// The main mall's offer list: one page's open offers, the chosen one kept across rebuilds and shown on the purchase
// panel, and the page's news followed.
#pragma once

#include "engine/scene/Component.h"
#include "features/trade/mall/MallOfferList.h"

namespace kelm {

class ItemContainer;
class MallInfoDescriptionUI;
class MallInfoItem;
class MallPageInfoItem;
class WinMallParam;

class BindMallData : public MallOfferList {
 public:
  void SetOpen() { isOpen = true; }
  // A new page: the list from the top, with the remembered offer chosen again.
  void BindData(const Ptr<MallPageInfoItem>& page) override;
  // The same page changed: cells and scrolling stay.
  void RefreshDataByMessage(const Ptr<MallPageInfoItem>& page);

  Ref<MallInfoDescriptionUI> infoDescription;
  bool isOpen = false;

 private:
  void OnShown() override;
  void OnHidden() override;
  void Redraw(const Ptr<MallPageInfoItem>& page) override;
  void Describe(const Ptr<MallInfoItem>& offer) override;
};

// Binds the main mall's pages as tabs and tells a callback which page was chosen.
class BindMallPageItemBtnData : public Component {
 public:
  void BindData(const Ptr<WinMallParam>& param);
  void MallSelIndexRes(int index, const Any& data);

  Ref<ItemContainer> container;
  Delegate<void(const Ptr<MallPageInfoItem>&)> callback;
};

}  // namespace kelm
