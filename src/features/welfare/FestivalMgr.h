// The festivals, and their entries on the main screen.
#pragma once

#include "base/Delegate.h"
#include "base/Ref.h"
#include "core/ISingleton.h"

namespace kelm {

class Node;

class FestivalMgr : public ISingleton<FestivalMgr> {
 public:
  // Opens the festival's page at that item; false if it cannot.
  bool JumpFestival(int festivalId, int itemId);
  void MainInitialized();

  Delegate<Ref<Node>()> AddFestivalAction;
  Delegate<void(const Ref<Node>&)> DeleteFestivalAction;
};

}  // namespace kelm
