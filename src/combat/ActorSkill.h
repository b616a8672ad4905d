// What an actor is casting. The main player's own casts start here, and its cooldowns are kept here.
#pragma once

#include <cstdint>

#include "base/Dict.h"
#include "base/List.h"
#include "base/Math.h"
#include "base/Ref.h"

namespace kelm {

class Actor;
class ISkill;
class SkillDB;

// The cooldown of one slot, in real time.
struct ActorSkillCD {
  void InCD();
  bool IsInCD() const;
  // The seconds since it began.
  float GetGap() const;

  int Index = 0;
  float CD = 0;
  double LastTime = -1000;
};

class ActorSkill : public Object {
 public:
  explicit ActorSkill(Actor& owner) : mpOwner(owner) {}

  virtual void Init();
  virtual void UnInit();
  virtual void ReSet();

  // Cooldowns, by slot. A slot that is not registered counts as cooling down.
  void RegisterSkillCD(int index, float cd);
  void UnRegisterSkillCD();
  void ClearAllSkillCD();
  void SetSkillInCD(int index);
  bool IsSkillInCD(int index) const;
  // The first slot that is cooling down, or -1.
  virtual int GetIdleCD() const;

  // Casts CurrentSkill. The caller has seen to the cooldown and to whatever holds the owner.
  bool DoSkill();
  // For a pet, which casts what it is given.
  virtual bool DoSkill(const Ref<ISkill>& skill);
  // Casts a step of the combo, without asking the server.
  void DoRelationSkill(int skillId);
  bool DoMagicBallSkill(const Ref<Actor>& target);
  void SendSkillUse(uint32_t skillId, const Actor& attacker, Vec3 targetPos, const List<uint64_t>& targets,
                    bool isNormal);

  // Of the latest cast: whether the owner's position goes on being updated, and whether the player may steer.
  bool CanMove() const;
  bool CanMoveCast() const;

  Actor& mpOwner;
  Ref<ISkill> CurrentSkill;
  int CurrentSkillIndex = 0;
  int AutoFightIndexSequence = 0;  // The slot that automatic fighting uses next.
  int MaxSkillIndex = 5;
  Dict<int, Ptr<ActorSkillCD>> SkillCDDict;
  // The steps of the combo.
  int attackSkillId = 0;
  int attack01SkillId = 0;
  int attack02SkillId = 0;
  List<uint64_t> m_normalCache;  // The targets of the combo's first step.

 private:
  void TakeMoveFlags(const SkillDB& skill);
  void BeginCombo(const SkillDB& skill);
  bool CastAsAimed(ISkill& skill);
  bool CastOnSelected(ISkill& skill);
  void CastOnPoint(ISkill& skill);
  bool CastAroundPoint(ISkill& skill);
  Vec3 AimAlongDirection();
  Vec3 AimAtSelf(const SkillDB& skill);
  Vec3 AimAhead(const SkillDB& skill);
  void FinishCast();
  bool Refuse(int messageId) const;

  bool m_canMove = false;
  bool _moveCast = false;
  Vec3 _lastTargetPos{0};
};

}  // namespace kelm
