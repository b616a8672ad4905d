// Whom a hit touches, by the skill's range type.
#include "combat/autofight/FightHelper.h"
#include "combat/skills/stages/IAttackStage.h"
#include "combat/targets/TargetSearch.h"
#include "features/shared/members/InstanceCharInfoLibrary.h"
#include "features/team/UITeamMgr.h"
#include "world/actors/Actor.h"
#include "world/actors/ActorMgr.h"
#include "world/scene/navigation/MapMgr.h"

namespace kelm {

namespace {

// The switches of a search.
constexpr bool kOffScreenToo = false;
// kEnemies and kFriends are the two values of one switch, kLiving and kDeadToo those of another.
// They are all plain bools, so a wrong order in a call still compiles.
constexpr bool kEnemies = false;
constexpr bool kFriends = true;
constexpr bool kInvisibleToo = true;
constexpr bool kLiving = false;
constexpr bool kDeadToo = true;

TargetSearch& Searcher() { return *ActorMgr::Inst().mTargetSearch; }

// What an index means depends on the shape: boxes keep their width at 0 and length at 1, but
// SearchLane reads the length at 0 and the width at 1.
float Size(const SkillDB& skill, int index) { return skill.rangetypevalues.GetOr(index); }

List<uint64_t> IdsOf(const List<Ref<Actor>>& actors) {
  List<uint64_t> ids;
  for (const Ref<Actor>& actor : actors) ids.Add(actor->GetActorId());
  return ids;
}

List<uint64_t> EnemiesInCircle(const SkillDB& skill, Vec3 centre) {
  return IdsOf(Searcher().Search(ActorMgr::Pk, centre, Size(skill, 0), skill.targetmaxnum, kOffScreenToo, kEnemies,
                                 kInvisibleToo, kLiving));
}

List<uint64_t> EnemiesInBox(const SkillDB& skill, Vec3 centre, Vec3 direction, float width, float length) {
  return IdsOf(Searcher().SearchRect(ActorMgr::Pk, centre, direction, width, length, skill.targetmaxnum, kOffScreenToo,
                                     kEnemies, kInvisibleToo));
}

List<uint64_t> EnemiesInSector(const SkillDB& skill, Vec3 apex, Vec3 direction) {
  return IdsOf(Searcher().SearchSector(ActorMgr::Pk, apex, direction, Size(skill, 0), Size(skill, 1),
                                       skill.targetmaxnum, kOffScreenToo, kEnemies, kInvisibleToo));
}

List<uint64_t> FriendsInCircle(const SkillDB& skill, Vec3 centre, bool deadToo) {
  return IdsOf(Searcher().Search(enumSceneSpriteType::REMOTEPLAYER, centre, Size(skill, 0), skill.targetmaxnum,
                                 kOffScreenToo, kFriends, kInvisibleToo, deadToo));
}

List<uint64_t> DeadInCircle(const SkillDB& skill, Vec3 centre, bool friendly) {
  return IdsOf(Searcher().SearchDead(enumSceneSpriteType::REMOTEPLAYER, centre, Size(skill, 0), skill.targetmaxnum,
                                     kOffScreenToo, friendly));
}

// While it lasts, the automatic fight may hit every monster, and not only those on its list.
class FightAllScope {
 public:
  // The destructor lowers the flag instead of restoring an earlier value. That works because
  // NeedCastMultiple refuses when FightAll is already up, so HitTargets opens no scope inside
  // another.
  FightAllScope() { FightHelper::Inst().FightAll = true; }
  ~FightAllScope() { FightHelper::Inst().FightAll = false; }
};

}  // namespace

// No list at all, as against an empty one, means that the range type has no search here or that
// the skill was aborted for want of a target.
std::optional<List<uint64_t>> IAttackStage::HitTargets(const Ref<Actor>& mAttacker) {
  if (!NeedCastMultiple(mAttacker)) return SearchByRange(mAttacker);
  const FightAllScope scope;
  // The search runs before the scope's destructor, so the flag is up for the whole of it and down
  // again afterwards.
  return SearchByRange(mAttacker);
}

bool IAttackStage::NeedCastMultiple(const Ref<Actor>& mAttacker) const {
  using enum FightHelper::AutoFightMode;
  const FightHelper& fight = FightHelper::Inst();
  if (!mAttacker->IsMain() || !mAttacker->AutoFight() || !mSkillDB->IsMultiple() || fight.FightAll) return false;
  return fight.CurrentAFM == Mission || fight.CurrentAFM == Intelligence;
}

std::optional<List<uint64_t>> IAttackStage::SearchByRange(const Ref<Actor>& caster) {
  const SkillDB& skill = *mSkillDB;
  const Vec3 position = caster->GetPosition();
  switch (skill.rangetype) {
    case SkillRange::Target:
    case SkillRange::PointActors:
      // These were settled with the cast, so nothing is searched.
      return CastTargets();
    case SkillRange::TargetLane:
    case SkillRange::Lane:
      return SearchLane(caster);
    case SkillRange::TargetCircle:
      // The circle lies around the place where the target is now, not where it was at the cast.
      if (const Ref<Actor> target = CastTarget(0)) return EnemiesInCircle(skill, target->GetPosition());
      pSkill->AbortSkill();
      return std::nullopt;
    case SkillRange::TargetSector:
    case SkillRange::Sector:
      // A series of hits keeps the stored place and direction, so that all its blows fall in the
      // same sector even if the caster moves or turns. A single hit goes by how the caster stands
      // now.
      if (TotalHitNum > 1) return EnemiesInSector(skill, StoredPos, StoredDir);
      return EnemiesInSector(skill, position, caster->GetForwad());
    case SkillRange::TargetBox:
    case SkillRange::SelfBox:
      return EnemiesInBox(skill, position, caster->GetForwad(), Size(skill, 0), Size(skill, 1));
    case SkillRange::Self:
      return List<uint64_t>{caster->GetActorId()};
    case SkillRange::TargetLeap:
    case SkillRange::SelfCircle:
    case SkillRange::PointCircle:
      return CommonCircularSearch(CircleCentre(caster), caster);
    case SkillRange::PointBox: {
      const Vec3 toPoint = Normalized(CastPoint() - position);
      // A caster who stands on the point itself gives no direction, so the box takes the caster's
      // facing.
      const Vec3 direction = toPoint == kZero ? caster->GetForwad() : toPoint;
      return EnemiesInBox(skill, CastPoint(), direction, Size(skill, 0), Size(skill, 1));
    }
    default:
      return std::nullopt;
  }
}

List<uint64_t> IAttackStage::SearchLane(const Ref<Actor>& caster) {
  const float length = Size(*mSkillDB, 0);
  const auto laneFrom = [&](Vec3 start) {
    // The search wants the middle of the box, so the start is moved on by half the length: a lane
    // of 10 has its centre 5 ahead.
    return EnemiesInBox(*mSkillDB, start + StoredDir * (length / 2), StoredDir, Size(*mSkillDB, 1), length);
  };
  // Without a charge the lane starts where the caster is now, but still runs in the stored
  // direction.
  if (!mSkillDB->IsDisplaced()) return laneFrom(caster->GetPosition());

  // A charge keeps hitting those who stood in its way when it set out.
  if (HitCount > 0) return CastTargets();
  // Starts from the stored place, since the charge may already have carried the caster along the
  // lane. What is found joins the cast's targets without doubles, because later hits return that
  // list; this first hit answers only with what it found itself.
  const List<uint64_t> found = laneFrom(StoredPos);
  for (const uint64_t id : found) {
    if (!CastTargets().Contains(id)) CastTargets().Add(id);
  }
  return found;
}

// For a skill that moves its caster, the circle belongs at the landing place, worked out from the
// stored start: from (10, 0, 0) in direction (1, 0, 0), a first movedis of 6 gives (16, 0, 0).
// Only that first distance counts, whichever hit this is. PointCircle goes by the cast's point
// whatever the release type.
Vec3 IAttackStage::CircleCentre(const Ref<Actor>& caster) const {
  const SkillDB& skill = *mSkillDB;
  const bool onPoint = skill.rangetype == SkillRange::PointCircle;
  const bool aroundCaster = !onPoint && skill.releasetype == SkillRelease::AroundCaster;
  if (skill.IsDisplaced()) {
    const bool goesAhead = aroundCaster || skill.rangetype == SkillRange::SelfCircle;
    const Vec3 landing = goesAhead ? StoredPos + StoredDir * skill.movedis.First() : CastPoint();
    // IntervalMove sends its goal through the same query, so the map cuts the dash and its circle
    // short by the same rule.
    return MapMgr::Inst().RayCastNearestEndPos(StoredPos, landing);
  }
  if (onPoint) return CastPoint();
  // A circle that is not around the caster stays at the stored place, even if the caster has
  // walked away.
  return aroundCaster ? caster->GetPosition() : StoredPos;
}

List<uint64_t> IAttackStage::CommonCircularSearch(Vec3 cc, const Ref<Actor>& mAttacker) {
  switch (mSkillDB->type) {
    case SkillType::SelfAndFriends: {
      List<uint64_t> helped = FriendsInCircle(*mSkillDB, cc, kLiving);
      // Added after the search, so the caster is helped on top of whatever targetmaxnum allows.
      helped.Add(mAttacker->GetActorId());
      return helped;
    }
    case SkillType::DeadFriends:
      return DeadInCircle(*mSkillDB, cc, kFriends);
    case SkillType::Friends:
      return FriendsInCircle(*mSkillDB, cc, kLiving);
    case SkillType::FriendsDeadOrAlive:
      return FriendsInCircle(*mSkillDB, cc, kDeadToo);
    case SkillType::DeadEnemies:
      return DeadInCircle(*mSkillDB, cc, kEnemies);
    case SkillType::Team:
      return SearchTeam(cc, mAttacker);
    default:
      return EnemiesInCircle(*mSkillDB, cc);
  }
}

List<uint64_t> IAttackStage::SearchTeam(Vec3 centre, const Ref<Actor>& caster) {
  List<uint64_t>& team = CastTargets();
  // `team` refers to the cast's own list, so the team replaces the targets that the cast came
  // with. The caster goes in first, without any test of distance.
  team = {caster->GetActorId()};
  for (const uint64_t id : UITeamMgr::Inst().TeamInfoLib()->MemberIds()) {
    const Ref<Actor> member = ActorMgr::Inst().FindActor(id);
    // A member without an actor here has no place to measure, and the caster is in the list
    // already.
    if (!member || member == caster || member->IsDead()) continue;
    // Unlike the other searches, this one does not look at targetmaxnum.
    if (FightHelper::ActorInRadius(member, Size(*mSkillDB, 0), centre)) team.Add(id);
  }
  return team;
}

}  // namespace kelm
