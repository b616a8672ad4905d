/*
 * Creates, finds and removes collectables and drops, which live in ActorMgr under two separate
 * sprite types; the lists here are asked for anew each time. A drop's actor id is its server id,
 * while a collectable gets a local actor id and is searched for by `serverID`. The Create methods
 * only make the object and set its ids, and the caller then fills it with data.
 */
#include "world/actors/things/ThingsResourceMgr.h"

#include "config/ConfigMgr.h"
#include "config/tables/Item.h"
#include "config/tables/Monster.h"
#include "config/tables/Thing.h"
#include "core/Log.h"
#include "world/actors/ActorMgr.h"
#include "world/actors/MonsterProperty.h"
#include "world/actors/Player.h"
#include "world/actors/things/DropThings.h"
#include "world/actors/things/NormalThings.h"

namespace kelm {

constexpr auto kCollectables = enumSceneSpriteType::NORMALTHINGS;
constexpr auto kDrops = enumSceneSpriteType::DROPTHINGS;
constexpr int kTaskItemType = 3;

List<Ref<NormalThings>> ThingsResourceMgr::NormalThingsList() const {
  return ActorMgr::Inst().GetActorList<NormalThings>(kCollectables);
}

List<Ref<DropThings>> ThingsResourceMgr::DropThingsList() const {
  return ActorMgr::Inst().GetActorList<DropThings>(kDrops);
}

Ref<NormalThings> ThingsResourceMgr::FindNormalThings(uint64_t id) const {
  return ActorMgr::Inst().FindActor<NormalThings>(id, kCollectables);
}

Ref<DropThings> ThingsResourceMgr::FindDropThings(uint64_t id) const {
  return ActorMgr::Inst().FindActor<DropThings>(id, kDrops);
}

Ref<NormalThings> ThingsResourceMgr::FindThingsByServerID(uint64_t serverID) const {
  // Every object placed by a task has server id 0, so a search for 0 could yield any of them.
  return NormalThingsList().Find([&](const Ref<NormalThings>& thing) { return thing->serverID == serverID; });
}

Ref<NormalThings> ThingsResourceMgr::GetNearestItemID(int configID) const {
  const Vec3 playerPosition = ActorMgr::Inst().GetPlayerMain()->GetPosition();
  Ref<NormalThings> nearest;
  float least = kInfinity;
  for (const Ref<NormalThings>& thing : NormalThingsList()) {
    if (thing->configID != configID) continue;
    const float distance = Distance(thing->GetPosition(), playerPosition);
    // The first match is taken even if it has been begun on. A later one replaces it only if it is
    // untouched and no farther away: after a first one at 5, an untouched one at 4 wins, but one
    // at 4 that has been begun on does not.
    if (nearest && !(thing->serverRefresh && distance <= least)) continue;
    nearest = thing;
    least = distance;
  }
  return nearest;
}

bool ThingsResourceMgr::IsTaskItem(int configID) {
  const Row<ItemItemConfig> item = ConfigMgr::GetItemItemCfg(configID);
  return item && item->itemType == kTaskItemType;
}

uint64_t ThingsResourceMgr::GetNormalThingsUniqueID() const {
  uint64_t largest = 0;
  for (const Ref<NormalThings>& thing : NormalThingsList()) largest = std::max(largest, thing->GetActorId());
  // With ids 1 and 4 in use the next is 5, and with none it is 1. Starting above 0 matters, since
  // id 0 means released. A number can come back once the object with the largest id has gone.
  return largest + 1;
}

Ref<NormalThings> ThingsResourceMgr::CreateNormalThings(uint64_t cid) {
  // An object that the server announces twice is still one object.
  if (const Ref<NormalThings> known = cid != 0 ? FindThingsByServerID(cid) : nullptr) return known;
  const Ref<NormalThings> thing = ActorMgr::Inst().CreatActor<NormalThings>(GetNormalThingsUniqueID(), kCollectables);
  thing->serverID = cid;
  // Server id 0 means that the client placed the object for a task, and so times the collecting
  // itself.
  thing->collectTaskType = cid == 0 ? CollectTaskType::Task : CollectTaskType::Collect;
  return thing;
}

Ref<DropThings> ThingsResourceMgr::CreateDropThings(uint64_t cid) {
  const Ref<DropThings> drop = ActorMgr::Inst().CreatActor<DropThings>(cid, kDrops);
  // Equal to the actor id, which is why FindDropThings can be given a server id.
  drop->serverID = cid;
  return drop;
}

bool ThingsResourceMgr::RemoveThingsByServerID(uint64_t serverID) {
  // Collectables are tried first. If a drop bore the same server id, this call would leave it
  // alone.
  if (const Ref<NormalThings> thing = FindThingsByServerID(serverID)) {
    return ActorMgr::Inst().RemoveActor(thing->GetActorId(), kCollectables);
  }
  return FindDropThings(serverID) && ActorMgr::Inst().RemoveActor(serverID, kDrops);
}

void ThingsResourceMgr::AddMonsterItem(const Ref<Actor>& actor) {
  const Ptr<MonsterProperty> monster = actor->GetProperty<MonsterProperty>();
  // A `skinLink` of 0 means that the monster cannot be skinned.
  if (!monster || !monster->config() || monster->config()->skinLink == 0) return;
  const int collectId = monster->config()->skinLink;
  const Row<ThingCollectConfig> row = ConfigMgr::GetThingCollectCfg(collectId);
  if (!row) return Log::Error("No gathering row {0}", collectId);

  // Under the monster's id, so that the two are removed together.
  const Ref<NormalThings> corpse = CreateNormalThings(monster->id);
  // If the corpse is already known, CreateNormalThings returned the same object, and this replaces
  // its effect.
  corpse->CreateMonsterEffect();
  // Before set_ThingName, which writes this id into the node's name.
  corpse->configID = collectId;
  corpse->m_enumThingsType = CollectSkillType::Peeling;
  corpse->set_ThingName(row->name);
  corpse->SetThingsPath("");
  corpse->SetPosition(monster->position);
  corpse->ShowTopInfo(true);
  corpse->UpdateData();
}

void ThingsResourceMgr::ReFreshThingsNameByTask() {
  for (const Ref<NormalThings>& thing : NormalThingsList()) thing->RefreshTaskSign();
  // After the signs, so that the offer on the main button is looked at again with the new task
  // state.
  NormalThingsUpdate();
}

}  // namespace kelm
