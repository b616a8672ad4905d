/*
 * Carries out an actor's skills: checks the aim, tells the server and plays the cast locally.
 * DoSkill takes CurrentSkill through CastAsAimed, which picks a way to aim from the skill's cast
 * stage, and starts the cooldown once the cast has gone out. The aim is shared through the owner's
 * selected point and direction. A normal attack also leaves its targets in m_normalCache and its
 * point in _lastTargetPos, from which DoRelationSkill later plays the follow-up skills without a
 * request of its own.
 */
#include "combat/ActorSkill.h"

#include <algorithm>

#include "combat/GameHelper.h"
#include "combat/autofight/FightHelper.h"
#include "combat/controls/FightUI.h"
#include "combat/skills/ISkill.h"
#include "combat/skills/SkillMgr.h"
#include "combat/targets/TargetSearch.h"
#include "combat/targets/Targeting.h"
#include "config/tables/Skill.h"
#include "engine/scene/Clock.h"
#include "features/team/UITeamMgr.h"
#include "net/GameNetWork.h"
#include "protocol/Combat.h"
#include "ui/framework/AlertMgr.h"
#include "world/actors/Actor.h"
#include "world/actors/ActorMgr.h"
#include "world/actors/ActorStatic.h"
#include "world/scene/navigation/MapMgr.h"
#include "world/scene/routing/PlayerAction.h"

