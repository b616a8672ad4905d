// Holds the actors of the scene.
#pragma once

#include "base/Math.h"
#include "base/Ref.h"
#include "core/IModule.h"
#include "core/ISingleton.h"
#include "world/actors/enumSceneSpriteType.h"

namespace kelm {

class Collider;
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

  Ref<Actor> GetNPCbyId(int configId) const;
  Ref<Actor> GetMonsterbyId(int configId) const;
  Ref<Actor> FindSelected(const Ref<Node>& owner, const Ref<Collider>& collider) const;
  Ref<Actor> CreatActorUI(enumSceneSpriteType type, int layer, enumActorShowType showType);
  void RemoveActor(uint64_t id, enumSceneSpriteType type);
  void cameraComplete();
  void checkBossCamera();
  bool isNearPlayer(Vec3 point, float dis, float h) const;
  static Vec3 normal(Vec3 v, float h);
  static float distance(Vec3 v, float h);
  static bool _campOK(int camp, int chk);
};

}  // namespace kelm
