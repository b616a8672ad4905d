/*
 * Turns a batch of creatures from the server into actors and things, one entry for each call of
 * CreateNext. The lists in m_left shrink as entries are taken, so they are both the work still to
 * do and the test for completion. Kinds go in a fixed order, from players through monsters, NPCs,
 * summons and objects to drops, and one is used up before the next begins. Each kind has its own
 * Create, which turns down an unusable entry before it makes anything. Creation and the follow-up
 * work run inside Guarded.
 */
#include "world/actors/sync/CreatureBatch.h"

#include "combat/buffs/BuffMgr.h"
#include "config/tables/Monster.h"
#include "config/tables/Npc.h"
#include "config/tables/Skill.h"
#include "config/tables/Thing.h"
#include "core/Log.h"
#include "features/team/TeamFollowMgr.h"
#include "hud/prompts/MainTipsMgr.h"
#include "protocol/Enums.h"
#include "world/actors/ActorMgr.h"
#include "world/actors/GameData.h"
#include "world/actors/MonsterProperty.h"
#include "world/actors/NPCProperty.h"
#include "world/actors/NetActor.h"
#include "world/actors/Player.h"
#include "world/actors/RemotePlayerProperty.h"
#include "world/actors/SummonProperty.h"
#include "world/actors/sync/SceneProto.h"
#include "world/actors/things/DropThings.h"
#include "world/actors/things/NormalThings.h"
#include "world/actors/things/ThingsResourceMgr.h"
#include "world/presentation/EffectMgr.h"
#include "world/scene/triggers/EffectTrigger.h"

