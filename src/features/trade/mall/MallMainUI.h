// The mall window: the main mall's pages as a column of tabs, and for the chosen tab its offers with the purchase
// panel, the fashion page or the mount page.
#pragma once

#include <string>

#include "ui/framework/IWin.h"
#include "ui/widgets/lists/BaseItem.h"

namespace kelm {

class BindMallData;
class ItemContainer;
class MallFashionUI;
class MallInfoDescriptionUI;
class MallPageInfoItem;
class MallRideUI;
class WinMallParam;
class sp2dUILabel;

class MallMainUI : public IWin {
 public:
  void Open(const Ptr<IWinParam>& winParam) override;
  void Close() override;
  void ReShow() override;
  bool Init() override;
  bool UnInit() override;
  void Register() override {}
  void UnRegister() override {}

  void ClosedUI();
  // True when the tab shows the offer list rather than a page of its own.
  bool ShowData(int index);
  void MallIndexRes(int index, const Any& page);
  void ShowPlayerAsset(const Any& change);

  Ref<ItemContainer> pageContainer;
  Ref<BindMallData> mallData;
  Ref<MallFashionUI> fashion;
  Ref<MallRideUI> ride;
  Ptr<WinMallParam> param;

 private:
  void OnHidden() override;
  void ShowOfferList(bool shown);

  // While the tabs come back from under another window, their chosen tab reports itself again.
  bool m_reshowing = false;
};

// A tab of the mall window.
// A page's tab; the NPC mall's tab is the same cell under its own title.
class MallPageItemBtn : public BaseItem {
 public:
  void BindData(const Any& data) override;
  void SetSelected() override;
  void SetUnSelected() override;

  Ref<sp2dUILabel> name;
  Ref<sp2dUILabel> unSelname;
  Ref<Node> check;
  Ref<MallInfoDescriptionUI> descriptionUI;
  Ptr<MallPageInfoItem> m_MallData;

 protected:
  // What the tab says of its page.
  virtual std::string Title() const;
};

}  // namespace kelm