namespace kelm {
namespace {

constexpr int kMsgNoTarget = 100331;
constexpr int kMsgWrongTarget = 100332;
// How far above and below an aimed point the ground is sought.
constexpr float kGroundSearch = 4;

// Attack types are settled first: they need a living target, and a friendly one must also be fair
// game. For the rest, any relation other than Ignore and Friendly counts as an enemy, and a type
// not listed accepts the target.
bool Suits(const Ref<Actor>& caster, const Ref<Actor>& target, int skillType) {
  using enum GameHelper::RelationType;
  const GameHelper::RelationType relation = GameHelper::Relation(caster, target);
  if (relation == Ignore) return false;
  const bool isDead = target->IsDead();
  const bool isFriend = relation == Friendly;
  if (GameHelper::IsAttackType(skillType)) return !isDead && (!isFriend || GameHelper::IsFairGame(target));

  switch (skillType) {
    case SkillType::SelfAndFriends:
      return !isDead && isFriend;
    case SkillType::DeadFriends:
      return isDead && isFriend;
    case SkillType::Friends:
      // The main actor is barred as a target here and under FriendsDeadOrAlive, but not under
      // SelfAndFriends.
      return !target->IsMain() && !isDead && isFriend;
    case SkillType::FriendsDeadOrAlive:
      return !target->IsMain() && isFriend;
    case SkillType::DeadEnemies:
      return isDead && !isFriend;
    case SkillType::Team:
      return !isDead && UITeamMgr::Inst().isTeamMember(target);
    default:
      return true;
  }
}

List<uint64_t> EnemiesAround(Vec3 point, const SkillDB& skill) {
  const TargetSearch& search = *ActorMgr::Inst().mTargetSearch;
  const float radius = skill.rangetypevalues.GetOr(0);
  List<uint64_t> ids;
  for (const Ref<Actor>& enemy : search.Search(ActorMgr::Pk, point, radius, skill.targetmaxnum, false, false, true)) {
    ids.Add(enemy->GetActorId());
  }
  return ids;
}

// A skill with several targets always names its full number, going round those that there are.
List<uint64_t> TargetsFrom(const Actor& caster, const Actor& selected, const SkillDB& skill) {
  if (skill.targetmaxnum < 2) return {selected.GetActorId()};

  List<uint64_t> candidates;
  // A team skill adds the caster as second candidate. The types from SelfAndFriends to Friends add
  // nobody, so the selected actor is named over and over; the others add enemies around the
  // selected actor.
  if (skill.type == SkillType::Team) {
    candidates = {caster.GetActorId()};
  } else if (skill.type < SkillType::SelfAndFriends || skill.type > SkillType::Friends) {
    candidates = EnemiesAround(selected.GetPosition(), skill);
    candidates.Remove(selected.GetActorId());
  }
  // Taken out above and put in front here, the selected actor comes first and does not appear
  // twice among the enemies. It also keeps the list from being empty, which the modulo below
  // needs.
  candidates.Insert(0, selected.GetActorId());

  List<uint64_t> targets;
  // With a maximum of 5 and candidates A, B and C, this names A, B, C, A, B.
  for (int i = 0; i < skill.targetmaxnum; ++i) targets.Add(candidates[i % candidates.Count()]);
  return targets;
}

// Position and facing are read from the attacker at this moment, so whoever turns it has to do so
// before the call.
void Request(uint32_t skillId, const Actor& attacker, Vec3 targetPos, const List<uint64_t>& targets, bool isAutomatic) {
  UseSkillReq request;
  request.set_skillId(skillId);
  request.set_cid(attacker.GetActorId());
  request.set_currentPos(ActorStatic::ToVector3PB(attacker.GetPosition()));
  request.set_dir(ActorStatic::ToVector3PB(attacker.GetForwad()));
  request.set_targetPos(ActorStatic::ToVector3PB(targetPos));
  request.targetCids() = targets;
  request.set_isLeiGua(isAutomatic);
  GameNetWork::Inst().SendDataToLogicServer(request);
}

}  // namespace

void ActorSkillCD::InCD() { LastTime = Clock::RealTime(); }

// A length of 0 or less means no cooldown at all. With a length of 2, a gap of exactly 2 seconds
// is still running.
bool ActorSkillCD::IsInCD() const { return CD > 0 && GetGap() <= CD; }

// The subtraction is done in double and only the difference is narrowed, so short gaps keep their
// precision when the clock is large.
float ActorSkillCD::GetGap() const { return static_cast<float>(Clock::RealTime() - LastTime); }

void ActorSkill::Init() {}

void ActorSkill::UnInit() {}

// Drops the remembered targets only; cooldowns and combo ids stay.
void ActorSkill::ReSet() { m_normalCache.Clear(); }

bool ActorSkill::CanMove() const { return m_canMove; }

bool ActorSkill::CanMoveCast() const { return _moveCast; }

// Cooldowns.

void ActorSkill::RegisterSkillCD(int index, float cd) {
  Ptr<ActorSkillCD>& cooldown = SkillCDDict.GetOrAdd(index);
  // An index registered again keeps its object and its start time, so a running cooldown goes on
  // with the new length.
  if (!cooldown) cooldown = New<ActorSkillCD>();
  cooldown->Index = index;
  cooldown->CD = cd;
}

void ActorSkill::UnRegisterSkillCD() { SkillCDDict.Clear(); }

// Each start moves a whole cooldown into the past. One that started this very moment would then sit exactly at its
// end, which still counts as running: it goes a second further back.
void ActorSkill::ClearAllSkillCD() {
  const double now = Clock::RealTime();
  for (const auto& [index, cooldown] : SkillCDDict) {
    // With a cooldown of 5 at time 100, a start at 98 moves to 93 and one at 100 moves to 94. The
    // gaps are then 7 and 6, both past the end.
    cooldown->LastTime = std::min(cooldown->LastTime - cooldown->CD, now - cooldown->CD - 1);
  }
}

void ActorSkill::SetSkillInCD(int index) {
  if (const Ptr<ActorSkillCD> cooldown = SkillCDDict.GetOr(index)) cooldown->InCD();
}

bool ActorSkill::IsSkillInCD(int index) const {
  const Ptr<ActorSkillCD> cooldown = SkillCDDict.GetOr(index);
  // An index that was not registered counts as cooling down.
  return !cooldown || cooldown->IsInCD();
}

int ActorSkill::GetIdleCD() const {
  for (int index = 0; index < MaxSkillIndex; ++index) {
    if (IsSkillInCD(index)) return index;
  }
  return -1;
}

// The owner's own cast.

bool ActorSkill::DoSkill(const Ref<ISkill>&) { return true; }

// Returns false without a current skill or when the cast is refused, and then no cooldown starts.
// The move flags and combo ids have changed by that time all the same.
bool ActorSkill::DoSkill() {
  if (!CurrentSkill) return false;
  const SkillDB& skill = *CurrentSkill->GetSkillDB();
  mpOwner.AttackedTargetNum = 0;
  TakeMoveFlags(skill);
  // Must come before the cast: it empties the cache that SendSkillUse then fills with this
  // attack's targets.
  if (skill.isNormalAttack()) BeginCombo(skill);
  if (!CastAsAimed(*CurrentSkill)) return false;
  FinishCast();
  return true;
}

void ActorSkill::TakeMoveFlags(const SkillDB& skill) {
  m_canMove = skill.move == 1;
  _moveCast = skill.moveCast == 1;
}

// Follows the relation links two steps: if A leads to B and B to C, the three ids are A, B and C.
// DoRelationSkill uses the last one to tell when the combo is over.
void ActorSkill::BeginCombo(const SkillDB& skill) {
  attackSkillId = skill.id;
  attack01SkillId = skill.relation;
  if (attack01SkillId != 0) {
    const auto second = SkillMgr::Inst().GetSkillCfg(attack01SkillId);
    attack02SkillId = second ? second->Relation : 0;
  }
  m_normalCache.Clear();
}

// The first need that applies decides, so the order of the tests matters. Casts on a selected
// actor or around a point can be refused; the other ways go through.
bool ActorSkill::CastAsAimed(ISkill& skill) {
  const ICastSkillStage& aim = *skill.GetCastSkillStagePtr();
  if (aim.NeedSelectActor()) return CastOnSelected(skill);
  if (aim.NeedSelectPointScopeActors()) return CastAroundPoint(skill);
  if (aim.NeedSelectPoint()) {
    CastOnPoint(skill);
    return true;
  }

  const SkillDB& data = *skill.GetSkillDB();
  // The aiming functions may also turn the owner and store the aim, so they run before the request
  // reads its facing.
  const Vec3 point = aim.NeedSelectDirection() ? AimAlongDirection()
                     : aim.NeedSelfScope()     ? AimAtSelf(data)
                                               : AimAhead(data);
  SendSkillUse(data.id, mpOwner, point, {}, data.isNormalAttack());
  skill.CastSkill(mpOwner.GetActorId());
  return true;
}

bool ActorSkill::CastOnSelected(ISkill& skill) {
  const SkillDB& data = *skill.GetSkillDB();
  const Ref<Actor> target = GameHelper::SelectedTarget(mpOwner);
  if (!target) return Refuse(kMsgNoTarget);
  if (!Suits(&mpOwner, target, data.type)) return Refuse(kMsgWrongTarget);
  // Reach is measured to the target's edge: a scope of 5 and a radius of 1 allow 6. Being too far
  // away fails without a message, unlike the two refusals above.
  if (FightHelper::HorDistance(mpOwner.GetPosition(), target->GetPosition()) > data.scope + target->GetRadius()) {
    return false;
  }

  mpOwner.SkillLookPoint(target->GetPosition());
  const List<uint64_t> targets = TargetsFrom(mpOwner, *target, data);
  // A leap sends the point that the owner selected instead of the target's position, though the
  // targets stay the same.
  const bool leaps = data.rangetype == SkillRange::TargetLeap && data.movedis[0] > 0;
  SendSkillUse(data.id, mpOwner, leaps ? mpOwner.CurrentSelectedPoint : target->GetPosition(), targets,
               data.isNormalAttack());
  skill.CastSkill(mpOwner.GetActorId(), targets);
  if (mpOwner.IsMain()) mpOwner.attackSkillTargetState = 1;
  return true;
}

void ActorSkill::CastOnPoint(ISkill& skill) {
  const SkillDB& data = *skill.GetSkillDB();
  Vec3 point{0};
  // Seeks a spot on the map near the selected point, as far as the skill's scope sideways. If
  // there is none, the skill lands at the owner's own position instead of being refused.
  if (!MapMgr::Inst().FindNearestPos(mpOwner.CurrentSelectedPoint, point,
                                     Vec3(data.scope, kGroundSearch, data.scope))) {
    point = mpOwner.GetPosition();
  }
  mpOwner.SkillLookPoint(point);
  SendSkillUse(data.id, mpOwner, point, {}, data.isNormalAttack());
  skill.CastSkill(mpOwner.GetActorId(), point);
}

bool ActorSkill::CastAroundPoint(ISkill& skill) {
  const SkillDB& data = *skill.GetSkillDB();
  const Vec3 point = mpOwner.CurrentSelectedPoint;
  const List<uint64_t> targets = EnemiesAround(point, data);
  // With nobody in range nothing is sent, and DoSkill starts no cooldown.
  if (targets.IsEmpty()) return false;
  mpOwner.SkillLookPoint(point);
  SendSkillUse(data.id, mpOwner, point, targets, data.isNormalAttack());
  skill.CastSkill(mpOwner.GetActorId(), targets);
  return true;
}

// The length of the flattened direction is the reach. The selected point keeps the full distance,
// while the returned one is where the ray cast across the map ends.
Vec3 ActorSkill::AimAlongDirection() {
  mpOwner.CurrentSelectedDirection.y = 0;
  mpOwner.CurrentSelectedPoint = mpOwner.GetPosition() + mpOwner.CurrentSelectedDirection;
  mpOwner.SkillLookPoint(mpOwner.CurrentSelectedPoint);
  return MapMgr::Inst().RayCastNearestEndPos(mpOwner.GetPosition(), mpOwner.CurrentSelectedPoint);
}

// Only a SelfCircle skill with a move distance goes to the selected point, and turns the owner
// towards it. Any other stays at the owner's position.
Vec3 ActorSkill::AimAtSelf(const SkillDB& skill) {
  if (skill.rangetype != SkillRange::SelfCircle || skill.movedis[0] <= 0) return mpOwner.GetPosition();
  mpOwner.CurrentSelectedDirection.y = 0;
  mpOwner.SkillLookPoint(mpOwner.CurrentSelectedPoint);
  return mpOwner.CurrentSelectedPoint;
}

// Ignores the earlier aim and overwrites it with the facing. A move distance of 6 aims six units
// ahead, or as far as the ray cast gets; without one the point is the owner's own position.
Vec3 ActorSkill::AimAhead(const SkillDB& skill) {
  Vec3 point = mpOwner.GetPosition();
  mpOwner.CurrentSelectedDirection = Normalized(mpOwner.GetForwad());
  if (skill.movedis[0] > 0) {
    mpOwner.CurrentSelectedDirection *= skill.movedis[0];
    point = MapMgr::Inst().RayCastNearestEndPos(point, point + mpOwner.CurrentSelectedDirection);
  }
  mpOwner.CurrentSelectedPoint = point;
  mpOwner.SkillLookPoint(point);
  return point;
}

void ActorSkill::FinishCast() {
  SetSkillInCD(CurrentSkillIndex);
  mpOwner.rideDown();
  if (CurrentSkillIndex != 0) FightHelper::Inst().SkiRelEff(CurrentSkillIndex);
  if (mpOwner.IsMain()) FightUI::LastRelSkiIdx = CurrentSkillIndex;
}

// Returns false in every case, so a caller can refuse in one statement; the message is for the
// main actor alone.
bool ActorSkill::Refuse(int messageId) const {
  if (mpOwner.IsMain()) AlertMgr::Inst().ShowMsg(messageId);
  return false;
}

// Besides sending, this records what the follow-ups need: the point of every cast, and the targets
// of normal attacks. A main actor also stops its automatic walk first.
void ActorSkill::SendSkillUse(uint32_t skillId, const Actor& attacker, Vec3 targetPos, const List<uint64_t>& targets,
                              bool isNormal) {
  if (attacker.IsMain()) PlayerAction::Stop_mapfind(false, true);
  if (isNormal) m_normalCache.AddAll(targets);
  Request(skillId, attacker, targetPos, targets, attacker.IsMain() && FightHelper::Inst().InIntelligenceFight());
  _lastTargetPos = targetPos;
}

void ActorSkill::DoRelationSkill(int skillId) {
  const Ref<ISkill> skill = SkillMgr::Inst().CreateSkillPtr(skillId);
  const ICastSkillStage& aim = *skill->GetCastSkillStagePtr();
  const uint64_t caster = mpOwner.GetActorId();
  TakeMoveFlags(*skill->GetSkillDB());

  if (aim.NeedSelectActor() || aim.NeedSelectPointScopeActors()) {
    // The targets come from the normal attack before, so without any there is nothing to play. The
    // move flags have been taken over by now.
    if (m_normalCache.IsEmpty()) return;
    if (!aim.NeedSelectActor()) mpOwner.LookPoint(_lastTargetPos);
    skill->CastSkill(caster, m_normalCache);
  } else if (aim.NeedSelectPoint()) {
    mpOwner.LookPoint(_lastTargetPos);
    skill->CastSkill(caster, _lastTargetPos);
  } else {
    _lastTargetPos = mpOwner.GetPosition();
    if (aim.NeedSelectDirection()) {
      // A reference, so the changes below also stay in the owner's selected direction.
      Vec3& direction = mpOwner.CurrentSelectedDirection;
      // A normal attack made by hand follows the present facing; in automatic fighting the stored
      // direction holds.
      if (skill->GetSkillDB()->isNormalAttack() && !mpOwner.AutoFight()) direction = mpOwner.GetForwad();
      direction.y = 0;
      _lastTargetPos += direction;
      mpOwner.SetDirector(direction);
    }
    skill->CastSkill(caster);
  }
  // Earlier steps of the combo share the same targets, so the cache is emptied after the last
  // step.
  if (skillId == attack02SkillId) m_normalCache.Clear();
}

bool ActorSkill::DoMagicBallSkill(const Ref<Actor>& target) {
  if (!target || !CurrentSkill) return false;
  const List<uint64_t> targets = {target->GetActorId()};
  // Goes straight to Request and not through SendSkillUse, so the combo targets and _lastTargetPos
  // stay as they were. No cooldown starts either.
  Request(CurrentSkill->GetSkillId(), mpOwner, target->GetPosition(), targets,
          FightHelper::Inst().InIntelligenceFight());
  CurrentSkill->CastSkill(mpOwner.GetActorId(), targets);
  return true;
}

}  // namespace kelm
