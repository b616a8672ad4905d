// The cell of the task list. It shows one of three faces by the row's mode: a group header, a task, or an area
// header, and hands binding, taps and deselection to that face.
#pragma once

#include "base/List.h"
#include "ui/widgets/lists/BaseItem.h"

namespace kelm {

class TaskItemData;
class TaskListUI;
class TaskSearchItemUI;
class TaskItemUI;
class TaskMapItemUI;
class TaskUIItemData;
class TaskUIMgr;
class sp2dUILabel;

class TasklistUIItem : public BaseItem {
 public:
  void BindData(const Any& data) override;
  void ClickSelItem() override;
  void SetUnSelected() override;

  Ref<TaskListUI> m_taskListUI;
  Ref<TaskSearchItemUI> m_taskSearchItemUI;
  Ref<TaskItemUI> m_taskItemUI;
  Ref<TaskMapItemUI> m_taskMapItemUI;
  int mode = -1;
  int typeId = -1;
  int mapId = -1;
};

// The header of a task group.
class TaskSearchItemUI : public Component {
 public:
  void Bind(const TaskUIItemData& row, const Ref<TaskListUI>& list);
  void Tapped();
  void Deselected();

  List<Ref<sp2dUILabel>> m_NameTxts;
  Ref<Node> m_unSelectedBg;
  Ref<Node> m_selectedBg;
  Ref<TaskListUI> m_taskListUI;

 private:
  void LookOpen(bool open);
  int m_typeId = -1;
};

// The header of a map area.
class TaskMapItemUI : public Component {
 public:
  void Bind(const TaskUIItemData& row, const Ref<TaskListUI>& list);
  void Tapped();
  void Deselected();

  List<Ref<sp2dUILabel>> m_NameTxts;
  Ref<Node> m_selectObj;
  Ref<Node> m_unselectObj;
  Ref<TaskListUI> m_taskListUI;

 private:
  void LookOpen(bool open);
  int m_mapId = -1;
};

// A task under its header.
class TaskItemUI : public Component {
 public:
  void Bind(const TaskUIItemData& row, const Ref<TaskListUI>& list);
  void Tapped();
  void Deselected();

  Ref<sp2dUILabel> m_type;
  Ref<sp2dUILabel> m_name;
  Ref<Node> m_selectBg;
  Ref<Node> m_unselectBg;
  Ref<TaskListUI> m_taskListUI;
  Ptr<TaskItemData> task;

 private:
  bool IsSelected() const;
  void LookSelected(bool selected);
};

}  // namespace kelm
