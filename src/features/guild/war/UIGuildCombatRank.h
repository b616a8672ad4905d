// Inside the guild war: the rank window with both sides in full and, for the guild's president and vice-presidents,
// the battle commands; and the tip panel of the battle screen with both guilds, the clock and the leave countdown.
#pragma once

#include <string>

#include "base/List.h"
#include "protocol/GuildWar.h"
#include "ui/framework/IWin.h"
#include "ui/widgets/lists/BaseItem.h"

namespace kelm {

class Button;
class GuildBadge;
class ListItemContainer;
class ProgressBar;
class Sprite;
class sp2dUILabel;
class TimeUnit;
enum class AlertReturnType;

class UIGuildCombatRankItem : public BaseItem {
 public:
  void BindData(const Any& data) override;

  Ref<Sprite> rankItem;
  Ref<sp2dUILabel> rankText;
  Ref<sp2dUILabel> rname;
  Ref<sp2dUILabel> rlevel;
  Ref<sp2dUILabel> rKill;
  Ref<sp2dUILabel> rCombo;
  Ref<sp2dUILabel> rRes;
};

class UIGuildCombatRankSide : public Component {
 public:
  enum class ButtonID { Repair = 0, Raise, Up, Middle, Down };

  void SetButtons();
  void SetData(const ProtoBuf::UnionWarSituation& data);
  void SetBtnRaise(int level);
  void OnClickRepair();
  void OnClickRaise();
  void OnClickUp();
  void OnClickMiddle();
  void OnClickDown();

  Ref<sp2dUILabel> gname;
  Ref<sp2dUILabel> tprogress;
  Ref<sp2dUILabel> towers;
  Ref<sp2dUILabel> combos;
  Ref<sp2dUILabel> kills;
  Ref<sp2dUILabel> attends;
  Ref<sp2dUILabel> resources;
  Ref<sp2dUILabel> level;
  Ref<ProgressBar> progress;
  Ref<ListItemContainer> list;
  Ref<UIGuildCombatRankItem> self;  // only on the own side
  List<Ref<Button>> Buttons;
  Ref<Button> btnRaise;
  Ref<Button> btnRepair;

 private:
  void OnShown() override;
  bool HasSelf() const;
  // The command's confirmation, unless the battle has not begun.
  bool Started() const;
  void NeedBuddy(int eid, ProtoBuf::UnionWarDispatchArmyReq::RoadType road);
  void OnRepairAnswered(AlertReturnType answer);
  void OnRaiseAnswered(AlertReturnType answer);
  void OnBuddyAnswered(AlertReturnType answer);

  ProtoBuf::UnionWarDispatchArmyReq::RoadType pendingRoad = ProtoBuf::UnionWarDispatchArmyReq::RoadType::Up;
};

class UIGuildCombatRank : public IWin {
 public:
  void Open(const Ptr<IWinParam>& winParam) override;
  void Close() override;
  void OnClickClose();
  void RefreshUI();

  Ref<UIGuildCombatRankSide> left;
  Ref<UIGuildCombatRankSide> right;
};

class UIGuildCombatTip : public Component {
 public:
  static constexpr int kBeforeStartText = 46;
  static constexpr int kBeforeEndText = 47;
  static constexpr int kWarInstance = 150110015;

  void RefreshUI();
  void SetTime();
  void ShowLeave();
  void Leaving();
  void OnClickLeave();
  void SetState(bool val);
  void OnClickMenu();

  Ref<GuildBadge> bIcon;
  Ref<sp2dUILabel> bName;
  Ref<sp2dUILabel> bTowers;
  Ref<sp2dUILabel> bBase;
  Ref<GuildBadge> rIcon;
  Ref<sp2dUILabel> rName;
  Ref<sp2dUILabel> rTowers;
  Ref<sp2dUILabel> rBase;
  Ref<sp2dUILabel> gTime;
  Ref<sp2dUILabel> gTimeDesc;
  Ref<Node> leaveTip;
  Ref<sp2dUILabel> leaveTime;
  int ltick = 0;

 private:
  void OnCreated() override;
  void OnDestroyed() override;
  void OnShown() override;
  void OnHidden() override;
  void Stop();

  // The outcome has come: the countdown out of the field runs on while a window hides the panel, and shows again
  // with it.
  bool leaving = false;

  std::string sb;
  Ref<TimeUnit> timer;
};

}  // namespace kelm
