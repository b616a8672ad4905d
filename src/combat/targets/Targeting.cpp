// GameHelper's part in a cast: whom it aims at, and the walk into range.
#include "combat/targets/Targeting.h"
#include "combat/ActorSkill.h"
#include "combat/GameHelper.h"
#include "combat/autofight/AutoFightSetMgr.h"
#include "combat/autofight/FightHelper.h"
#include "combat/skills/ISkill.h"
#include "combat/targets/TargetSearch.h"
#include "features/team/UITeamMgr.h"
#include "world/actors/Actor.h"
#include "world/actors/ActorMgr.h"
#include "world/actors/ActorMoveMgr.h"
#include "world/scene/routing/PlayerAction.h"

namespace kelm::GameHelper {
namespace {

constexpr float kMissionSearchScope = 100;

// Nothing once a map has begun to load.
Ptr<SkillDB> CurrentSkillOf(const Ref<Actor>& actor) {
  const Ref<ISkill>& skill = actor->GetActorSkill()->CurrentSkill;
  return skill ? skill->GetSkillDB() : nullptr;
}

bool IsAboutTheCaster(const SkillDB& skill) {
  return skill.rangetype == SkillRange::Self || skill.rangetype == SkillRange::SelfCircle;
}

bool IsDash(const SkillDB& skill) {
  const int range = skill.rangetype;
  const bool mayMove =
      range == SkillRange::TargetLeap || range == SkillRange::SelfCircle || range == SkillRange::PointCircle;
  return mayMove && skill.movedis[0] > 0;
}

// The main player counts as a member whatever UITeamMgr says, so a team skill can stay aimed at
// him.
bool IsOnTheTeam(const Ref<Actor>& actor) { return actor->IsMain() || UITeamMgr::Inst().isTeamMember(actor); }

// Whether aiming stays with the selected target.
bool KeepsAim(const Ref<Actor>& actor, const Ref<Actor>& target, const SkillDB& skill) {
  switch (skill.type) {
    case SkillType::SelfAndFriends:
      // A skill centred on the caster never keeps a selected target; the search that replaces it
      // returns the caster.
      return !IsAboutTheCaster(skill) && BlessAble(actor, target);
    case SkillType::DeadFriends:
      return BlessAbleDead(actor, target);
    case SkillType::Friends:
      return !target->IsMain() && BlessAble(actor, target);
    case SkillType::FriendsDeadOrAlive:
      return !target->IsMain() && BlessAble(actor, target, false, true);
    case SkillType::DeadEnemies:
      return BeatenAbleDead(actor, target);
    case SkillType::Team:
      return IsOnTheTeam(target);
    default:
      return BeatenAble(actor, target);
  }
}

// Whether a cast may go to the selected target without a search.
bool Fits(const Ref<Actor>& actor, const Ref<Actor>& target, const SkillDB& skill) {
  // These two types are settled before the main player is ruled out, because both may land on him.
  if (skill.type == SkillType::SelfAndFriends) return BlessAble(actor, target);
  if (skill.type == SkillType::Team) return !target->IsDead() && IsOnTheTeam(target);
  if (target->IsMain()) return false;

  switch (skill.type) {
    case SkillType::DeadFriends:
      return target->IsDead() && BlessAble(actor, target, false, true);
    case SkillType::Friends:
      return BlessAble(actor, target);
    case SkillType::FriendsDeadOrAlive:
      return BlessAble(actor, target, false, true);
    case SkillType::DeadEnemies:
      return target->IsDead() && BeatenAble(actor, target, false, true);
    default:
      return IsAttackType(skill.type) && BeatenAble(actor, target);
  }
}

Ref<Actor> TeamMateInReach(const Ref<Actor>& actor, float reach) {
  // Takes the first member that qualifies in list order, not the nearest; a member for whom no
  // actor is found is skipped.
  for (const uint64_t memberId : UITeamMgr::Inst().TeamInfoLib()->MemberIds()) {
    const Ref<Actor> mate = ActorMgr::Inst().FindActor(memberId);
    if (!mate || mate == actor || mate->IsDead()) continue;
    if (FightHelper::ActorInRadius(mate, reach, actor->GetPosition())) return mate;
  }
  return nullptr;
}

Ref<Actor> NearestThatSuits(const Ref<Actor>& actor, int skillType, float reach, bool aroundAnchor) {
  constexpr auto kPlayers = enumSceneSpriteType::REMOTEPLAYER;
  const TargetSearch& search = *ActorMgr::Inst().mTargetSearch;
  const Vec3 here = actor->GetPosition();
  switch (skillType) {
    case SkillType::SelfAndFriends:
    case SkillType::Friends:
      return search.Search(kPlayers, here, reach, 1, false, true).GetOr(0);
    case SkillType::FriendsDeadOrAlive:
      return search.Search(kPlayers, here, reach, 1, false, true, false, true).GetOr(0);
    case SkillType::DeadFriends:
    case SkillType::DeadEnemies:
      return search.SearchDead(kPlayers, here, reach, 1, false, skillType == SkillType::DeadFriends).GetOr(0);
    default:
      // Fetches all the enemies in the area, because the search sorts from its own centre. With
      // enemies 2 and 9 from the anchor and the actor beside the second, a limit of 1 would return
      // the first; GetNearest sorts again from the actor.
      TargetSearch::Actors enemies = search.Search(ActorMgr::Pk, aroundAnchor ? actor->FixedPoint : here, reach, 0);
      return search.GetNearest(enemies, here);
  }
}

// The flags form three states: both up while walking to a target, both down when nothing is
// sought, and NeedAutoSearch alone when a target has yet to be found.
void SetSeeking(const Ref<Actor>& actor, bool seeking) {
  actor->Approach = seeking;
  actor->NeedAutoSearch = seeking;
}

void LoseTarget(const Ref<Actor>& actor) {
  StopSeekAI(actor);
  if (FightHelper::Inst().InAutoFightNormal()) actor->set_AutoFight(false);
}

// Manual play takes the skill's own distance. Under auto fight a mission uses the fixed 100, and
// any other mode the area from the settings.
float SearchRadius(const Ref<Actor>& actor, const SkillDB& skill) {
  if (!actor->AutoFight()) return skill.searchDistance;
  if (FightHelper::Inst().InMissionFight()) return kMissionSearchScope;
  return static_cast<float>(AutoFightSetMgr::Inst().fightArea());
}

}  // namespace

// Rests on the attack types being numbered from 1 up to just below SelfAndFriends; 0 is no attack.
bool IsAttackType(int skillType) { return skillType >= 1 && skillType < SkillType::SelfAndFriends; }

Ref<Actor> SelectedTarget(const Actor& actor) { return ActorMgr::Inst().FindActor(actor.CurrentSelectedActorId); }

void WalkOrStop(const Ref<Actor>& actor, Vec3 point, enumMapFindCrossType purpose, int mapId) {
  // When no walk can be started the actor is halted, so that an earlier move does not carry on.
  if (MapFindCross::Inst().Start(mapId, point, purpose, 0, 0, false, enumCallModule::None, MapFindCross::kWalk)) return;
  ActorMoveMgr::Inst().StopMove(actor, true, true, true);
}

float AttackDistance(const SkillDB& skill) {
  using enum SkillDB::SkillAttackMode;
  // A skill that starts at the caster reaches as far as its first range value: with 8 there and a
  // scope of 3, a DIRECTION_NL skill gives 8 and a SINGLE_L one 3.
  const bool startsAtCaster = skill.AttackMode == DIRECTION_NL || skill.AttackMode == SELFSCOPE_NL;
  return startsAtCaster ? skill.rangetypevalues.GetOr(0) : skill.scope;
}

Ref<Actor> AutoLockRightSkillTarget(const Ref<Actor>& actor, const Ptr<SkillDB>& skilldb, float fireDistance,
                                    bool fixedPoint) {
  if (skilldb->type == SkillType::Team) {
    const Ref<Actor> mate = TeamMateInReach(actor, fireDistance);
    return mate ? mate : actor;
  }
  const bool suitsCaster = skilldb->type == SkillType::SelfAndFriends;
  if (suitsCaster && IsAboutTheCaster(*skilldb)) return actor;

  const Ref<Actor> target = NearestThatSuits(actor, skilldb->type, fireDistance, fixedPoint);
  // SelfAndFriends falls back on the caster, as Team does above; the other types return null,
  // which callers must test.
  if (!target) return suitsCaster ? actor : nullptr;
  target->SelectedEvent();
  return target;
}

void SkillCommonCalculate(const Ref<Actor>& actor, const Ptr<SkillDB>& skilldb, bool fixedDirection) {
  const float attackDistance = AttackDistance(*skilldb);
  // Approach is read before the calculation below resets it. A walking actor must come closer than
  // a standing one: with an attack distance of 10 and a minimum of 6, a target 8 away with a
  // radius of 1 is in range from standing, but a walk goes on to 7.
  const float fireDistance = actor->Approach ? skilldb->attackMinDistance : attackDistance;
  Ref<Actor> target = SelectedTarget(*actor);
  if (!target || !KeepsAim(actor, target, *skilldb))
    target = AutoLockRightSkillTarget(actor, skilldb, fireDistance, false);
  CalculateSkillPointAndDirection(actor, target, attackDistance, fireDistance, skilldb, fixedDirection);
}

void CalculateSkillPointAndDirection(const Ref<Actor>& actor, const Ref<Actor>& targetActor, float attackDistance,
                                     float fireDistance, const Ptr<SkillDB>& skilldb, bool fixedDirection) {
  const Vec3 here = actor->GetPosition();
  const Vec3 ahead = Normalized(actor->GetForwad()) * attackDistance;
  // A reference into the actor, so each write below takes effect at once. Its length counts as
  // well as its heading, since it is added to the position to give the aimed point.
  Vec3& direction = actor->CurrentSelectedDirection;
  if (!targetActor) {
    if (!fixedDirection) direction = ahead;
    actor->CurrentSelectedPoint = here + direction;
    actor->Approach = false;
    actor->NeedAutoSearch = true;
    return;
  }

  const Vec3 offset = Flat(targetActor->GetPosition() - here);
  const float distance = Length(offset);
  const bool inRange = distance <= targetActor->GetRadius() + fireDistance;
  direction = Normalized(offset) * attackDistance;
  // An actor standing right on the target has no offset to aim along, so his own heading serves.
  if (Approximately(direction, kZero)) direction = ahead;

  const bool isDash = IsDash(*skilldb);
  // A dash within fireDistance ends at the target, otherwise it goes its full length: with a
  // fireDistance of 5 and a movedis of 8, a target 3 away gives 3 and one 12 away gives 8.
  if (isDash) direction = Normalized(direction) * (distance <= fireDistance ? distance : skilldb->movedis[0]);
  // Out of range, a skill that is no dash aims attackDistance along the heading: with 8 and a
  // target 12 away, the point falls 4 short of it.
  actor->CurrentSelectedPoint = inRange && !isDash ? targetActor->GetPosition() : here + direction;
  SetSeeking(actor, !inRange);
}

void CheckTarget(const Ref<Actor>& actor) {
  StopSeekAI(actor);
  const Ptr<SkillDB> skill = CurrentSkillOf(actor);
  if (!skill) return;
  const Ref<Actor> target = SelectedTarget(*actor);
  if (!target || !Fits(actor, target, *skill)) return AutoSearchOneTarget(actor);

  const float reach = AttackDistance(*skill);
  // Passing reach twice tests the first cast against the full distance; the shorter minimum counts
  // only once the actor is walking.
  CalculateSkillPointAndDirection(actor, target, reach, reach, skill, false);
  if (actor->Approach) return StartApproachOneTarget(actor);
  TriggerSkill(actor);
}

void AutoSearchOneTarget(const Ref<Actor>& actor) {
  FightHelper& fight = FightHelper::Inst();
  if (fight.InAutoFightNormal()) return actor->set_AutoFight(false);
  const Ptr<SkillDB> skill = CurrentSkillOf(actor);
  if (!skill) return;

  actor->NeedAutoSearch = true;
  actor->Approach = false;
  actor->SearchScope = SearchRadius(actor, *skill);
  if (const Ref<Actor> target = AutoLockRightSkillTarget(actor, skill, actor->SearchScope, actor->FixedPointFight)) {
    // Must be set before StartApproachOneTarget, which looks the target up by this id.
    actor->CurrentSelectedActorId = target->GetActorId();
    target->SelectedEvent();
    StartApproachOneTarget(actor);
    fight.ReliveToAutoFight = false;
  } else if (!actor->AutoFight()) {
    TriggerSkill(actor);
  } else if (std::exchange(fight.ReliveToAutoFight, false)) {
    // The exchange clears the flag as it reads it, so the walk back to the anchor is ordered once.
    WalkOrStop(actor, actor->FixedPoint, enumMapFindCrossType::FightPosition, fight.AutoFightMapId);
  }
}

void StartApproachOneTarget(const Ref<Actor>& actor) {
  const Ref<Actor> target = SelectedTarget(*actor);
  if (!target) return LoseTarget(actor);
  WalkOrStop(actor, target->GetPosition(), enumMapFindCrossType::FightPosition);
  SetSeeking(actor, true);
}

void ApproachOneTarget(const Ref<Actor>& actor) {
  const Ptr<SkillDB> skill = CurrentSkillOf(actor);
  if (!skill || !SelectedTarget(*actor)) return LoseTarget(actor);
  // Approach must be up before SkillCommonCalculate, which picks attackMinDistance by it; that
  // call then leaves NeedAutoSearch up unless a target is in range.
  SetSeeking(actor, true);
  SkillCommonCalculate(actor, skill, false);
  if (actor->NeedAutoSearch) return;

  PlayerAction::Stop_mapfind(false, true);
  ActorMoveMgr::Inst().StopMove(actor, true, true, true);
  TriggerSkill(actor);
}

void TriggerSkill(const Ref<Actor>& actor) {
  actor->AllowApproach = false;
  StopSeekAI(actor);
  actor->GetActorSkill()->DoSkill();
}

void StopSeekAI(const Ref<Actor>& actor) { SetSeeking(actor, false); }

void ConstraintTraceScope(const Ref<Actor>& actor) {
  const Ref<Actor> target = SelectedTarget(*actor);
  if (!target) return;
  // Measured from the anchor to the target, not from the actor: with an area of 20 and a radius of
  // 1, a target 22 away is given up.
  const float limit = static_cast<float>(AutoFightSetMgr::Inst().fightArea()) + target->GetRadius();
  if (FightHelper::HorDistance(target->GetPosition(), actor->FixedPoint) <= limit) return;
  StopSeekAI(actor);
  target->UnSelected();
}

}  // namespace kelm::GameHelper
