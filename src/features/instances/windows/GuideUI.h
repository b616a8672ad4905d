// The guide window (18), and its panels: the instances of the first normal-instance group, the detail of one with
// the way to its entry and to a team, and the single-player activity list.
#pragma once

#include "base/Any.h"
#include "ui/framework/IWin.h"
#include "ui/widgets/lists/BaseItem.h"

namespace kelm {

class Button;
class InstanceEnter;
class InstanceGroupItem;
class InstanceGroupParam;
class InstanceGroupTimersUI;
class InstanceInfoParam;
class InstanceItem;
class InstanceItemInfoUI;
class InstanceLibrary;
class InstanceStarUI;
class ItemContainer;
class PicLoadUI;
class Sprite;
class sp2dUILabel;

class GuideUI : public IWin {
 public:
  bool Init() override { return true; }
  bool UnInit() override { return true; }
  void Open(const Ptr<IWinParam>& param) override;
  void Close() override;
  void closeBtn_OnClick();

  Ref<Node> instanceGroupObj;
};

class InstanceGuideDetailUI : public Component {
 public:
  void Show(const Ptr<InstanceItem>& instance);
  void goBtn_OnClick();
  void CloseRetn(bool found);
  void teamBtn_OnClick();
  void closeBtn_OnClick();

  Ref<InstanceItemInfoUI> infoUI;
  Ptr<InstanceItem> mData;
  Ref<Node> chooseHint;  // where a layout has one: it stands in the panel's place while the panel is closed

 private:
  void OnShown() override;
  void OnHidden() override;
};

class InstanceGuideUI : public Component {
 public:
  void ShowInstanceGroup();
  void Show(const Ptr<InstanceLibrary>& instances);
  void Reset();
  void SelGroupRetn(int index, const Any& data);

  Ref<Node> instanceGroupPos;
  Ref<InstanceGuideDetailUI> instanceUI;
  Ref<ItemContainer> instanceItemContainer;
  int instanceid = 0;  // opened at once when the layout names one

 private:
  void OnShown() override;

  Ptr<InstanceLibrary> dungeons;  // one instance of every dungeon, the first way into it
};

class InstanceGuideItemUI : public BaseItem {
 public:
  using BaseItem::BindData;
  void BindData(const Any& data, int index) override;
  void SetSelected() override;

  Ref<sp2dUILabel> nameObj;
  Ref<Button> bgBtn;
  Ref<PicLoadUI> picLoadObj;
  Ref<sp2dUILabel> descObj;
  Ref<sp2dUILabel> levelObj;

  Ptr<InstanceItem> mItem;
};

class InstanceActivityOneListUI : public Component {
 public:
  InstanceActivityOneListUI();

  void Show(const Ptr<InstanceGroupItem>& group, int instanceId);
  void SelInstanceRetn(int index, const Any& data);
  void enterBtn_OnClick();
  void closeBtn_OnClick();

  Ref<ItemContainer> instanceItemContainer;
  Ref<InstanceItemInfoUI> instanceInfoObj;
  Ref<InstanceGroupTimersUI> groupTimersUI;
  Ref<Sprite> nameObj;

  Ptr<InstanceItem> m_data;
  Ptr<InstanceGroupItem> m_groupdata;
  int lastIndex = -1;

 private:
  void OnShown() override;
  void OnHidden() override;

  const Ptr<InstanceEnter> instanceEnter;
};

// A chapter row: its inner list's choice is the choice of the list that holds the row.
class ChapterItemUI : public BaseItem {
 public:
  using BaseItem::BindData;
  void BindData(const Any&) override {}
  void SelIndexRes(int index, const Any& data);

  Ref<ItemContainer> itemContainer;
  Ref<sp2dUILabel> titleObj;

 private:
  void OnStarted() override;
};

}  // namespace kelm
