// The group list window: the instance groups of one way of entering, ordered by the level that unlocks them. It
// places itself inside its host (the instance window, or the activity window's instance tab) and tells the host of
// the group chosen.
#pragma once

#include "base/Any.h"
#include "ui/framework/IWin.h"
#include "ui/widgets/lists/BaseItem.h"

namespace kelm {

class InstanceGroupItem;
class InstanceGroupParam;
class ItemContainer;
class PicLoadUI;
class Button;
class sp2dUILabel;

// One group: picture, name, text, the drops or the level it opens at, its hours when it is closed now.
class InstanceGroupItemUI : public BaseItem {
 public:
  using BaseItem::BindData;
  void BindData(const Any& data, int index) override;
  void ClickSelItem() override;
  void SetSelectedData();
  // A row that its list marks selected reports nothing: only a click chooses.
  void SetSelected() override {}
  void bgBtn_OnClick();

  Ref<sp2dUILabel> nameObj;
  Ref<Button> bgBtn;
  Ref<PicLoadUI> picLoadObj;
  Ref<sp2dUILabel> descObj;
  Ref<sp2dUILabel> levelObj;
  Ref<sp2dUILabel> openDescObj;
  Ref<sp2dUILabel> openDayObj;
  Ref<Node> lockObj;
  Delegate<void(int, const Any&)> oneClickRes;  // only the single row has it

  Ptr<InstanceGroupItem> mItem;

 private:
  // False, with the message, outside the hours or while locked.
  bool CanChoose() const;
};

class InstanceGroupUI : public IWin {
 public:
  bool Init() override { return true; }
  bool UnInit() override { return true; }
  void Open(const Ptr<IWinParam>& param) override;
  void Show(int groupId);
  void SelGroupRetn(int index, const Any& data);

  Ref<ItemContainer> instanceItemContainer;
  Ref<InstanceGroupItemUI> oneGroupItemUI;

 private:
  Ptr<InstanceGroupParam> m_param;
  int mGroupID = 0;
};

}  // namespace kelm
