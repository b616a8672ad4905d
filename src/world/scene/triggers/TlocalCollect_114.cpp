/*
 * Puts a thing at a random point of an area, and later sees it through being gathered.
 * CollectionFinish remembers the thing's id and reports its config id to the logic server;
 * RemoveCollectingThing then takes away the thing remembered. Only one id is held, so a second
 * finish before the removal replaces the first.
 */
#include "world/scene/triggers/TlocalCollect_114.h"

#include "config/ConfigMgr.h"
#include "config/tables/Effect.h"
#include "config/tables/Thing.h"
#include "net/GameNetWork.h"
#include "protocol/Progress.h"
#include "world/actors/ActorMgr.h"
#include "world/actors/Property.h"
#include "world/actors/things/NormalThings.h"
#include "world/actors/things/ThingsResourceMgr.h"
#include "world/scene/AreaUtils.h"
#include "world/scene/SceneJsonMgr.h"

namespace kelm {
namespace {

constexpr uint64_t kUnknownToServer = 0;
constexpr int kLocalCollection = 1;

}  // namespace

TRIGGER(TlocalCollect_114, 114);

void TlocalCollect_114::Run(const EffectEffectConfig& effect) {
  CreateCollectThings(effect.eparam[0], effect.eparam[1], effect.eparam[2]);
}

List<Vec3> TlocalCollect_114::GetPointsInArea(int areaId, int) {
  const Ptr<PlacedArea> area = SceneJsonMgr::Inst().GetArea(areaId);
  // An unknown area gives an empty list, so the loop in CreateCollectThings makes nothing.
  if (!area) return {};
  return {AreaUtils::randInArea(area)};
}

void TlocalCollect_114::CreateCollectThings(int collectId, int areaId, int number) {
  if (!ConfigMgr::GetThingCollectCfg(collectId)) return;
  for (const Vec3& point : GetPointsInArea(areaId, number)) {
    ThingsResourceMgr::Inst().CreateNormalThings(kUnknownToServer)->SetNetDataThings(collectId, point);
  }
}

void TlocalCollect_114::CollectionFinish(uint64_t thingId) {
  // Stored before the lookup, so the id is replaced even when no such thing is found and no
  // request goes out.
  collectingThingId = thingId;
  const Ref<NormalThings> thing = ThingsResourceMgr::Inst().FindNormalThings(thingId);
  if (!thing) return;
  CollectSpecialReq request;
  request.set_type(kLocalCollection);
  request.set_configId(static_cast<uint32_t>(thing->configID));
  GameNetWork::Inst().SendDataToLogicServer(request);
}

void TlocalCollect_114::RemoveCollectingThing() {
  ThingsResourceMgr& things = ThingsResourceMgr::Inst();
  if (!things.FindNormalThings(collectingThingId)) return;
  // The exchange passes on the old id and clears the field in one step.
  ActorMgr::Inst().RemoveActor(std::exchange(collectingThingId, 0), enumSceneSpriteType::NORMALTHINGS);
  things.NormalThingsUpdate();
}

}  // namespace kelm
