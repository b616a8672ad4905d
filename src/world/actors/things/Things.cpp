/*
 * Gives collectables and drops their common life: a plate and a node name, settling on the ground
 * once a model is there, and a collect effect that goes when they are reset or destroyed. Actor id
 * 0 marks an object as released, which is how ReSet and isRelease work together.
 */
#include "world/actors/things/Things.h"

#include "base/Format.h"
#include "world/actors/ActorMgr.h"
#include "world/actors/ActorMoveMgr.h"
#include "world/actors/Player.h"
#include "world/presentation/EffectMgr.h"
#include "world/presentation/plates/sp2dTopInfoThing.h"

namespace kelm {

constexpr float kPlateHeight = 1.5f;
constexpr float kStandingDistance = 1.4f;

bool Things::IsCreature() const { return false; }

void Things::Assemble() {
  Actor::Assemble();
  SetShowType(enumActorShowType::SceneMap);
}

Ptr<sp2dTopInfo> Things::creatTopInfo() { return New<sp2dTopInfoThing>(); }

void Things::ReSet() {
  ClearCollectEffect();
  SetActorId(0);
  serverID = 0;
  Actor::ReSet();
}

void Things::Destroy() {
  ClearCollectEffect();
  Actor::Destroy();
}

bool Things::isRelease() const { return id() == 0; }

void Things::Selected(bool needMove) {
  // Selecting without a walk does nothing here, and nobody walks to a hidden object.
  if (!needMove || !visible()) return;
  ActorMoveMgr::Inst().Map_Search(GetPosition(), ActorMgr::Inst().GetPlayerMain(), true, kStandingDistance);
}

void Things::set_ThingName(std::string text) {
  thingName = std::move(text);
  SetName(thingName);
}

void Things::SetName(const std::string& configName) {
  // Built from the ids as they are at this moment, as in "Thing_7_3_Herb_12". Ids set later do not
  // show until the thing is named again.
  gameObject()->SetName(Format("Thing_{0}_{1}_{2}_{3}", serverID, id(), configName, configID));
}

void Things::ShowTopInfo(bool show) { m_topInfo->set_visible(show); }

void Things::UpdateData() { m_topInfo->updateAll(); }

void Things::Settle() {
  updateTopInfoPos(kPlateHeight);
  standOnMap();
  UpdateData();
}

void Things::CreateCollectEffect() {
  // At most one effect is held, so the earlier one goes before its handle is overwritten.
  ClearCollectEffect();
  collectEffect = EffectMgr::Inst().CreateEffect("Effect/Task/efx990010", kEffectSeconds, this);
}

void Things::ClearCollectEffect() { EffectMgr::Inst().RemoveEffect(std::exchange(collectEffect, nullptr)); }

}  // namespace kelm
