/*
 * Fills a monster's record from its config row and decides how the main player may deal with it.
 * OnSetConfig copies the model, name and id out of the row that SetConfigId looks up. Two
 * judgements rest on the row's `parentType`: SelectAble also weighs camp and team for the main
 * player, while the canAtk overloads for monsters look at the kind alone.
 */
#include "world/actors/MonsterProperty.h"

#include "config/tables/Monster.h"
#include "config/tables/Npc.h"
#include "core/Log.h"
#include "features/instances/InstanceMgr.h"
#include "features/team/UITeamMgr.h"
#include "protocol/Attributes.h"
#include "world/actors/ActorMgr.h"
#include "world/actors/GameData.h"
#include "world/actors/NPC.h"
#include "world/actors/NPCProperty.h"
#include "world/actors/monsters/EscortActor.h"
#include "world/actors/monsters/Monster.h"
#include "world/actors/movement/MoveEffectLogic.h"

namespace kelm {
namespace {

// Values of a row's `parentType`.
constexpr int kInstanceDevice = 5;
constexpr int kEscortCart = 9;
constexpr int kTeamCreature = 10;
constexpr int kCampEscort = 11;
// The two lists do not cover every kind. 8 and 9 are in neither, so canAtk refuses them, while
// SelectAble accepts 8 by its default and has a case of its own for 9.
constexpr int kUntouchableKinds[] = {2, kInstanceDevice, 6, 7, 14};
constexpr int kAttackableKinds[] = {1, 3, 4, kTeamCreature, kCampEscort, 12, 13, 15, 16};

constexpr int kBossType = 3;
constexpr int kFightingNpc = 1;

bool IsAmong(int kind, std::span<const int> kinds) { return std::ranges::find(kinds, kind) != kinds.end(); }

bool IsTeamMate(uint64_t id) { return static_cast<bool>(UITeamMgr::Inst().TeamInfoLib()->GetItemByID(id)); }

}  // namespace

Any MonsterProperty::getConfig() const { return Ptr<MonsterMonsterConfig>(config()); }

void MonsterProperty::SetConfigId(int rowId) {
  // An unknown id is passed on as an empty row, which is why config() is tested only afterwards.
  set_config(ConfigMgr::GetMonsterMonsterCfg(rowId));
  if (!config()) Log::Error("No monster row {0}", rowId);
}

bool MonsterProperty::OnSetConfig(const Row<MonsterMonsterConfig>& row) {
  // If the base refuses the row, nothing may be read from it: it can be empty.
  if (!ActorProperty::OnSetConfig(row)) return false;
  resBody = row->monsterResource;
  name = row->monsterName;
  configId = row->monsterID;
  return true;
}

void MonsterProperty::SetAttrComplete() {
  Property::SetAttrComplete();
  const int kind = Column(&MonsterMonsterConfig::parentType);
  if (kind == kEscortCart) {
    // The cart's actor is updated only if the record's first actor is an EscortActor.
    if (const auto escort = As<EscortActor>(m_actors.GetOr(0))) escort->UpdateEscortAttri();
  } else if (kind == kInstanceDevice) {
    InstanceMgr::Inst().UpdateMonsterAttri(*this, nullptr);
  }
}

uint32_t MonsterProperty::uspeed() const { return GetAttr(MonsterAttr::M_MSPEED); }

// 0 in `turnAround` means that it may turn. Without a row it may not.
bool MonsterProperty::canRoate() const { return config() && config()->turnAround == 0; }

int MonsterProperty::audioAttacked() const {
  return config() ? MoveEffectLogic::getRandomAudio(config()->attackedAudio) : 0;
}

int MonsterProperty::audioDead() const { return Column(&MonsterMonsterConfig::deathAudio); }
int MonsterProperty::dlgModelOffsetX() const { return Column(&MonsterMonsterConfig::modelOffsetsX); }
int MonsterProperty::dlgModelOffsetY() const { return Column(&MonsterMonsterConfig::modelOffsetsY); }
int MonsterProperty::dlgModelScale() const { return Column(&MonsterMonsterConfig::modelScale); }

// Without a row, or with `isNotChoose` at 1, nothing else counts. The default case ignores camps,
// so a plain monster of the player's own camp can still be selected.
bool MonsterProperty::SelectAble() const {
  if (!config() || config()->isNotChoose == 1) return false;
  const bool isOfOtherCamp = campID() != GameData::playerProperty()->campID();
  switch (const int kind = config()->parentType) {
    case kEscortCart:
      // All three must hold: with Pk on, a cart of another camp is still refused if its master is
      // a team mate.
      return ActorMgr::Pk && !IsTeamMate(masterid) && isOfOtherCamp;
    case kTeamCreature:
      // Either is enough: a team mate's creature can be selected even in the player's own camp, a
      // stranger's only in another.
      return IsTeamMate(masterid) || isOfOtherCamp;
    case kCampEscort:
      return isOfOtherCamp;
    default:
      return !IsAmong(kind, kUntouchableKinds);
  }
}

bool MonsterProperty::BeatenAble() const { return SelectAble(); }

bool MonsterProperty::canAtk(const Row<MonsterMonsterConfig>& row) {
  return row && IsAmong(row->parentType, kAttackableKinds);
}

// A monster whose record is of another type gives null here and counts as not attackable.
bool MonsterProperty::canAtk(const Ref<Monster>& monster) {
  const auto record = As<MonsterProperty>(monster->GetProperty());
  return record && canAtk(record->config());
}

// An NPC must have a row, fail the player's camp test and be of the fighting type. Its kind plays
// no part.
bool MonsterProperty::canAtk(const Ref<NPC>& npc) {
  const Row<NpcNpcConfig> row = Cast<NPCProperty>(npc->GetProperty())->config();
  return row && !ActorMgr::_campOKPlayer(row->npcCamp) && row->npcFightType == kFightingNpc;
}

bool MonsterProperty::isBOSS(const Ref<Actor>& actor) {
  // Checked before the cast, which holds only for a monster's record.
  if (actor->GetEnumActorType() != enumSceneSpriteType::MONSTER) return false;
  return Cast<MonsterProperty>(actor->GetProperty())->Column(&MonsterMonsterConfig::monsterType) == kBossType;
}

}  // namespace kelm
