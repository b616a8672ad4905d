// The welfare window's page of daily sign-in: a row for each day of the running period, the month's reward, and the
// repair of a missed day for diamonds. Every claim is the welfare reward request; the page changes when the server
// sends the page again.
#pragma once

#include <string>

#include "base/Delegate.h"
#include "ui/framework/SBasePanel.h"
#include "ui/widgets/lists/BaseItem.h"

namespace kelm {

class BaseItemUi;
class Button;
class ListItemContainer;
class Node;
class PathMove;
class Sprite;
class sp2dUILabel;

class EveryDaySignInItem : public BaseItem {
 public:
  using BaseItem::BindData;
  void BindData(const Any& data, int index) override;
  void SetSelected() override;
  void SetUnSelected() override;

  void GetEvent();
  void RepairEvent();

 private:
  // The four looks of a row: a day to come, a day signed, a day missed, and today.
  void Normal();
  void Dark();
  void Repair();
  void CurrentSigning();
  void Show(bool got, bool repair, bool dark, bool highlight, bool rowPresses);

  Ref<sp2dUILabel> LDay;
  Ref<Node> Got;
  Ref<BaseItemUi> BItem;
  Ref<Node> RepairLabel;
  Ref<PathMove> PathMoveEFF;
  Ref<Node> ImgDark;
  // The row itself: a press claims today or repairs a missed day.
  Ref<Button> BDay;
  int ConditionId = 0;
  std::string LDayStr;
};

// The panel's own form of the repair confirmation. The page confirms through an alert instead, so this one stays
// hidden; its ConditionId is where a row leaves the missed day for that confirmation.
class EveryDayRepairDialog : public SBasePanel {
 public:
  static inline int ConditionId = 0;

  void ConfirmEvent();
  void CancelEvent();

 protected:
  void InitComponent() override;

 private:
  Ref<Button> BCancel;
  Ref<Button> BConfirm;
  Ref<sp2dUILabel> LDes;
  std::string LDesStr;
  int mNum = 0;
};

class EveryDaySignInPanel : public SBasePanel {
 public:
  // Set while the page is shown: asks to repair the day that a row has left in EveryDayRepairDialog.
  static inline Delegate<void()> DialogAction;

  void GetLastEvent();
  void ShowDialog();
  // The window is kept for its next opening; this page then starts as on its first: at the top of the days, or at
  // their end from the twenty-second day on.
  void StartOver();

 protected:
  void Initialize() override;
  void InitComponent() override;

 private:
  void OnShown() override;
  void OnHidden() override;

  Ref<sp2dUILabel> LDes;
  Ref<sp2dUILabel> LDesLast;
  Ref<Button> BLast;
  Ref<BaseItemUi> BLastItem;
  Ref<Sprite> ImgLastGot;
  Ref<ListItemContainer> LI;
  Ref<EveryDayRepairDialog> Dialog;
  bool mToEnd = false;
  bool mFromTop = true;  // the next build shows the days from the first
};

// Pays a repair of the given day once the player has confirmed: the money alert when the diamonds fall short.
void RepairSignInDay(int cost, int conditionId);

}  // namespace kelm