namespace kelm {
namespace {

using Batch = CreaturesCreateData;

constexpr int kEscortCart = 9;
constexpr int kCampEscort = 11;
constexpr float kBirthEffectSeconds = 2;
constexpr int kNoSound = -1;

Vec3 PlaceOf(const auto& entry) { return {entry.posX(), entry.posY(), entry.posZ()}; }

bool HasPlace(const auto& entry, uint64_t id) { return SceneProto::IsPlausible(PlaceOf(entry), id); }

void Place(Actor& actor, const auto& entry) {
  actor.SetPositionMapAuto(entry.posX(), entry.posY(), entry.posZ(), true);
}

void LogMissingRow(std::string_view kind, uint32_t rowId) {
  Log::Error("{0}: adding a {1} of no row {2}", Utility::DateFormat(), kind, rowId);
}

// Herbs and Peel share the collecting state. A kind that matches none of the tests leaves the
// actor as it is.
void ResumeGathering(Actor& actor, CollectData::Type kind) {
  using enum CollectData::Type;
  if (kind == Herbs || kind == Peel) actor.ToCollect(kNoSound);
  if (kind == Mine) actor.ToDig();
  if (kind == Fish) actor.ToFish();
}

// Takes up what the creature was doing when it came into view.
void Resume(const Ref<Actor>& actor, const auto& entry) {
  if (entry.has_actormove()) SceneProto::OneActorMove(entry.actormove(), actor);
}

// Takes up one thing at most: a rocker move wins over an ordinary move, and either wins over
// gathering. A player with none of them is set to idle.
void Resume(const Ref<Actor>& actor, const Batch::Player& entry) {
  if (entry.has_rockmove()) {
    SceneProto::OneActorRockerMove(entry.rockmove(), actor);
  } else if (entry.has_actormove()) {
    SceneProto::OneActorMove(entry.actormove(), actor);
  } else if (entry.has_collect_data() && entry.collect_data().collect_type() != CollectData::Type::None) {
    ResumeGathering(*actor, entry.collect_data().collect_type());
  } else {
    actor->ToIdle();
  }
}

// AddToWorld comes last, when the actor has its state and its movement, and is told whether the
// creature is dead.
void execCreateState(const Ref<Actor>& actor, CreatureState state, const auto& entry) {
  // The zero value stands for an actor without a state. One that already has a state is not put
  // back to idle.
  if (actor->GetCurrentState() == enumActorState{}) actor->ToIdle();
  if (state == CreatureState::State_dead) actor->ToAlreadyDead();
  if (state == CreatureState::state_relive) actor->ToReLive();
  Resume(actor, entry);
  actor->AddToWorld(state == CreatureState::State_dead);
}

void InitCreatureBuff(const auto& entry, uint64_t receiveId) {
  if (!entry.has_bufflist()) return;
  // Each buff is taken by value, because its receiver is filled in before it is handed on.
  for (BuffBagDetailInfo buff : entry.bufflist().info()) {
    buff.set_recver_cid(receiveId);
    BuffMgr::Inst().OnBeginBuffBroadCast(buff);
  }
}

// Replaces the state that execCreateState has just given, so it has to run after it.
void ShowBirth(Actor& monster, const MonsterMonsterConfig& row) {
  monster.newCreateToScene();
  if (row.isBornActionOn == 1) {
    monster.EnforceChangeState(enumActorState::BORN, 0, true);
  } else {
    monster.ToIdle();
  }
  // The effect is optional, but the row's trigger is run either way.
  if (!row.bornEffect.empty()) {
    EffectMgr::Inst().CreateEffect2(row.bornEffect, monster.GetPosition(), kBirthEffectSeconds, nullptr);
  }
  EffectTrigger::execTrigger(row.bornTrigger);
}

void Create(const Batch::Player& entry) {
  const uint64_t id = entry.playerId();
  // Tested before CreatActor, so that an entry with an unusable place leaves no actor behind. The
  // other kinds keep the same order.
  if (!HasPlace(entry, id)) return;
  const Ref<Actor> actor = ActorMgr::Inst().CreatActor(id, enumSceneSpriteType::REMOTEPLAYER);
  Place(*actor, entry);
  NetActor::SetNetData(entry, *actor->GetProperty<RemotePlayerProperty>());
  execCreateState(actor, static_cast<CreatureState>(entry.curstate()), entry);
  TeamFollowMgr::Inst().NewActor(id, actor->GetPosition());
  InitCreatureBuff(entry, id);
}

void Create(const Batch::Monster& entry) {
  const uint64_t id = entry.monsterCid();
  const auto row = ConfigMgr::GetMonsterMonsterCfg(static_cast<int>(entry.monsterConfigId()));
  if (!row) return LogMissingRow("monster", entry.monsterConfigId());
  if (!HasPlace(entry, id)) return;

  // The row decides the kind, not the message: a parentType of 9 or 11 makes an escort, any other
  // a monster.
  const bool isEscorted = row->parentType == kEscortCart || row->parentType == kCampEscort;
  const auto kind = isEscorted ? enumSceneSpriteType::ESCORTActor : enumSceneSpriteType::MONSTER;
  const Ref<Actor> actor = ActorMgr::Inst().CreatActor(id, kind);
  const auto record = actor->GetProperty<MonsterProperty>();
  // The row is set before the network data, so that SetNetDataMonster gets a record that already
  // has its configuration. NPCs are filled in the same order.
  record->set_config(row);
  Place(*actor, entry);
  NetActor::SetNetDataMonster(entry, *record, actor);
  execCreateState(actor, static_cast<CreatureState>(entry.curstate()), entry);
  if (entry.isNewCreate()) ShowBirth(*actor, *row);
  InitCreatureBuff(entry, id);
}

void Create(const Batch::Npc& entry) {
  const uint64_t id = entry.npcCid();
  const auto row = ConfigMgr::GetNpcNpcCfg(static_cast<int>(entry.npcConfigId()));
  if (!row) return LogMissingRow("npc", entry.npcConfigId());
  if (!HasPlace(entry, id)) return;

  const Ref<Actor> actor = ActorMgr::Inst().CreatActor(id, enumSceneSpriteType::NPC);
  const auto record = actor->GetProperty<NPCProperty>();
  record->set_config(row);
  Place(*actor, entry);
  NetActor::SetNetDataNPC(entry, *record, actor);
  // State_Init is neither dead nor reviving, so an NPC becomes idle if it has no state, takes up
  // its move and joins the world as living.
  execCreateState(actor, CreatureState::State_Init, entry);
  InitCreatureBuff(entry, id);
}

void Create(const Batch::Summon& entry) {
  // The row only has to exist; nothing is read from it here. Place and first state are not set
  // here either, as SetNetDataSummon gets the whole entry.
  if (!ConfigMgr::GetSkillSummonCfg(static_cast<int>(entry.summonConfigId()))) {
    return LogMissingRow("summon", entry.summonConfigId());
  }
  if (!HasPlace(entry, entry.summonCid())) return;
  const Ref<Actor> actor = ActorMgr::Inst().CreatActor(entry.summonCid(), enumSceneSpriteType::SUMMON);
  NetActor::SetNetDataSummon(entry, *actor->GetProperty<SummonProperty>());
}

void Create(const Batch::Object& entry) {
  const int rowId = static_cast<int>(entry.objectId());
  // An object without a row is passed over with no log line here, unlike a monster, an NPC or a
  // summon.
  if (!ConfigMgr::GetThingCollectCfg(rowId) || !HasPlace(entry, entry.objectCid())) return;
  ThingsResourceMgr::Inst().CreateNormalThings(entry.objectCid())->SetNetDataThings(rowId, PlaceOf(entry));
}

void Create(const Batch::Drop& entry) {
  if (!HasPlace(entry, entry.dropCid())) return;
  ThingsResourceMgr::Inst().CreateDropThings(entry.dropCid())->SetNetDataThings(entry);
}

// False if there is none left. `afterLast` follows the last of the kind.
template <class Entry>
bool CreateOneOf(List<Entry>& entries, void (*afterLast)() = nullptr) {
  if (entries.IsEmpty()) return false;
  // Removed before it is created, so an entry whose creation fails is not tried again and cannot
  // hold up the batch. Taking from the end reverses the order: A, B, C are created as C, B, A.
  const Entry entry = entries.RemoveLast();
  Guarded("creating a creature", [&] { Create(entry); });
  // Runs in the same call as the last entry, even if that entry failed. A kind that was empty from
  // the start has already returned false and gets no follow-up.
  if (entries.IsEmpty() && afterLast) Guarded("creating a creature", afterLast);
  return true;
}

void AfterMonsters() { ActorMgr::Inst().checkBossCamera(); }

void AfterNpcs() { ActorMgr::Inst().UpdateWidthNPCSign(); }

// The player may be standing next to something to gather.
void AfterObjects() {
  // Left out unless showStatus is 0.
  if (MainTipsMgr::Inst().showStatus() == 0) GameData::player()->SetMoveUpdate(false, false);
}

}  // namespace

// Whether there are objects is noted now, because their list is empty by the time CreateNext needs
// to know.
CreatureBatch::CreatureBatch(const CreaturesCreateData& creatures)
    : m_left(creatures), m_hasObjects(!creatures.objects().IsEmpty()) {}

bool CreatureBatch::IsComplete() const {
  return m_left.players().IsEmpty() && m_left.monsters().IsEmpty() && m_left.npcs().IsEmpty() &&
         m_left.summons().IsEmpty() && m_left.objects().IsEmpty() && m_left.drops().IsEmpty();
}

void CreatureBatch::CreateNext() {
  // The chain stops at the first kind that still has an entry, so one call creates one at most.
  // With two players and one monster, the first two calls take the players, and the third takes
  // the monster and runs AfterMonsters.
  const bool usedOne = CreateOneOf(m_left.players()) || CreateOneOf(m_left.monsters(), AfterMonsters) ||
                       CreateOneOf(m_left.npcs(), AfterNpcs) || CreateOneOf(m_left.summons()) ||
                       CreateOneOf(m_left.objects()) || CreateOneOf(m_left.drops());
  // Waits for the whole batch, drops included, and not just for the last object. Without usedOne,
  // each further call on a finished batch would run AfterObjects again.
  if (usedOne && m_hasObjects && IsComplete()) Guarded("creating a creature", AfterObjects);
}

}  // namespace kelm
