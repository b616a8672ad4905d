// The festivals, and their entries on the main screen.
#pragma once

#include "base/Delegate.h"
#include "base/Ref.h"
#include "core/ISingleton.h"

namespace kelm {

class Node;

class FestivalMgr : public ISingleton<FestivalMgr> {
 public:
  void MainInitialized();

  Delegate<Ref<Node>()> AddFestivalAction;
  Delegate<void(const Ref<Node>&)> DeleteFestivalAction;
};

}  // namespace kelm
