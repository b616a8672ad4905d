// Shows the offers of one mall page in a list, keeps the chosen offer across rebuilds, hands it to the purchase panel
// and follows the mall's news of that page.
#pragma once

#include "engine/scene/Component.h"

namespace kelm {

class ItemContainer;
class MallDataLibrary;
class MallInfoDescriptionUI;
class MallInfoItem;
class MallPageInfoItem;
class WinMallParam;

class BindMallData : public Component {
 public:
  void SetCurrentSel(int index) { currentSel = index; }
  void SetOpen() { isOpen = true; }
  // A new page: the list from the top, with the remembered offer chosen again.
  void BindData(const Ptr<MallPageInfoItem>& page);
  // The same page changed: cells and scrolling stay.
  void RefreshDataByMessage(const Ptr<MallPageInfoItem>& page);
  void MallIndexRes(int index, const Any& offer);
  void RefreshData(const Any& change);

  Ref<ItemContainer> container;
  Ref<MallInfoDescriptionUI> infoDescription;
  Ptr<MallDataLibrary> showDataList;
  // The chosen offer's place in the shown list; -1 for none.
  int currentSel = -1;
  bool isOpen = false;
  Ptr<MallPageInfoItem> m_MallData;

 private:
  void OnShown() override;
  void OnHidden() override;
  void Bind(const Ptr<MallPageInfoItem>& page);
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
