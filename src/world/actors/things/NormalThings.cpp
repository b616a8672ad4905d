/*
 * Fills a collectable from its gathering row and keeps its name, plate and task marker in step
 * with it. SetNetDataThings comes first: it stores the ids and asks for the model. OnLoadComplete
 * then applies what had to wait for that model. `task_res` carries the marker's state across the
 * gap, and `configID` is the key by which the later queries look the row up again.
 */
#include "world/actors/things/NormalThings.h"

#include "config/ConfigMgr.h"
#include "config/tables/Thing.h"
#include "core/Log.h"
#include "engine/physics/BoxCollider.h"
#include "features/tasks/TaskMgr.h"
#include "world/presentation/EffectMgr.h"
#include "world/presentation/plates/sp2dMinimapActor.h"

namespace kelm {

// The values of a collect row's `masterType`.
constexpr int kLifeSkillResource = 1;
constexpr int kTaskObject = 2;
// The plate keeps this gap above any model. A collectable does without it.
constexpr float kPlateGap = 0.1f;

void NormalThings::ReSet() {
  ClearMonsterEffect();
  Things::ReSet();
}

void NormalThings::Destroy() {
  ClearMonsterEffect();
  Things::Destroy();
}

void NormalThings::SetNetDataThings(int collectId, Vec3 position) {
  if (const Row<ThingCollectConfig> row = ConfigMgr::GetThingCollectCfg(collectId)) {
    SetNetDataThings(row, position);
  } else {
    Log::Error("No gathering row {0}", collectId);
  }
}

void NormalThings::SetNetDataThings(const Row<ThingCollectConfig>& row, Vec3 position) {
  serverRefresh = true;
  // Must be set before RefreshTaskSign and the other queries, which find the row through it.
  configID = row->id;
  sonType = row->sonType;
  m_enumThingsType = static_cast<CollectSkillType>(row->type);
  set_ThingName(m_enumThingsType == CollectSkillType::Fishing ? "" : row->name);
  // The marker is off for all but a task object that is wanted, whatever this object was before.
  SetThingsEffect(false);
  // Returns at once for anything but a task object, so the name given above stands. A task object
  // gets the row's name or an empty one here.
  RefreshTaskSign();
  SetPosition(position);
  SetThingsPath(row->resource);
  ShowTopInfo(true);
  UpdateData();
}

void NormalThings::SetThingsPath(const std::string& path) {
  if (!path.empty()) {
    SetPath(resBase + path);
    return;
  }
  // With no model to wait for, a fishing spot gets its icon now.
  if (IsLifeSkillResource() && m_enumThingsType == CollectSkillType::Fishing) m_minimap->Update(this);
  ClearLoadData();
}

bool NormalThings::OnLoadComplete(const Ref<Node>& model) {
  const bool loaded = Things::OnLoadComplete(model);
  // The gap is taken off so that the plate does not add it: a box 1.1 high counts as 1.0.
  if (model && collider) colliderSize = {0, collider->size.y - kPlateGap, 0};
  // The marker is a child of the model, so a state chosen before the load can be shown only now.
  ThingsEffect(task_res);
  Settle();
  return loaded;
}

Row<ThingCollectConfig> NormalThings::GetConfig() const { return ConfigMgr::GetThingCollectCfg(configID); }

bool NormalThings::IsLifeSkillResource() const {
  const Row<ThingCollectConfig> row = GetConfig();
  return row && row->masterType == kLifeSkillResource;
}

bool NormalThings::IsTaskObject() const {
  const Row<ThingCollectConfig> row = GetConfig();
  return row && row->masterType == kTaskObject;
}

bool NormalThings::IsWantedByTask() const { return IsTaskObject() && TaskMgr::Inst().relationID(configID); }

void NormalThings::RefreshTaskSign() {
  if (!IsTaskObject()) return;
  const bool wanted = IsWantedByTask();
  // `wanted` implies that the row was found, so it is read only in that case.
  set_ThingName(wanted ? GetConfig()->name : "");
  SetThingsEffect(wanted);
  UpdateData();
}

void NormalThings::SetThingsEffect(bool show) {
  // Kept even when there is no model yet, for OnLoadComplete to apply.
  task_res = show;
  ThingsEffect(show);
}

void NormalThings::ThingsEffect(bool show) {
  if (!loadTransform()) return;
  if (const Ref<Node> marker = loadTransform()->FindChild("task_res")) marker->SetActive(show);
}

void NormalThings::CreateMonsterEffect() {
  // Otherwise a second call would overwrite the only handle to the first effect.
  ClearMonsterEffect();
  monsterEffect = EffectMgr::Inst().CreateEffect("Effect/UI/New/efx110007", kEffectSeconds, this);
}

void NormalThings::ClearMonsterEffect() { EffectMgr::Inst().RemoveEffect(std::exchange(monsterEffect, nullptr)); }

}  // namespace kelm
