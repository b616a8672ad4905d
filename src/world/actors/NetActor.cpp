// NetActor's share for the creatures in view. The main player's is in NetActorEntry.cpp.
#include "world/actors/NetActor.h"

#include "base/Checked.h"
#include "features/instances/InstanceMgr.h"
#include "features/instances/pk/UIPkMgr.h"
#include "protocol/Attributes.h"
#include "world/actors/Actor.h"
#include "world/actors/ActorMgr.h"
#include "world/actors/GameData.h"
#include "world/actors/MonsterProperty.h"
#include "world/actors/NPCProperty.h"
#include "world/actors/RemotePlayerProperty.h"
#include "world/actors/SummonProperty.h"
#include "world/scene/SceneJsonMgr.h"
#include "world/scene/SceneMgr.h"

namespace kelm::NetActor {
namespace {

using enum PlayerAttr;
using enum MonsterAttr;

// Speeds are stored as whole numbers in steps of 1 / kSpeedScale. What is finer is cut off, not
// rounded: were the scale 100, 3.456 would be stored as 345.
uint32_t StoredSpeed(float unitsPerSecond) { return TruncateToUInt(unitsPerSecond * Property::kSpeedScale); }

// `auto` lets one function serve Jmonster and Jnpc, which need nothing in common but `scale` and
// `rotate`.
void PoseAsPlaced(Actor& actor, const auto& placement) {
  Vec3 scale(1);
  actor.SetBodyScale(sjo::asVector3(placement.scale, scale));
  actor.SetDirector(FromEuler(sjo::asVector3(placement.rotate)));
}

void FaceThePlayer(Actor& actor) { actor.LookPoint(GameData::playerProperty()->position); }

}  // namespace

// Fills the whole record before SetAttrComplete and Update, so whatever these set off finds
// finished values. The guild goes in twice, as an attribute and through set_unionID, and both take
// the same value cut to 32 bits.
void SetNetData(const CreaturesCreateData::Player& data, RemotePlayerProperty& record) {
  const auto guild = static_cast<uint32_t>(data.union_id());
  record.id = data.playerId();
  record.name = data.playername();
  record.SetAttr(P_PROF, data.prof());
  record.SetAttr(P_LEVEL, data.level());
  record.SetAttr(P_RACE, data.playerrace());
  record.SetAttr(P_MAX_HP, data.maxhp());
  record.SetAttr(P_HP, data.hp());
  record.SetAttr(P_GENDER, data.gender());
  record.SetAttr(P_MSPEED, StoredSpeed(data.mspeed()));
  record.SetAttr(P_UNION_ID, guild);
  record.SetAttr(P_CAMP_ID, static_cast<uint32_t>(data.camp_id()));
  record.SetAttr(P_USE_TITLE, data.titleID());
  record.SetAttr(P_TEAM_ID, data.team_id());
  record.SetAttr(P_FIGHT_POWER, data.fightValue());
  record.SetAttr(P_SONOFKILLING_TIME, data.sonOfKillingTime());
  record.SetAttr(P_CURSE_OF_FALL, data.curseOfFallTime());
  record.SetAttr(P_ATI_URGENTINTELL_QUALITY, static_cast<uint32_t>(data.urgentIntellQuality()));

  record.pkModeId = data.pk_mode();
  record.pkKillingValue = data.pk_killing_value();
  record.set_unionID(guild);
  record.ExecTitleName(data.unionname());
  record.UnionIcon = data.union_icon();
  record.spauseName = data.spouseName();
  record.CheckGuildBadge();
  record.petid = data.pet_cid();

  // A player without a facade gets a default one instead of being skipped, so the look is set
  // either way.
  record.SetFacadeProto_Property(data.has_facade() ? data.facade() : CharFacadeProto(), false);
  record.SetAttrComplete();
  record.Update();
}

void SetNetDataMonster(const CreaturesCreateData::Monster& data, MonsterProperty& record, const Ref<Actor>& actor) {
  // A negative index counts as 0, so an `idx` of -1 finds the same placement as 0.
  const Ptr<Jmonster> placement = SceneJsonMgr::Inst().GetMonsterByNowSceneIndex(
      static_cast<int>(data.monsterConfigId()), SceneMgr::Inst().json, std::max(data.idx(), 0));
  // A placement decides the pose. Only a monster without one turns to the player, and only if its
  // record lets it rotate.
  if (placement) {
    PoseAsPlaced(*actor, *placement);
  } else if (record.canRoate()) {
    FaceThePlayer(*actor);
  }

  record.SetAttr(M_HP, data.hp());
  record.SetAttr(M_MAX_HP, data.maxhp());
  record.SetAttr(M_MSPEED, StoredSpeed(data.mspeed()));
  record.SetAttr(M_LAST_USE_MONSTER_TIME, data.lastusemonstertime());

  // Without the extension a default message stands in, so master, guild and camp are still written
  // and nothing from an earlier message stays in them.
  const MonsterExtendInfo owner = data.has_extendInfo() ? data.extendInfo() : MonsterExtendInfo();
  record.masterid = owner.masterCid();
  record.escortName = owner.masterName();
  record.set_unionID(owner.unionID());
  record.set_campID(owner.campID());
  // The level is the exception: without the extension the record keeps the one it has, where a
  // default message would overwrite it.
  if (data.has_extendInfo()) record.SetAttr(M_LEVEL, owner.level());

  record.Update();
  // Comes last because it is handed the record, which has to hold the new values by then.
  InstanceMgr::Inst().UpdateMonsterAttri(record, actor);
}

void SetNetDataNPC(const CreaturesCreateData::Npc& data, NPCProperty& record, const Ref<Actor>& actor) {
  const Ptr<Jnpc> placement = SceneJsonMgr::Inst().GetNpcByNowSceneIndex(
      static_cast<int>(data.npcConfigId()), SceneMgr::Inst().json, std::max(data.npc_idx(), 0));
  if (placement) {
    PoseAsPlaced(*actor, *placement);
  } else {
    // Unlike a monster, an NPC without a placement turns to the player whatever its canRoate says.
    FaceThePlayer(*actor);
  }

  record.SetAttr(M_HP, data.currenthp());
  record.SetAttr(M_MAX_HP, data.maxhp());
  record.SetAttr(M_LEVEL, data.level());
  record.SetAttr(M_MSPEED, StoredSpeed(data.mspeed()));
  record.SetAttr(M_UNION_ID, data.clanid());

  // Without a facade the name and look stay as they are. The two levels are checked apart: an
  // outward without an inner facade still passes on its name, profession and sex.
  if (data.has_facade()) {
    const CharOutward& look = data.facade();
    record.name = look.dstName();
    record.SetCharFacadeProto(look.has_facade() ? look.facade() : CharFacadeProto(), look.prof(), look.sex(), false);
  }
  record.Update();
}

void SetNetDataSummon(const CreaturesCreateData::Summon& data, SummonProperty& record) {
  // A summon gets its row here, before the values of the message are written.
  record.SetConfigId(static_cast<int>(data.summonConfigId()));
  record.SetAttr(M_MSPEED, StoredSpeed(data.mspeed()));
  record.SetPosition(data.posX(), data.posY(), data.posZ());
  record.SetAttr(P_HP, data.hp());
  // Its plate is a monster's. The message has no maximum, so it starts out full.
  record.SetAttr(M_HP, data.hp());
  record.SetAttr(M_MAX_HP, data.hp());
  record.Update();
}

// Does nothing for a character that is not found. The change is announced for the main player
// only, but stored for everyone.
void UpdatePlayerKillValue(uint64_t characterId, uint32_t value) {
  const Ref<Actor> actor = ActorMgr::Inst().FindActor(characterId, true);
  if (!actor) return;
  const Ptr<Property> record = actor->GetProperty();
  // Must come before the assignment, since it reports old and new value: from 5 to 8 it passes 5
  // and 8, and after the assignment it would pass 8 twice.
  if (actor->IsMain()) UIPkMgr::Inst().OnKillValueChanged(record->pkKillingValue, value);
  record->pkKillingValue = value;
  record->Update();
}

}  // namespace kelm::NetActor
