// GameHelper's step of the automatic fight: fetch a drop, or choose a skill and attack.
#include "combat/ActorSkill.h"
#include "combat/GameHelper.h"
#include "combat/autofight/AutoFightSetMgr.h"
#include "combat/autofight/FightHelper.h"
#include "combat/buffs/BuffMgr.h"
#include "combat/skills/ISkill.h"
#include "combat/skills/SkillData.h"
#include "combat/skills/SkillMgr.h"
#include "combat/targets/Targeting.h"
#include "config/tables/Skill.h"
#include "features/settings/SettingData.h"
#include "protocol/Attributes.h"
#include "world/actors/GameData.h"
#include "world/actors/PlayerProperty.h"
#include "world/actors/things/DropThings.h"
#include "world/actors/things/ThingsResourceMgr.h"

namespace kelm::GameHelper {
namespace {

constexpr int kBasicAttack = 0;
constexpr int kDodgeSlot = 1;  // The rotation leaves it to the player.
constexpr int kRotationTries = 6;
constexpr int kProcessOutOfCombat = 8;
constexpr int kCostsMana = 1;
constexpr int kFightBeforePickUp = 1;

// Any one of these five effects blocks both the whole step and, through AutoAttack, a single
// attack.
bool CannotCast(const Ref<Actor>& actor) {
  for (const int effect : {BuffMgr::dizzy, BuffMgr::frozen, BuffMgr::paralysis, BuffMgr::silent, BuffMgr::chaos}) {
    if (InBuff(actor, effect)) return true;
  }
  return false;
}

// A move in progress counts as busy, so a walk towards a drop or a target is left to finish before
// the next step decides anything.
bool IsBusy(const Ref<Actor>& actor) {
  using enum enumActorLogicState;
  for (const enumActorLogicState flag : {Attack, AttackSkill, Roll, RollBack, Dead, Move, MoveBack}) {
    if (actor->GetLogicState()->GetLogicState(flag)) return true;
  }
  return false;
}

Ptr<SkillCellData> CellAt(int slot) { return GameData::Inst().m_playerSkillData->GetSkillCellDataByIndex(slot); }

bool CanAfford(const SkillCellData& cell) {
  const auto row = SkillMgr::Inst().GetSkillCfg(cell.skillId);
  // A skill without a table row, or with another kind of cost, counts as affordable, so mana alone
  // can hold a skill back here.
  if (!row || row->cost != kCostsMana) return true;
  const int cost = SkillMgr::Inst().GetSkillCost(cell.skillId, cell.skillLevel);
  return std::cmp_greater_equal(GameData::playerProperty()->GetAttr(PlayerAttr::P_MP), cost);
}

// Two different centres are used: the fight area is measured from the anchor, the nearness from
// where the actor stands now. With an area of 25, a drop 30 from the anchor is refused even if the
// actor stands beside it, which keeps the loot from drawing the fight away.
Ref<DropThings> NearestDropWanted(const Actor& actor) {
  const float area = static_cast<float>(AutoFightSetMgr::Inst().fightArea());
  Ref<DropThings> nearest;
  float least = kInfinity;
  for (const Ref<DropThings>& drop : ThingsResourceMgr::Inst().DropThingsList()) {
    if (drop->hasSend || !drop->VerifyPickUp()) continue;
    if (FightHelper::HorDistance(drop->GetPosition(), actor.FixedPoint) > area) continue;
    const float distance = FightHelper::HorDistance(drop->GetPosition(), actor.GetPosition());
    if (distance >= least) continue;
    least = distance;
    nearest = drop;
  }
  return nearest;
}

}  // namespace

void AutoFightLogic(const Ref<Actor>& actor) {
  if (CannotCast(actor) || IsBusy(actor)) return;
  const FightHelper& fight = FightHelper::Inst();
  if (fight.InAutoFightNormal()) {
    if (!fight.HaveStoredSkill()) AutoAttack(actor, kBasicAttack);
    return;
  }
  // Loot waits only while a target is selected. Between two targets the drops are fetched whatever
  // the priority says.
  const bool fightsFirst =
      SettingData::Inst().pickupPriority == kFightBeforePickUp && actor->CurrentSelectedActorId != 0;
  // PickUpLogic comes last in the condition because it starts a walk; the checks before it must
  // already have allowed that.
  if (fight.InIntelligenceFight() && !fightsFirst && PickUpLogic(actor)) return;
  AutoAttack(actor, GetFreeSkillIndex(actor));
}

void AutoAttack(const Ref<Actor>& actor, int skillIndex) {
  if (CannotCast(actor)) return;
  ActorSkill& skills = *actor->GetActorSkill();
  // Every slot may hold a skill that is of no use in combat, so there is one round at most.
  for (int tries = skills.MaxSkillIndex + 2; tries > 0; --tries) {
    skills.CurrentSkillIndex = skillIndex;
    // The skill cells belong to the main player, so for another actor only the slot index is
    // recorded.
    if (!actor->IsMain()) return;
    const Ptr<SkillCellData> cell = CellAt(skillIndex);
    if (!cell || cell->skillId < 1) return;

    skills.CurrentSkill = SkillMgr::Inst().CreateSkillPtr(cell->skillId);
    // A skill of the out-of-combat kind is refused only while the actor is in the fight state;
    // outside it the first filled slot is taken.
    const bool isOfUse = !actor->IsFightState || skills.CurrentSkill->GetSkillDB()->processtype != kProcessOutOfCombat;
    if (isOfUse) return CheckTarget(actor);
    skillIndex = GetFreeSkillIndex(actor);
  }
}

// Keeps its place in AutoFightIndexSequence between calls. With a MaxSkillIndex of 4 and every
// skill ready and affordable, the calls starting from 1 return 2, 3, 4 and then 0, which puts the
// sequence back to 1. A basic attack thus closes each round.
int GetFreeSkillIndex(const Ref<Actor>& actor) {
  using enum FightHelper::AutoFightMode;
  const FightHelper::AutoFightMode mode = FightHelper::Inst().CurrentAFM;
  if ((mode != Intelligence && mode != Mission) || !actor->IsMain()) return kBasicAttack;

  ActorSkill& skills = *actor->GetActorSkill();
  int& next = skills.AutoFightIndexSequence;
  for (int tries = 0; tries < kRotationTries && next != kBasicAttack; ++tries) {
    if (next == kDodgeSlot) ++next;
    if (next > skills.MaxSkillIndex) break;
    if (!skills.IsSkillInCD(next)) {
      const Ptr<SkillCellData> cell = CellAt(next);
      if (!cell) return kBasicAttack;
      // The sequence moves past the returned slot, so the next call tries the following skill even
      // if this one is ready again.
      if (CanAfford(*cell)) return next++;
    }
    ++next;
  }
  next = kDodgeSlot;
  return kBasicAttack;
}

// True means that a walk has begun and the step is over. False lets the caller attack in the same
// step.
bool PickUpLogic(const Ref<Actor>& actor) {
  const Ref<DropThings> drop = NearestDropWanted(*actor);
  if (!drop) return false;
  // Within reach, a drop is picked up without a walk.
  if (FightHelper::HorDistance(drop->GetPosition(), actor->GetPosition()) <= ThingsResourceMgr::PickArea())
    return false;
  WalkOrStop(actor, drop->GetPosition(), enumMapFindCrossType::PickUpPosition);
  return true;
}

}  // namespace kelm::GameHelper
