/*
 * Makes, removes and finds actors through pools that each hold one kind, and measures how far
 * apart things are. Creation picks the pool by kind, takes an actor from it, hangs it in the scene
 * through `root` and sets how it is shown and loaded. Look-ups either go straight to the pool of a
 * kind or walk the pools from the last added to the first. The main player is held apart from
 * them, so the FindActor overloads test for it before they turn to the pools. Init must have run
 * first, since it makes `root`, the main player and the pools.
 */
#include "world/actors/ActorMgr.h"

#include <ranges>

#include "combat/targets/TargetLock.h"
#include "combat/targets/TargetSearch.h"
#include "config/tables/Monster.h"
#include "engine/physics/BoxCollider.h"
#include "engine/scene/Random.h"
#include "world/actors/ActorMoveMgr.h"
#include "world/actors/NPC.h"
#include "world/actors/Player.h"
#include "world/actors/Property.h"
#include "world/actors/monsters/Monster.h"
#include "world/presentation/GameSpritePool.h"
#include "world/presentation/model/ActorRes.h"
#include "world/scene/SceneMgr.h"

namespace kelm {
namespace {

using Kind = enumSceneSpriteType;

// A float, so that dividing by it keeps the fraction.
constexpr float kThousandths = 1000;
// What a window's own template asks of the bundle manager, ahead of all that the world loads.
constexpr int kWindowLoadPriority = 100;

// kInterfaceLayer is -1 and stands for the UI layer; any other number is passed on as it is.
int LayerOrInterface(int layer) { return layer == ActorMgr::kInterfaceLayer ? LayerStatic::UI : layer; }

// The pools of this manager hold nothing but actors.
Actor* AsActor(GameSprite* sprite) { return static_cast<Actor*>(sprite); }

// The main player must exist here, so the distances measured from it can be asked for only after
// Init.
Vec3 PlayerPosition() { return ActorMgr::Inst().GetPlayerMain()->GetPosition(); }

}  // namespace

// Making and removing.

Ref<Actor> ActorMgr::CreatActor(uint64_t id, enumSceneSpriteType type) {
  // The kind must be one that Init gave a pool, as the pool is used without a test. For an id that
  // is there already, the settings below are applied to the same actor again.
  const Ref<Actor> actor = AsActor(GetActorType(type)->Creat(id).Get());
  // getActor compares this field with the kind it is asked for, so it must match the pool that the
  // actor came from.
  actor->m_enumSceneType = type;
  root->AddChild(actor);
  actor->SetLayer(LayerStatic::layerActor);
  actor->SetActorId(id);
  actor->SetShowType(enumActorShowType::SceneMap);
  actor->set_visible(SceneMgr::Inst().IsLoadComplete());
  actor->isRide = true;
  // Others' models wait their turn in the load queue, which spreads them over frames; the player's own does not.
  actor->isLoadQueue = !actor->IsMain();
  actor->isLoadNow = false;
  actor->loadPriority = 0;
  return actor;
}

Ref<Actor> ActorMgr::CreatActorUI(enumSceneSpriteType type) {
  return CreatActorUI(type, kInterfaceLayer, enumActorShowType::UI);
}

Ref<Actor> ActorMgr::CreatActorUI(enumSceneSpriteType type, int layer, enumActorShowType showType,
                                  const Ref<Node>& parentNode) {
  const Ref<Actor> actor = AsActor(GetActorType(type)->CreatUI().Get());
  actor->m_enumSceneType = type;
  // Window actors all share id 0, so they cannot be told apart by id; RemoveActorUI takes the
  // actor itself instead.
  actor->set_id(0);
  root->AddChild(actor, parentNode);
  actor->set_visible(true);
  actor->SetLayer(LayerOrInterface(layer));
  actor->SetShowType(showType);
  actor->ToIdle();
  actor->isRide = false;
  // A window's figure is in front of the player: it loads at once, not behind everything the world has queued, and
  // goes before the world's loads that the bundle manager holds.
  actor->isLoadQueue = false;
  actor->isLoadNow = true;
  actor->loadPriority = kWindowLoadPriority;
  return actor;
}

void ActorMgr::SetUI(const Ref<Actor>& actor, const Ref<Node>& parent, float scale, float facing, int layer,
                     enumActorShowType showType) {
  // Unlike CreatActorUI, this places an actor that the caller already has: its kind, its id and
  // its load settings stay as they were.
  root->AddChild(actor, parent);
  actor->SetShowType(showType);
  actor->SetLayer(LayerOrInterface(layer));
  actor->set_scale(Vec3(scale));
  actor->SetDirector(FromEuler(0, facing, 0));
  actor->SetPositionUI(kZero);
  actor->set_visible(true);
}

bool ActorMgr::RemoveActor(uint64_t id) {
  // With no kind given, each pool is asked in turn, and the result is true if one of them removed
  // the id.
  return m_ss.Reversed().Exists([id](const Ptr<GameSpritePool>& pool) { return pool->Remove(id); });
}

bool ActorMgr::RemoveActor(uint64_t id, enumSceneSpriteType type) {
  const Ref<GameSpritePool> pool = GetActorType(type);
  return pool && pool->Remove(id);
}

bool ActorMgr::RemoveActorUI(const Ref<Actor>& actor) {
  // A null actor, or a kind without a pool, ends in false and removes nothing.
  const Ref<GameSpritePool> pool = actor ? GetActorType(actor->GetEnumActorType()) : nullptr;
  return pool && pool->RemoveUI(actor);
}

void ActorMgr::RemoveAll(bool onlypool) {
  for (const Ptr<GameSpritePool>& pool : m_ss.Reversed()) pool->Clear(onlypool);
  // The target is dropped for either value of `onlypool`.
  TargetLock::SetTarget(nullptr);
}

// Finding.

Ref<Player> ActorMgr::GetPlayerMain() const { return m_pPlayerMain; }

bool ActorMgr::isPlayerMove() const { return bool(ActorMoveMgr::Inst().GetMove(m_pPlayerMain)); }

Ref<GameSpritePool> ActorMgr::GetActorType(enumSceneSpriteType type) const {
  // Gives null for a kind that has no pool, which is why the look-ups below test the result before
  // they use it.
  return m_ss.Find([type](const Ptr<GameSpritePool>& pool) { return Kind(pool->type) == type; });
}

Ref<Actor> ActorMgr::FindActor(uint64_t id, enumSceneSpriteType type) const {
  // The main player's id wins whatever `type` says: asked for an NPC with that id, this still
  // returns the player.
  if (m_pPlayerMain && id == m_pPlayerMain->GetActorId()) return m_pPlayerMain;
  const Ref<GameSpritePool> pool = GetActorType(type);
  return pool ? AsActor(pool->Get(id).Get()) : nullptr;
}

Ref<Actor> ActorMgr::FindActor(uint64_t id, bool findPlayer) const {
  return FindActorThat(id, findPlayer, [](const Ref<Actor>&) { return true; });
}

Ref<Actor> ActorMgr::FindActorThat(uint64_t id, bool findPlayer, bool (*fits)(const Ref<Actor>&)) const {
  // Neither `findPlayer` nor `fits` is consulted for the main player. The FindActor template casts
  // the result afterwards, so a caller that wants another class gets null.
  if (m_pPlayerMain && id == m_pPlayerMain->GetActorId()) return m_pPlayerMain;
  for (const Ptr<GameSpritePool>& pool : m_ss.View() | std::views::reverse) {
    // `findPlayer` only decides whether the pool of kind PLAYER is searched.
    if (!findPlayer && Kind(pool->type) == Kind::PLAYER) continue;
    const Ref<Actor> actor = AsActor(pool->Get(id).Get());
    // An actor that has the id but fails `fits` does not end the search, so one of the wanted
    // class in a later pool is still found.
    if (actor && fits(actor)) return actor;
  }
  return nullptr;
}

Ref<Actor> ActorMgr::getActor(enumSceneSpriteType type, int id) const {
  for (const Ptr<GameSpritePool>& pool : m_ss.View() | std::views::reverse) {
    // The main player is not tested for here, so this finds only actors that are in a pool.
    const Ref<Actor> actor = AsActor(pool->Get(int64_t{id}).Get());
    if (actor && (type == Kind::None || actor->m_enumSceneType == type)) return actor;
  }
  return nullptr;
}

List<Ref<Actor>> ActorMgr::GetActorList(enumSceneSpriteType type) const {
  List<Ref<Actor>> actors;
  const Ref<GameSpritePool> pool = GetActorType(type);
  if (!pool) return actors;
  actors.Reserve(pool->Count());
  // The list is a new one in the pool's order. GetNearest may therefore sort it without disturbing
  // the pool.
  for (const Ptr<GameSprite>& sprite : pool->sprites()) actors.Add(AsActor(sprite.Get()));
  return actors;
}

Ref<Actor> ActorMgr::GetActorByConfig(enumSceneSpriteType type, int configId) const {
  // The first match is taken, and it is the nearest only because the list keeps the order that
  // SortByDistance gave the pool. Actors that have no property yet are passed over.
  return GetActorList(type).Find([configId](const Ref<Actor>& actor) {
    return actor->GetProperty() && actor->GetProperty()->configId == configId && actor->visible();
  });
}

Ref<NPC> ActorMgr::GetNPCbyId(int configId) const { return As<NPC>(GetActorByConfig(Kind::NPC, configId)); }

Ref<Monster> ActorMgr::GetMonsterbyId(int configId) const {
  return As<Monster>(GetActorByConfig(Kind::MONSTER, configId));
}

Ref<Actor> ActorMgr::GetActorOne(enumSceneSpriteType type, bool isRandom) const {
  const List<Ref<Actor>> actors = GetActorList(type);
  const int count = actors.Count();
  // An empty list never reaches Random, and the loop below then does not run.
  const int start = isRandom && count > 0 ? Random::Range(0, count) : 0;
  for (int step = 0; step < count; ++step) {
    // The walk wraps around, so each actor is tried once wherever it starts. With 3 actors and a
    // start of 2, the order is 2, 0, 1. Without `isRandom` it starts at 0 and gives the first
    // living actor of the list.
    const Ref<Actor>& actor = actors[(start + step) % count];
    if (!actor->IsDead()) return actor;
  }
  return nullptr;
}

Ref<Actor> ActorMgr::GetNearest(List<Ref<Actor>>& actors, Vec3 point) const {
  return mTargetSearch->GetNearest(actors, point);
}

Ref<Actor> ActorMgr::FindSelected(const Ref<Node>& target, const Ref<Collider>& collider) const {
  for (const Ptr<GameSpritePool>& pool : m_ss.View() | std::views::reverse) {
    for (const Ptr<GameSprite>& sprite : pool->sprites()) {
      Actor* actor = AsActor(sprite.Get());
      // One match is enough, and a null node or collider matches nothing, so a caller may pass
      // just the one it has.
      const bool touched = (target && actor->transform() == target) || (collider && actor->collider == collider);
      // An actor without a model resource can still be selected; one whose resource is hidden
      // cannot.
      if (touched && actor->visible() && (!actor->GetRes() || actor->GetRes()->GetVisible())) return actor;
    }
  }
  return nullptr;
}

int ActorMgr::GetCount(enumSceneSpriteType type) const {
  const Ref<GameSpritePool> pool = GetActorType(type);
  return pool ? pool->Count() : 0;
}

// Summons, escorts and things on the ground are left out of this sum.
int ActorMgr::GetCounts() const { return GetCount(Kind::MONSTER) + GetCount(Kind::NPC) + GetCount(Kind::REMOTEPLAYER); }

// Distances.

Vec3 ActorMgr::normal(Vec3 offset, float h) { return {offset.x, offset.y - Clamp(offset.y, -h, h), offset.z}; }
// With `h` = 2, an offset of (3, 14, 4) becomes (3, 12, 4) and its length is 13. An offset of (3,
// 2, 4) loses its height altogether and gives 5. A drop is treated like a rise, since the clamp
// runs from -h to h.
float ActorMgr::distance(Vec3 offset, float h) { return Length(normal(offset, h)); }
float ActorMgr::distance(float x, float y, float z, float h) { return distance(Vec3(x, y, z), h); }

float ActorMgr::distance(const Ref<Actor>& a, const Ref<Actor>& b, float h) {
  return distance(a->GetPosition() - b->GetPosition(), h);
}

float ActorMgr::distance(const Ref<Actor>& actor, float h) { return distancePlayer(actor->GetPosition(), h); }
float ActorMgr::distancePlayer(Vec3 point, float h) { return distance(point - PlayerPosition(), h); }
float ActorMgr::distanceTalk(const Ref<Actor>& a, const Ref<Actor>& b, float h) { return distance(a, b, h); }

float ActorMgr::distanceMonster(const MonsterMonsterConfig& row, float scale) {
  // A row radius of 1500 at scale 2 gives 1500 / 1000 * 2 = 3.
  return row.modelRadius / kThousandths * scale;
}

// The limit itself is outside: a distance of exactly `dis` is not near.
bool ActorMgr::isNear(Vec3 a, Vec3 b, float dis, float h) { return distance(a - b, h) < dis; }
bool ActorMgr::isNearPlayer(Vec3 point, float dis, float h) { return isNear(PlayerPosition(), point, dis, h); }

}  // namespace kelm
