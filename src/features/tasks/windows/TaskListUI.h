// The left half of the task window: group headers, of which one at a time opens to show its tasks. On the accepted
// tab the groups are the three task groups, on the acceptable tab the map areas, the player's own first. It keeps one
// selected task per tab and hands it to the detail panel.
#pragma once

#include <string>

#include "base/List.h"
#include "base/Ptr.h"
#include "core/collections/DataItem.h"
#include "engine/scene/Component.h"

namespace kelm {

class ListItemContainer;
class Node;
class TaskItemData;
class TaskUIMgr;

// One row of the list.
class TaskUIItemData : public DataItem {
 public:
  enum Mode { kNone = -1, kGroupHeader = 0, kTask = 1, kAreaHeader = 2 };

  int mode = kNone;
  int typeId = -1;  // the group, 0 to 2
  int mapId = -1;   // the area
  std::string name;
  Ptr<TaskItemData> task;
};

class TaskListUI : public Component {
 public:
  void UpdatePanel();
  void ShowList();
  void ResetLookState();
  List<Ptr<TaskUIItemData>> FilterList(const List<Ptr<TaskItemData>>& tasks);
  static Ptr<TaskUIItemData> CreateItem(const std::string& name, int typeId);
  static Ptr<TaskUIItemData> CreateItem(const Ptr<TaskItemData>& task);
  static Ptr<TaskUIItemData> CreateItem(int mapGroupId);

  // The group of the accepted tab that a task falls in, by its show type.
  static int GroupOf(const TaskItemData& task);
  // The accepted order: main, type 5, type 7, then the rest, the last accepted first.
  static bool GetTask_compare(const Ptr<TaskItemData>& x, const Ptr<TaskItemData>& y);
  // The acceptable order: the same specials first, then the higher level, then the higher row id.
  static bool NoGetTask_compare(const Ptr<TaskItemData>& x, const Ptr<TaskItemData>& y);

  // The selection of the current tab.
  int SelectedTaskId() const;
  void SelectTask(int dynamicId);

  Ref<ListItemContainer> m_SubListContainer;
  Ref<TaskUIMgr> m_TaskUIMgr;
  // What an empty list says, on each tab.
  Ref<Node> m_noneAccepted;
  Ref<Node> m_noneAcceptable;
  List<Ptr<TaskItemData>> needList;
  int selectTypeId = -1;
  int selectMapId = -1;
  int selectAcceptedTaskId = -1;
  int selectUnreceivedTaskId = -1;

  // Either starts the next display afresh: the first group opens at the top with its first task selected.
  static inline bool hasChangeScene = false;
  static inline bool hasChangeTab = false;

 private:
  List<Ptr<TaskUIItemData>> AcceptedTaskFilter(const List<Ptr<TaskItemData>>& tasks);
  List<Ptr<TaskUIItemData>> UnReceivedTaskFilter(const List<Ptr<TaskItemData>>& tasks);
  // Selects among the rows of the open group, and puts them in the list after its header.
  void SelectAmong(const List<Ptr<TaskItemData>>& group, int& selected, bool afresh,
                   const Ptr<TaskItemData>& appointed);
  void ScrollToAppointed(const List<Ptr<TaskUIItemData>>& rows, const Ptr<TaskItemData>& appointed);
  const List<std::string>& GroupNames();

  List<std::string> _msgs;
};

}  // namespace kelm
