// The base of the stages that play a cast's hits: their timing, the caster's dashes, effects, shakes and sound.
// Whom a hit touches is decided in HitTargets.cpp.
#pragma once

#include <optional>
#include <string>

#include "combat/skills/ISkill.h"

namespace kelm {

class Bullet;
class Effect;
class TimeUnit;

class IAttackStage : public Object {
 public:
  IAttackStage(const Ref<ISkill>& skill, const Ptr<SkillDB>& skilldb);

  virtual void EnterStage();
  virtual void ExitStage();
  // Both stop further hits and dashes. What is under way already still lands.
  virtual void Break();
  virtual void Abort();
  virtual void UpdateData();
  // Also silences whatever is under way.
  virtual void Dispose();

  // For a hit that has been reported.
  virtual void AttackShake(const Ref<Actor>& mAttacker);
  // The ids of those whom the current hit touches. Nothing, unlike an empty list, means that the search cannot run.
  virtual std::optional<List<uint64_t>> HitTargets(const Ref<Actor>& mAttacker);

 protected:
  virtual void Attack();
  virtual void IntervalAttack();
  // Plays one hit. `ba` marks the only hit of a skill and `bl` its last. False stops the hits.
  virtual bool OnAttack(bool ba, bool bl, float delayHit);
  virtual void IntervalMove();
  virtual void MoveArrived();
  virtual void ShakeCamera();
  void ShakeAfter(float seconds);
  void PlayAtkAudio(const Ref<Actor>& mAttacker) const;

  // A caster that has left the scene, or fallen, aborts the skill.
  Ref<Actor> CasterOrAbort() const;
  List<uint64_t>& CastTargets() const;
  Vec3 CastPoint() const;
  // The cast's target with that index, or past the end its last. Nothing if it has left the scene.
  Ref<Actor> CastTarget(int index) const;
  // The current hit's entry in the lists of dashes, and how long that dash takes.
  int DashIndex() const;
  float DashTime(int index) const;

  // These show nothing for an empty path, or while the caster's effects are hidden.
  Ref<Effect> ShowEffect(const std::string& path, float seconds, Vec3 position) const;
  Ref<Effect> ShowEffectAhead(const std::string& path, float seconds, Vec3 position) const;
  // At the caster's anchor, turned as the caster is.
  Ptr<Bullet> NewBullet(const Ref<Actor>& caster, int index, int anchor) const;

  Ref<ISkill> pSkill;
  Ptr<SkillDB> mSkillDB;
  // The timers exist only during a cast, and only for a skill with several hits or with dashes.
  Ref<TimeUnit> mAttackTimeUnit;
  Ref<TimeUnit> mMoveTimeUnit;
  int TotalHitNum = 0;
  int mnCount = 0;   // The current hit, from 1.
  bool BL = false;   // It is the last.
  int HitCount = 0;  // Hits reported, or missiles landed.
  Vec3 StoredPos{0};
  Vec3 StoredDir{0};

 private:
  void ScheduleDash();
  void ShakeForAttack(const Ref<Actor>& caster, float delayHit);
  void FreeTimers();

  bool NeedCastMultiple(const Ref<Actor>& mAttacker) const;
  std::optional<List<uint64_t>> SearchByRange(const Ref<Actor>& caster);
  List<uint64_t> SearchLane(const Ref<Actor>& caster);
  Vec3 CircleCentre(const Ref<Actor>& caster) const;
  List<uint64_t> CommonCircularSearch(Vec3 cc, const Ref<Actor>& mAttacker);
  List<uint64_t> SearchTeam(Vec3 centre, const Ref<Actor>& caster);
};

}  // namespace kelm
