// The exile map's tasks: while the player is in that map the tracker shows only them, and outside it the client
// drops them from its lists.
#pragma once

#include "base/List.h"
#include "base/Ptr.h"
#include "core/ISingleton.h"

namespace kelm {

class TaskItemData;

class ExileMgr : public ISingleton<ExileMgr> {
 public:
  // After every scene load and task list: follows the map the player is in.
  void updateTask();
  void removeExileTask(const List<Ptr<TaskItemData>>& list);
  // The map that the constant names.
  static int exileMap();

  bool isIn = false;
  List<Ptr<TaskItemData>> tasks;  // the accepted exile tasks, shown in the exile map

 private:
  void BuildTaskIds();

  List<int> taskids;  // rows whose chapter has showtype 4
  bool _built = false;
  List<int> rids;
};

}  // namespace kelm
