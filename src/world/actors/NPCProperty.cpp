/*
 * Fills an NPC's record from its config row and works out how near the player must come to talk.
 * The row outranks the stored attributes for the camp, and a linked fighter's row does so for the
 * level. OnSetConfig keeps `_dis_near_pos` in step with the row through the two near_pos
 * overloads.
 */
#include "world/actors/NPCProperty.h"

#include "config/tables/Battlenpc.h"
#include "config/tables/Npc.h"
#include "core/Log.h"
#include "protocol/Attributes.h"
#include "world/actors/movement/MoveEffectLogic.h"
#include "world/scene/SceneJsonMgr.h"

namespace kelm {
namespace {

constexpr uint32_t kUnknownLevel = 99;
constexpr float kLeastTalkDistance = 1;
constexpr float kTalkMargin = 0.1f;
constexpr float kRadiusScale = 1000;

}  // namespace

Any NPCProperty::getConfig() const { return Ptr<NpcNpcConfig>(config()); }

void NPCProperty::SetConfigId(int rowId) {
  set_config(ConfigMgr::GetNpcNpcCfg(rowId));
  if (!config()) Log::Error("No NPC row {0}", rowId);
}

bool NPCProperty::OnSetConfig(const Row<NpcNpcConfig>& row) {
  if (!ActorProperty::OnSetConfig(row)) {
    // Without a usable row the distance falls back to the least, so that none is left over from a
    // former row.
    _dis_near_pos = kLeastTalkDistance;
    return false;
  }
  resBody = row->npcRes;
  name = row->npcName;
  titleName = row->npcTitle;
  configId = row->npcID;
  // The town's people share a few figures; each wears clothes of their own.
  bodyColours = row->npcID;
  // `modelRadius` is in thousandths: 1500 becomes 1.5, which gives 1.6 for an NPC without a
  // placement.
  _dis_near_pos = near_pos(row->npcID, static_cast<float>(row->modelRadius) / kRadiusScale);
  return true;
}

uint32_t NPCProperty::uspeed() const { return GetAttr(MonsterAttr::M_MSPEED); }

// The linked fighter's level comes first, then the attribute. A stored 0 counts as not known and
// gives 99.
uint32_t NPCProperty::level() const {
  if (const auto fighter = ConfigMgr::GetBattlenpcBattlenpcCfg(Column(&NpcNpcConfig::linkBattlenpc))) {
    return fighter->npcLV;
  }
  const uint32_t stored = GetAttr(MonsterAttr::M_LEVEL);
  return stored != 0 ? stored : kUnknownLevel;
}

bool NPCProperty::canRoate() const { return config() && config()->turnAround == 0; }

uint32_t NPCProperty::campID() const { return config() ? config()->npcCamp : Property::campID(); }

int NPCProperty::audioAttacked() const {
  return config() ? MoveEffectLogic::getRandomAudio(config()->attackedAudio) : 0;
}

int NPCProperty::audioDead() const { return Column(&NpcNpcConfig::deathAudio); }
int NPCProperty::dlgModelOffsetX() const { return Column(&NpcNpcConfig::modelOffsetX); }
int NPCProperty::dlgModelOffsetY() const { return Column(&NpcNpcConfig::modelOffsetY); }
int NPCProperty::dlgModelScale() const { return Column(&NpcNpcConfig::modelScale); }

// The radius is raised to 1 before the placement is looked at, so an unplaced NPC with a radius of
// 0.5 gets 1.1 and not 1.
float NPCProperty::near_pos(int npcId, float radius) {
  return near_pos(SceneJsonMgr::Inst().GetNpc(npcId), std::max(radius, kLeastTalkDistance));
}

// For a placed NPC the distance between its `pos` and `near` points replaces the radius
// altogether. 3 gives 3.1, the margin letting a player who stops just short still count as near;
// 0.4 gives exactly 1, without the margin.
float NPCProperty::near_pos(const Ptr<PlacedNpc>& placement, float radius) {
  if (placement) radius = Distance(sjo::asVector3(placement->data->pos), sjo::asVector3(placement->data->near));
  return radius < kLeastTalkDistance ? kLeastTalkDistance : radius + kTalkMargin;
}

}  // namespace kelm
