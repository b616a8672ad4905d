// Holds the actors of the scene.
#pragma once

#include "base/Ref.h"
#include "core/IModule.h"
#include "core/ISingleton.h"
#include "world/actors/enumSceneSpriteType.h"

namespace kelm {

class Actor;
class Node;
enum class enumActorShowType;

class Player;

class ActorMgr : public ISingleton<ActorMgr>, public IModule {
 public:
  Ref<Actor> FindActor(uint64_t id, enumSceneSpriteType type) const;
  // Actors that are shown in windows.
  Ref<Actor> CreatActorUI(enumSceneSpriteType type);
  bool RemoveActorUI(const Ref<Actor>& actor);
  void SetUI(const Ref<Actor>& actor, const Ref<Node>& parent, float scale, float facing, int layer,
             enumActorShowType showType);

  Ref<Player> GetPlayerMain() const;
};

}  // namespace kelm
