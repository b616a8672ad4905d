// The escort's strip of the NPC window: at the escort NPC it offers runs (the president's choice, the own and guild
// lists, one run's cost and rewards); at the submit NPC of the current run it hands the run in.
#pragma once

#include "base/Any.h"
#include "base/List.h"
#include "features/tasks/windows/npc/NpcLoaderbase.h"

namespace kelm {

class EscortGuildSubmitUI;
class EscortOwnSubmitUI;
class EscortOwnUI;
class EscortPresidentUI;
class sp2dUILabel;

class EscortDlgUI : public NpcLoaderbase {
 public:
  // The offers of that NPC; an NPC that is not the escort's hides the strip, and so does 0.
  void UpdateShow(int npcID);

  List<Ref<Node>> objs;  // the views, all hidden at each update
  Ref<EscortOwnUI> ownUI;
  Ref<EscortPresidentUI> presidentUI;
  Ref<EscortOwnSubmitUI> ownSubmitUI;
  Ref<EscortGuildSubmitUI> guildSubmitUI;
  Ref<sp2dUILabel> msgObj;

 private:
  void OnShown() override;
  // A run received or handed in closes the NPC window.
  void callback(const Any& change);
};

}  // namespace kelm
