// The choice of a server: the groups on the left, and the servers of the chosen group on the right.
#pragma once

#include "ui/widgets/lists/BaseItem.h"

namespace kelm {

class Button;
class LoginSrvData;
class SelIndex;
class sp2dUILabel;
class Sprite;

class LoginSrvSelUI : public Component {
 public:
  Delegate<void()> CloseRetn;  // The player has gone back without a choice.

  // As the back button does.
  void GoBack() { backBtn_OnClick(); }

 private:
  void OnCreated() override;
  void OnShown() override;

  void SetData();
  void SetContentData(int index, const Any& group);
  void OnSelectServer(int index, const Any& entry);
  void backBtn_OnClick();

  Ref<ItemContainer> listItemContainer;
  Ref<ItemContainer> contentItemContainer;
  Ref<Button> backBtn;
};

// A group of servers.
class LoginSrvListItem : public BaseItem {
 public:
  using BaseItem::BindData;
  void BindData(const Any& data) override;
  void SetSelected() override;
  void SetUnSelected() override;

 private:
  void ShowLook(bool selected);

  Ref<sp2dUILabel> areaIndexNameObj;
  Ref<sp2dUILabel> areaNameObj;
  Ref<sp2dUILabel> areaSelNameObj;
  Ref<Node> selObj;
  Ref<Node> unselObj;
};

// A server, with its state and the player's character there, or with the time until it opens.
class LoginSrvItem : public BaseItem {
 public:
  using BaseItem::BindData;
  void BindData(const Any& data) override;

 private:
  void OnHidden() override;
  void ShowOpenServer();
  void ShowComingServer();
  void TimeShow();
  void StopCountdown();

  Ref<sp2dUILabel> srvNameObj;
  Ref<SelIndex> stateObj;
  Ref<Node> newObj;
  Ref<Sprite> headObj;
  Ref<sp2dUILabel> lvObj;
  Ref<Node> noramlObj;
  Ref<Node> willopenObj;
  Ref<sp2dUILabel> willAreaNameObj;
  Ref<sp2dUILabel> willOpenTimeObj;

  Ptr<LoginSrvData> m_srvData;
};

}  // namespace kelm
