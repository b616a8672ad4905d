// The union task strip of the NPC window: whether to take a union task, to go and do the one taken, or that the
// period's are done, with the period's count and one button that closes the conversation.
#pragma once

#include <string>

#include "base/Ptr.h"
#include "features/tasks/windows/npc/NpcLoaderbase.h"

namespace kelm {

class TaskItemData;
class sp2dUILabel;

class UIunionTaskMgr : public NpcLoaderbase {
 public:
  enum class enumUnionTaskState { none = 0, noget = 1, doing = 2, complete = 3 };

  // Shows the union's tasks, or hides the panel for false.
  void UpdateShow(bool needShow);
  enumUnionTaskState UnionTaskState() const;
  // The first accepted union task, else the first acceptable one, else none.
  static Ptr<TaskItemData> GetCurrentUnionTask();
  void OnGoBtn();
  void OnOKBtn();

 private:
  void OnCreated() override;

  Ref<sp2dUILabel> m_content;
  Ref<sp2dUILabel> m_schedule;
  Ref<Node> m_goBtn;
  Ref<Node> m_okBtn;
  Ref<sp2dUILabel> m_msg;
  std::string msg0;
  std::string msg1;
  std::string msg2;
  std::string msg3;
};

}  // namespace kelm
