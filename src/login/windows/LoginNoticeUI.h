// The announcements of the login screen: their titles on one side, and the sections of the chosen one on the other.
#pragma once

#include "ui/framework/IWin.h"
#include "ui/widgets/lists/BaseItem.h"

namespace kelm {

class Button;
class ScrollArea;
class sp2dUILabel;
class Sprite;

// A part of the login window, so UIMgr does not know it.
class LoginNoticeUI : public IWin {
 public:
  void Close() override;
  void Show();

  Delegate<void()> CloseRetn;

 private:
  bool Init() override;
  void Register() override;
  void closeBtn_OnClick();
  void SelIndexRes(int index, const Any& entry);

  Ref<Button> closeBtn;
  Ref<ItemContainer> itemContainer;
  Ref<ScrollArea> contentArea;
  Ref<sp2dUILabel> titleObj;
  Ref<sp2dUILabel> timeObj;
  Ref<ItemContainer> contentObj;
};

// The title of an announcement.
class NoticeListItemUI : public BaseItem {
 public:
  using BaseItem::BindData;
  void BindData(const Any& data) override;
  void SetSelected() override;
  void SetUnSelected() override;

 private:
  void ShowLook(bool selected);
  void ShowMark();

  Ref<Sprite> typeObj;
  Ref<Sprite> stateObj;
  Ref<sp2dUILabel> titleObj;
  Ref<sp2dUILabel> titleSelObj;
  Ref<Node> selObj;
  Ref<Node> unSelObj;
};

// A section of an announcement.
class NoticeContentItemUI : public BaseItem {
 public:
  using BaseItem::BindData;
  void BindData(const Any& data) override;

 private:
  Ref<sp2dUILabel> titleObj;
  Ref<sp2dUILabel> contentObj;
};

}  // namespace kelm
