/*
 * Decides who may attack or help whom, and sets and clears the buff bits of an actor. GetActorFlag
 * reduces an actor to its kind and camp, and Relation turns two such flags into a relation: by the
 * table, or between players by map, team and PK mode. The attack and help tests then add whether
 * the target is present and what its monster record allows. Much of this reads the state of the
 * current scene, instance and team, so the same pair can be judged differently later on.
 */
#include "combat/GameHelper.h"

#include <array>

#include "combat/autofight/FightHelper.h"
#include "config/tables/Constant.h"
#include "config/tables/Map.h"
#include "config/tables/Monster.h"
#include "config/tables/Npc.h"
#include "config/tables/Skill.h"
#include "features/instances/InstanceMgr.h"
#include "features/instances/pk/PkMode.h"
#include "features/team/UITeamMgr.h"
#include "world/actors/ActorMgr.h"
#include "world/actors/GameData.h"
#include "world/actors/MonsterProperty.h"
#include "world/actors/Player.h"
#include "world/actors/PlayerProperty.h"
#include "world/actors/RedPlayerData.h"
#include "world/presentation/model/ActorRes.h"
#include "world/scene/SceneMgr.h"

namespace kelm::GameHelper {
namespace {

constexpr int kConstantPkLevel = 130100070;
constexpr int kFightingNpc = 1;
// Monsters' parent types.
constexpr int kParentFairGame = 10;
constexpr int kParentBeyondHelp = 18;
constexpr int kBitsPerWord = 64;

constexpr RelationType F = RelationType::Friendly;
constexpr RelationType E = RelationType::Enemy;
// The row judges the column. Both are in the order of ActorFlag.
constexpr std::array<std::array<RelationType, 9>, 9> ActorRelation = {{
    {F, F, F, E, E, E, F, F, F},  // Player
    {F, F, E, F, E, E, F, E, F},  // LPlayer
    {F, E, F, E, F, E, E, F, F},  // DPlayer
    {E, F, E, F, E, F, F, E, F},  // LMonster
    {E, E, F, E, F, F, E, F, F},  // DMonster
    {E, E, E, F, F, F, F, F, F},  // Monster
    {F, F, E, F, E, F, F, E, F},  // LNpc
    {F, E, F, E, F, F, E, F, F},  // DNpc
    {F, F, F, F, F, F, F, F, F},  // Npc
}};

// Both range tests lean on the order of ActorFlag: the players come first and the three NPC flags
// stand together.
bool IsPlayer(ActorFlag flag) { return flag <= ActorFlag::DPlayer; }
bool IsNpc(ActorFlag flag) { return flag >= ActorFlag::LNpc && flag <= ActorFlag::Npc; }

RelationType EnemyIf(bool isEnemy) { return isEnemy ? E : F; }

// For example, LPlayer (1) finds E for DMonster (4) and F for LMonster (3). Pet and Other lie
// outside the table and would make at() throw, so Relation answers for them beforehand.
RelationType ByCamp(ActorFlag me, ActorFlag other) {
  return ActorRelation.at(static_cast<size_t>(me)).at(static_cast<size_t>(other));
}

RelationType ByGuild(const Actor& me, const Actor& other) {
  return EnemyIf(me.GetProperty()->unionID() != other.GetProperty()->unionID());
}

PkMode ModeOf(const Actor& actor) { return static_cast<PkMode>(actor.GetProperty()->pkModeId); }

bool Fights(const Actor& npc) {
  const auto row = ConfigMgr::GetNpcNpcCfg(npc.GetProperty()->configId);
  return row && row->npcFightType == kFightingNpc;
}

RelationType BetweenPlayers(const Ref<Actor>& me, const Ref<Actor>& other, RelationType byCamp) {
  const Row<MapMapConfig>& map = SceneMgr::Inst().mapConfig;
  if (!map) return RelationType::Ignore;
  // In the ring and in a duel the two are there to fight each other, whatever their levels and modes.
  const InstanceMgr& instance = InstanceMgr::Inst();
  // This has to precede the tests of map and level, which would otherwise make the two friends.
  if (me->IsMain() && (instance.IsArenaInstance() || instance.IsCompeteInstance())) return E;
  // From here on only the main player can find an enemy among players, and both sides must have
  // reached the level for it.
  if (map->mapPk == 0 || !me->IsMain() || !isOpenPk(me) || !isOpenPk(other)) return F;
  if (UITeamMgr::Inst().isTeamMember(other)) return F;
  // A player on this list is an enemy in every mode, even Peace. Teammates have already been let
  // off above.
  if (GameData::Inst().m_redPlayerData->Find(other->GetActorId())) return E;

  switch (ModeOf(*me)) {
    case PkMode::Camp:
      return byCamp;
    case PkMode::Union:
      return ByGuild(*me, *other);
    case PkMode::Kill:
      return E;
    case PkMode::GoodAndEvil:
      return EnemyIf(other->GetProperty()->pkKillingValue != 0);
    case PkMode::Peace:
      return F;
    default:
      return RelationType::Ignore;
  }
}

// Nothing unless the actor is a monster or an escort.
Ptr<MonsterProperty> MonsterRecord(const Actor& actor) {
  const enumSceneSpriteType kind = actor.GetEnumActorType();
  if (kind != enumSceneSpriteType::MONSTER && kind != enumSceneSpriteType::ESCORTActor) return nullptr;
  return actor.GetProperty<MonsterProperty>();
}

bool HasParentType(const Ptr<MonsterProperty>& monster, int parentType) {
  return monster && monster->config() && monster->config()->parentType == parentType;
}

// Actors without a monster record, such as players, have no such switches and pass. The same holds
// for IsOpenToHelp, but an actor with a record can pass only one of the two, since they want
// opposite answers from BeatenAble.
bool IsOpenToAttack(const Ptr<MonsterProperty>& monster) {
  return !monster || (monster->SelectAble() && monster->BeatenAble());
}

bool IsOpenToHelp(const Ptr<MonsterProperty>& monster) {
  return !monster || (monster->SelectAble() && !monster->BeatenAble());
}

bool IsPresent(const Ref<Actor>& actor, bool includeInvisible, bool includeDead) {
  // An actor without a GetRes result counts as absent whatever the flags say, and the visibility
  // test below relies on that.
  if (!actor || !actor->GetRes()) return false;
  return (includeDead || !actor->IsDead()) && (includeInvisible || actor->GetRes()->GetVisible());
}

bool IsVisibleBody(const Ref<Actor>& actor) { return IsPresent(actor, false, true) && actor->IsDead(); }

void SetBuffBits(Actor& actor, int bagId, bool on) {
  const auto bag = ConfigMgr::GetSkillBuffCfg(bagId);
  if (!bag) return;
  for (const auto& effect : bag->effect) {
    // Types that have no bit in BBUFF are passed over.
    if (effect.Type < 1 || effect.Type > kBitsPerWord * std::ssize(actor.BBUFF)) continue;
    // Types count from 1 and bits from 0: type 65 is bit 64, which is the lowest bit of the second
    // word.
    const int bit = effect.Type - 1;
    const uint64_t mask = uint64_t{1} << (bit % kBitsPerWord);
    uint64_t& word = actor.BBUFF.at(bit / kBitsPerWord);
    word = on ? word | mask : word & ~mask;
  }
}

}  // namespace

ActorFlag GetActorFlag(const Ref<Actor>& actor) {
  // Takes the flags in the order of camps 0, 1 and 2; a higher camp gives Other, which Relation
  // ignores. It reads the actor, so it may be called only after the null test below.
  const auto byCamp = [&](std::array<ActorFlag, 3> flags) {
    const uint32_t camp = actor->GetProperty()->campID();
    return camp < flags.size() ? flags[camp] : ActorFlag::Other;
  };
  if (!actor) return ActorFlag::Other;
  switch (actor->GetEnumActorType()) {
    case enumSceneSpriteType::PLAYER:
    case enumSceneSpriteType::REMOTEPLAYER:
      return byCamp({ActorFlag::Player, ActorFlag::LPlayer, ActorFlag::DPlayer});
    case enumSceneSpriteType::MONSTER:
    case enumSceneSpriteType::ESCORTActor:
    // A summon gets a monster's flag, but MonsterRecord returns nothing for it, so only its
    // relation decides whether it can be attacked.
    case enumSceneSpriteType::SUMMON:
      return byCamp({ActorFlag::Monster, ActorFlag::LMonster, ActorFlag::DMonster});
    case enumSceneSpriteType::NPC:
      return byCamp({ActorFlag::Npc, ActorFlag::LNpc, ActorFlag::DNpc});
    case enumSceneSpriteType::PET:
    case enumSceneSpriteType::PLAYER_PET:
      return ActorFlag::Pet;
    default:
      return ActorFlag::Other;
  }
}

bool isOpenPk(const Ref<Actor>& actor) {
  const auto row = ConfigMgr::GetConstantConstantCfg(kConstantPkLevel);
  // Without the row nobody may fight. cmp_greater_equal compares the values correctly even if one
  // type is signed and the other is not.
  return row && std::cmp_greater_equal(actor->GetProperty()->level(), row->constantdata);
}

RelationType Relation(const Ref<Actor>& me, const Ref<Actor>& other) {
  const ActorFlag mine = GetActorFlag(me);
  const ActorFlag theirs = GetActorFlag(other);
  // A null actor has the flag Other, so it is answered here, before anything below reads from it.
  if (mine == ActorFlag::Other || theirs == ActorFlag::Pet || theirs == ActorFlag::Other) return RelationType::Ignore;
  // A pet sees an enemy in whatever gets this far, its camp and owner included; choosing the
  // target is up to others.
  if (mine == ActorFlag::Pet) return E;
  if (me->GetActorId() == other->GetActorId()) return F;

  const RelationType byCamp = ByCamp(mine, theirs);
  // Monsters and NPCs go by the table alone. The modes and exceptions below belong to players,
  // which is why a relation need not be mutual.
  if (!IsPlayer(mine)) return byCamp;
  if (IsPlayer(theirs)) return BetweenPlayers(me, other, byCamp);
  // An NPC that doesn't fight is a friend to players of any camp, even where the table says enemy.
  if (IsNpc(theirs) && !Fights(*other)) return F;
  // In a guild battle under Union mode, monsters and fighting NPCs are told apart by guild instead
  // of camp.
  const bool isGuildWar = ModeOf(*me) == PkMode::Union && InstanceMgr::Inst().IsGuildCombatInstance();
  return isGuildWar ? ByGuild(*me, *other) : byCamp;
}

bool IsFairGame(const Ref<Actor>& actor) {
  // MonsterRecord also accepts escorts, so the kind is tested here to leave them out.
  return actor->GetEnumActorType() == enumSceneSpriteType::MONSTER &&
         HasParentType(MonsterRecord(*actor), kParentFairGame);
}

bool BeatenAble(const Ref<Actor>& self, const Ref<Actor>& actor, bool includeInvisible, bool IgnoreDead) {
  if (!self || !IsPresent(actor, includeInvisible, IgnoreDead)) return false;
  const Ptr<MonsterProperty> monster = MonsterRecord(*actor);
  if (!IsOpenToAttack(monster)) return false;
  // Fair game skips the question of relation, but not the tests of presence and of the monster's
  // switches above.
  if (!HasParentType(monster, kParentFairGame) && Relation(self, actor) != E) return false;

  const FightHelper& fight = FightHelper::Inst();
  // While fighting automatically, the main player attacks only what is in the monster dictionary,
  // unless FightAll is set.
  const bool isChoosy = self->IsMain() && self->AutoFight() && !fight.FightAll;
  return !isChoosy || fight.InMonsterDict(actor->GetProperty()->configId);
}

bool BlessAble(const Ref<Actor>& self, const Ref<Actor>& actor, bool includeInvisible, bool IgnoreDead) {
  if (!IsPresent(actor, includeInvisible, IgnoreDead)) return false;
  const Ptr<MonsterProperty> monster = MonsterRecord(*actor);
  // A null `self` needs no test of its own: Relation gives Ignore for it, which is not F.
  return IsOpenToHelp(monster) && !HasParentType(monster, kParentBeyondHelp) && Relation(self, actor) == F;
}

bool BeatenAbleDead(const Ref<Actor>& self, const Ref<Actor>& actor) {
  // Unlike BeatenAble, this makes no exception for fair game and doesn't consult the automatic
  // fight's choice of monsters.
  return IsVisibleBody(actor) && IsOpenToAttack(MonsterRecord(*actor)) && Relation(self, actor) == E;
}

bool BlessAbleDead(const Ref<Actor>& self, const Ref<Actor>& actor) {
  return IsVisibleBody(actor) && IsOpenToHelp(MonsterRecord(*actor)) && Relation(self, actor) == F;
}

// Maps lie at positive x; an actor that is elsewhere has been put away.
bool IsUnavailable(const Ref<Actor>& self) {
  return !self || self->IsDead() || self->isRelease() || self->GetPosition().x <= 0;
}

bool IsFollow(const Ref<Actor>& actor) {
  // The cast gives null for an actor that is not a Player, and the answer is then false.
  const Ref<Player> player = As<Player>(actor);
  return player && player->GetProperty<PlayerProperty>()->isTeamFollow();
}

bool LockedNpc(const Ref<Actor>& actor) {
  const Ref<Actor> selected = ActorMgr::Inst().FindActor(actor->CurrentSelectedActorId);
  return selected && selected->GetEnumActorType() == enumSceneSpriteType::NPC;
}

float GetHitPoint(float configDelayHit) {
  // The round trip is in milliseconds and the delay in seconds: 0.5 with a trip of 120 gives 0.38.
  // A trip longer than the delay gives a negative result, as nothing here clamps it.
  return configDelayHit - static_cast<float>(GameData::Inst().socketFPS) / 1000;
}

bool InBuff(const Ref<Actor>& actor, int t) { return actor && actor->HasBuffEffect(t); }

// Unlike InBuff, this and RemoveBuff need an actor that is not null.
void AddBuff(const Ref<Actor>& actor, int buffStateBagId) { SetBuffBits(*actor, buffStateBagId, true); }

void RemoveBuff(const Ref<Actor>& actor, int buffStateBagId) { SetBuffBits(*actor, buffStateBagId, false); }

}  // namespace kelm::GameHelper
