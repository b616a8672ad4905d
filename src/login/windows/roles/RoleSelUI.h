// The account's roles on this server: the player enters with one, deletes or restores one, or takes an empty slot.
#pragma once

#include "ui/framework/alerts/AlertTypes.h"
#include "ui/widgets/lists/BaseItem.h"

namespace kelm {

class Button;
class RoleData;
class SelIndex;
class sp2dUILabel;
class Sprite;

class RoleSelUI : public Component {
 public:
  using RoleCreateRes = Delegate<void()>;
  using RoleCreateRtn = Delegate<void()>;
  using ShowActor = Delegate<void(const Ptr<RoleData>& role)>;

  RoleCreateRes m_roleCreateRes;  // Goes on to the creation panel.
  RoleCreateRtn m_roleCreateRtn;  // Leaves the role view.
  ShowActor m_showActor;

 private:
  void OnCreated() override;
  void OnShown() override;

  void GetLastRole();
  void SetData();
  void ShowSlots();
  void SetContentData();
  void ShowDelTiming();
  void ShowCountdown();
  void SelIndexRes(int index, const Any& data);
  void RoleDelRes(const Any& roleId);

  void enterBtn_OnClick();
  void retnBtn_OnClick();
  void m_cancelBtn_OnClick();

  Ref<SelIndex> m_vocationObj;
  Ref<sp2dUILabel> m_descObj;
  Ref<sp2dUILabel> m_DelTimingObj;
  Ref<ItemContainer> m_roleItemContainer;  // Its node has the ToggleGroup that marks the chosen cell.
  Ref<Button> m_retnBtn;
  Ref<Button> m_enterBtn;
  Ref<Button> m_cancelBtn;
  int m_slotCount = 4;  // Empty slots fill the list up to this.

  int selIndex = 0;
  Ptr<RoleData> m_roleData;
};

// A role, or an empty slot.
class RoleSelItem : public BaseItem {
 public:
  using BaseItem::BindData;
  void BindData(const Any& data) override;

 private:
  void OnCreated() override;
  void bgBtn_OnClick();
  void delBtn_OnClick();
  void ConfirmRes(AlertReturnType answer);

  Ref<Sprite> iconObj;
  Ref<sp2dUILabel> m_nameObj;
  Ref<sp2dUILabel> m_nameSelObj;
  Ref<sp2dUILabel> m_lvObj;
  Ref<Button> delBtn;
  Ref<Button> bgBtn;
  Ref<Node> offObj;
  Ref<Node> delEffectObj;

  Ptr<RoleData> m_roleData;
  uint64_t m_askedRoleId = 0;  // By the time of the answer, the cell may show another role.
};

}  // namespace kelm
