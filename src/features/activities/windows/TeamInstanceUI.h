// The team instance tab of the activity window: the instance of the team group at the chosen difficulty, with its
// picture, entries left, bosses, description, the team it needs and its rewards; it enters, or finds a team.
#pragma once

#include <string>

#include "base/Any.h"
#include "base/List.h"
#include "engine/scene/Component.h"
#include "ui/widgets/lists/BaseItem.h"

namespace kelm {

class InstanceEnter;
class InstanceGroupItem;
class InstanceItem;
class ItemContainer;
class PicLoadUI;
class ToggleGroup;
class UITable;
class sp2dUILabel;

class TeamInstanceUI : public Component {
 public:
  static constexpr int kTeamGroup = 150270000;

  TeamInstanceUI();

  void BindData();
  void Show(const Ptr<InstanceItem>& item);
  void ShowBoss(const std::string& bosses);
  void SelMonster(int index, const Any& entry);
  void GroupChange();
  void Enter();
  void ToTeam();
  void CloseRetn(bool done);

 protected:
  void OnShown() override;
  void OnHidden() override;

 private:
  Ref<ToggleGroup> group;
  Ref<PicLoadUI> bg;
  Ref<Node> normal;
  Ref<Node> hard;
  Ref<Node> dream;
  Ref<sp2dUILabel> count;
  Ref<sp2dUILabel> instanceDesc;
  Ref<sp2dUILabel> teamCount;
  Ref<UITable> teamTable;  // the team size line, laid out anew as its number changes
  Ref<ItemContainer> monsterContainer;
  Ref<Node> bossParent;
  Ref<ItemContainer> rewardContainer;
  Ptr<InstanceItem> mData;
  Ptr<InstanceGroupItem> groupItem;
  List<std::string> bossList;  // each a boss id and its scale, joined by ","
  Ref<Node> toggle1;
  Ref<Node> toggle2;
  Ptr<InstanceEnter> enter;
};

// One boss of the tab: its name, from an entry of the tab's boss list.
class TeamInstanceBossItemUI : public BaseItem {
 public:
  void BindData(const Any& data) override;

 private:
  Ref<sp2dUILabel> nameObj;
};

}  // namespace kelm
