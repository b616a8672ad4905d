// The task panel of the NPC window: one task's name, description and rewards, with the button that fits its state:
// accept, submit, pick one of several rewards and submit, or hand in the items that a condition asks for.
#pragma once

#include <cstdint>

#include "base/List.h"
#include "base/Ptr.h"
#include "features/tasks/windows/npc/NpcLoaderbase.h"
#include "ui/framework/items/BaseItemUi.h"

namespace kelm {

struct TaskComplex;
class BagItem;
class ListItemContainer;
class TaskItemData;
class UInpcTaskMgr;
class sp2dUILabel;

// An item of the bag that can be handed in.
class SubmitEquipUIItem : public BaseItemUi {
 public:
  void BindData(const Any& data) override;
  void SetSelected() override;
  void SetUnSelected() override;

  Ref<UInpcTaskMgr> m_UInpcTaskMgr;
  Ref<Node> m_selectObject;
};

// One of the rewards to choose from.
class SelectRewardUIItem : public BaseItemUi {
 public:
  Ref<UInpcTaskMgr> m_UInpcTaskMgr;
  Ref<Node> m_selectObject;
};

class UInpcTaskMgr : public NpcLoaderbase {
 public:
  // Shows the task, or hides the panel for none.
  void UpdateShow(const Ptr<TaskItemData>& d);
  void OnClickGet();
  void OnClickSubmitTask();
  void OnClickReturn();
  void OnClickSubmitEquip();
  void OnClickGetReward();
  void OnClickReward(const Ref<SelectRewardUIItem>& uiItem);
  void TaskSubmit(int index);
  // The automatic run's submit with the one reward listed.
  void autoSubmitTask();
  void ResetSelectRewardInfo();
  void UpdateSubmitEquipUI(int itemId);
  void Close();
  // What the condition still needs.
  int RemainingNeed() const;

  Ref<sp2dUILabel> m_taskName;
  Ref<sp2dUILabel> m_taskDescrition;
  Ref<Node> m_btns;
  Ref<Node> m_btn_return;
  Ref<Node> m_btn_get;
  Ref<Node> m_btn_submitTask;
  Ref<Node> m_award;
  List<Ref<SelectRewardUIItem>> m_award_items;
  Ref<Node> m_btn_submitReward;
  Ref<Node> m_submitEquipWindow;
  Ref<Node> m_btn_submitEquip;
  Ref<Node> m_container;
  Ref<ListItemContainer> m_equipListContainer;
  Ref<Node> m_scrollbar;

  Ptr<TaskItemData> showTask;
  Ptr<BagItem> bagItem;
  uint32_t gid = 0;
  Ptr<TaskComplex> complex;
  bool isOptional = false;
  List<Ptr<TaskComplex>> rewardList;
  int reWardIndex = -1;

 private:
  void OnCreated() override;
};

}  // namespace kelm
