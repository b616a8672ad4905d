// One entry of what an NPC offers: a task, or a row of the link table for one of its functions.
#pragma once

#include <string>

#include "base/Any.h"
#include "base/Delegate.h"
#include "base/List.h"
#include "base/Object.h"
#include "base/Ptr.h"
#include "config/Row.h"

namespace kelm {

struct LinkLinkConfig;
class TaskItemData;

class NPCMultData : public Object {
 public:
  // Each appends an entry unless one of the same text and data is there, whose callback it replaces; true if added.
  static bool add(List<Ptr<NPCMultData>>& list, const Ptr<TaskItemData>& d, Delegate<void()> callback = {});
  static bool add(List<Ptr<NPCMultData>>& list, const std::string& t, const Any& d, Delegate<void()> callback = {});

  Ptr<TaskItemData> task() const;
  Row<LinkLinkConfig> link() const;
  // A link that runs by itself when the NPC has nothing else.
  bool autoexec() const;
  void Destroy();

  Any data;
  std::string text;
  Delegate<void()> callback;

 private:
  static bool _add(List<Ptr<NPCMultData>>& list, const std::string& t, const Any& d, Delegate<void()> callback);
};

}  // namespace kelm
