// Before the guild war: the sign-up window lists the guilds signed up for the coming war and signs the own guild up;
// the enter window lists the war's pairings and leads into the battle.
#pragma once

#include "ui/framework/IWin.h"
#include "ui/widgets/lists/BaseItem.h"

namespace kelm {

class ListItemContainer;
class Sprite;
class sp2dUILabel;

class UIGuildCombatSignUpItem : public BaseItem {
 public:
  using BaseItem::BindData;
  void BindData(const Any& data, int index) override;

  Ref<Sprite> rankIcon;
  Ref<sp2dUILabel> rankNum;
  Ref<Sprite> guildCampIcon;
  Ref<sp2dUILabel> guildName;
  Ref<sp2dUILabel> leaderName;
  Ref<sp2dUILabel> level;
  Ref<sp2dUILabel> members;
  Ref<sp2dUILabel> points;
  Ref<sp2dUILabel> fight;
};

class UIGuildCombatSignUp : public IWin {
 public:
  void Open(const Ptr<IWinParam>& winParam) override;
  void Close() override;
  void OnClickClose();
  void OnClickSignUp();
  void RefreshList();

  Ref<ListItemContainer> list;
  Ref<UIGuildCombatSignUpItem> selfInfo;
};

class UIGuildCombatInfoItem : public BaseItem {
 public:
  void BindData(const Any& data) override;

  Ref<sp2dUILabel> t1;
  Ref<sp2dUILabel> t2;
};

class UIGuildCombatEnter : public IWin {
 public:
  static constexpr int kRulesText = 45;

  void Open(const Ptr<IWinParam>& winParam) override;
  void Close() override;
  void OnClickEnter();
  void OnClickClose();
  void RefreshUI();

  Ref<sp2dUILabel> desc;
  Ref<ListItemContainer> list;
  Ref<UIGuildCombatInfoItem> self;
};

}  // namespace kelm
