// The world boss's strip of the NPC window: the NPC's words, and an exchange of the boss's tokens that tells the
// player what is missing when the bag lacks them.
#pragma once

#include "features/tasks/windows/npc/NpcLoaderbase.h"

namespace kelm {

class sp2dUILabel;

class WorldBossNpcDlgUI : public NpcLoaderbase {
 public:
  static constexpr int kExchange = 600100001;

  void ShowContent();
  // The bag holds every token that the exchange asks for.
  bool IsExchangeFull() const;
  void exchangeBtn_OnClick();

 private:
  void OnShown() override;

  Ref<sp2dUILabel> msgObj;
  Ref<sp2dUILabel> contentObj;
  Ref<Node> normalObj;
};

}  // namespace kelm
