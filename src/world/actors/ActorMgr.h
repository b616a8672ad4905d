// Holds the actors of the scene.
#pragma once

#include "base/Ref.h"
#include "core/IModule.h"
#include "core/ISingleton.h"

namespace kelm {

class Player;

class ActorMgr : public ISingleton<ActorMgr>, public IModule {
 public:
  Ref<Player> GetPlayerMain() const;
};

}  // namespace kelm
