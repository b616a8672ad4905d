// Owns the population of the scene, with a pool for each kind, and lends actors to windows. The main player is in no
// pool. Its life cycle is in ActorMgrLife.cpp; its work of every frame and its services are in ActorMgrFrame.cpp.
#pragma once

#include <cstdint>

#include "base/Any.h"
#include "base/List.h"
#include "base/Math.h"
#include "base/Ref.h"
#include "core/IModule.h"
#include "core/ISingleton.h"
#include "world/actors/enumSceneSpriteType.h"

namespace kelm {

class Collider;
class Actor;
class Collider;
class GameSpritePool;
class Monster;
class Node;
class NPC;
class NPCProperty;
class Player;
class SpriteL;
class TargetSearch;
struct MonsterMonsterConfig;
enum class enumActorShowType;
enum class MainBtnState;

class ActorMgr : public ISingleton<ActorMgr>, public IModule {
 public:
  static constexpr int talkButtonId = 570110338;
  static constexpr int kInterfaceLayer = -1;
  // The difference in height that most distances overlook.
  static constexpr float kHeightTolerance = 2;
  // Players may fight one another here.
  static inline bool Pk = false;

  bool Init() override;
  bool Reset() override;
  bool UnInit() override;
  void Update() override;
  void LoadSceneStart();
  void LoadSceneFinished();
  void ResSetMainPlayer();
  void cameraComplete();
  void OnLevelUp();

  // Making and removing. The templates throw if T is not the kind's class.

  // An id that is there already gives the same actor. While the map loads, actors are hidden.
  Ref<Actor> CreatActor(uint64_t id, enumSceneSpriteType type);
  template <class T>
  Ref<T> CreatActor(uint64_t id, enumSceneSpriteType type) {
    return Cast<T>(CreatActor(id, type));
  }
  // For a window. It has no id, and ends with the map at the latest.
  Ref<Actor> CreatActorUI(enumSceneSpriteType type);
  Ref<Actor> CreatActorUI(enumSceneSpriteType type, int layer, enumActorShowType showType,
                          const Ref<Node>& parentNode = nullptr);
  template <class T>
  Ref<T> CreatActorUI(enumSceneSpriteType type, int layer, enumActorShowType showType,
                      const Ref<Node>& parentNode = nullptr) {
    return Cast<T>(CreatActorUI(type, layer, showType, parentNode));
  }
  void SetUI(const Ref<Actor>& actor, const Ref<Node>& parent, float scale, float facing, int layer,
             enumActorShowType showType);
  bool RemoveActor(uint64_t id);
  bool RemoveActor(uint64_t id, enumSceneSpriteType type);
  bool RemoveActorUI(const Ref<Actor>& actor);
  // With `onlypool`, only the spare actors go.
  void RemoveAll(bool onlypool);

  // Finding. The templates give nothing for an actor of another class.

  Ref<Player> GetPlayerMain() const;
  bool isPlayerMove() const;
  Ref<GameSpritePool> GetActorType(enumSceneSpriteType type) const;
  // Both know the main player too.
  Ref<Actor> FindActor(uint64_t id, enumSceneSpriteType type) const;
  Ref<Actor> FindActor(uint64_t id, bool findPlayer = true) const;
  template <class T>
  Ref<T> FindActor(uint64_t id, enumSceneSpriteType type) const {
    return As<T>(FindActor(id, type));
  }
  template <class T>
  Ref<T> FindActor(uint64_t id, bool findPlayer = true) const {
    return As<T>(FindActorThat(id, findPlayer, [](const Ref<Actor>& actor) { return bool(As<T>(actor)); }));
  }
  // The kind None matches any.
  Ref<Actor> getActor(enumSceneSpriteType type, int id) const;
  // Nearest first as of the last frame, but other players in the order of their coming.
  List<Ref<Actor>> GetActorList(enumSceneSpriteType type) const;
  template <class T>
  List<Ref<T>> GetActorList(enumSceneSpriteType type) const {
    List<Ref<T>> actors;
    for (const Ref<Actor>& actor : GetActorList(type)) actors.Add(Cast<T>(actor));
    return actors;
  }
  // The nearest that is visible.
  Ref<Actor> GetActorByConfig(enumSceneSpriteType type, int configId) const;
  Ref<NPC> GetNPCbyId(int configId) const;
  Ref<Monster> GetMonsterbyId(int configId) const;
  // One that is alive.
  Ref<Actor> GetActorOne(enumSceneSpriteType type, bool isRandom) const;
  // Sorts the list.
  Ref<Actor> GetNearest(List<Ref<Actor>>& actors, Vec3 point) const;
  // The visible actor that has this node or this collider.
  Ref<Actor> FindSelected(const Ref<Node>& target, const Ref<Collider>& collider) const;
  int GetCount(enumSceneSpriteType type) const;
  // Monsters, NPCs and other players.
  int GetCounts() const;

  // Distances. A difference in height counts only beyond `h`.

  static Vec3 normal(Vec3 offset, float h);
  static float distance(Vec3 offset, float h);
  static float distance(float x, float y, float z, float h);
  static float distance(const Ref<Actor>& a, const Ref<Actor>& b, float h);
  // To the main player.
  static float distance(const Ref<Actor>& actor, float h);
  static float distancePlayer(Vec3 point, float h);
  static float distanceTalk(const Ref<Actor>& a, const Ref<Actor>& b, float h);
  // The monster's radius.
  static float distanceMonster(const MonsterMonsterConfig& row, float scale);
  static bool isNear(Vec3 a, Vec3 b, float dis, float h);
  static bool isNearPlayer(Vec3 point, float dis, float h);

  // Models and plates.

  // Applies the limit on other players' models.
  void updatePlayerModel();
  int getPlayerModelCount() const;
  void updatePlayerTopInfo(enumSceneSpriteType type);
  void UpdateMonsterName();
  void UpdateMonsterThingTaskSign();

  // NPCs, bosses and the selection.

  // Asks for UpdateNPCTaskActive in the next frame.
  void UpdateWidthNPCSign();
  void UpdateNPCTaskActive();
  // True if the nearest NPC is offered a talk button.
  bool UpdateNPCactionMenu();
  static bool canTalkNPC(const Ptr<NPCProperty>& npc);
  // Camp 0 suits every camp.
  static bool _campOK(int camp, int chk);
  static bool _campOKPlayer(int camp);
  void checkBossCamera();
  // Deselects the main player's target if it has this id, or whatever it is for 0.
  static void unSelect(uint64_t id);
  void UnSelEscMst();

  Ptr<TargetSearch> mTargetSearch;
  Ptr<SpriteL> root;
  Ref<NPC> nearNPC;

 private:
  template <class T>
  void AddActorType(enumSceneSpriteType type, int spares = 0);
  Ref<Actor> FindActorThat(uint64_t id, bool findPlayer, bool (*fits)(const Ref<Actor>&)) const;
  Ref<Actor> SelectedActor() const;
  void SortByDistance();
  void _onMintipsAction(const Any& parameter, MainBtnState state);

  Ptr<Player> m_pPlayerMain;
  List<Ptr<GameSpritePool>> m_ss;
  double rTime = 0.3;  // The real time of the next slow pass.
  Ref<NPC> _actionnpc;
  bool needupdateNpcVisible = false;
  uint64_t m_id = 0;  // Of the boss that the camera follows.
};

}  // namespace kelm
