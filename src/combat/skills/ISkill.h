// A pooled object that plays one cast of one skill through its stages: aim, wind-up, attack and hits.
// SkillMgr owns it. Hold it by Ref, which empties when a map starts to load.
#pragma once

#include <cstdint>

#include "base/List.h"
#include "base/Math.h"
#include "base/Ref.h"
#include "combat/skills/SkillDB.h"
#include "combat/skills/stages/ICastSkillStage.h"

namespace kelm {

class Actor;
class IAttackStage;
class IOneHit;
class IPrepareStage;

enum class enumSkillState { ST_Idle, ST_Busy };

class ISkill : public Object {
 public:
  // Along the caster's facing, on actors, and on a point. They give 0.
  virtual float CastSkill(uint64_t attacker) = 0;
  virtual float CastSkill(uint64_t attacker, const List<uint64_t>& multiTarget) = 0;
  virtual float CastSkill(uint64_t attacker, Vec3 selpos) = 0;

  // The steps, which the stages call.
  virtual bool Prepare() = 0;
  virtual bool Attack() = 0;
  virtual bool Hit(uint64_t attackerId, Vec3 atkpos, const List<uint64_t>& allTargets, int index) = 0;

  // The ways to end. The first counts, and the object stays busy for a while, as its missiles may still fly.
  virtual bool Remain() = 0;
  virtual void AbortSkill() = 0;
  virtual void BreakSkill() = 0;
  // Makes the object ready for another cast, at once.
  void FreeSkill();

  // Tells the attack stage that the server's result has come.
  virtual void UpdateData() = 0;
  // Both end the object for good. GC stops the stages first.
  virtual void GC() = 0;
  virtual void Dispose();

  const Ptr<SkillDB>& GetSkillDB() const { return mSkillDB; }
  int GetSkillId() const { return mSkillDB->id; }
  enumSkillState GetSkillState() const { return menumSkillState; }
  const Ptr<ICastSkillStage>& GetCastSkillStagePtr() const { return pCastSkillStage; }
  const Ptr<IOneHit>& GetOneHitPtr() const { return pIOneHit; }
  uint64_t GetCasterId() const { return mnCasterId; }
  void SetCasterId(uint64_t casterId);
  // Nothing once it has left the scene.
  Ref<Actor> GetCaster() const;
  uint32_t GetIdentity() const { return mnIdentity; }
  void SetIdentity();
  bool InBreakable() const;

  List<Vec3> NetPoints;  // The server's points, for a skill that has several.
  // The caster's place and facing when the wind-up began.
  Vec3 StoredPos{0};
  Vec3 StoredDir{0};

 protected:
  explicit ISkill(int skillid);
  void ExitStages();

  uint32_t mnIdentity = 0;
  uint64_t mnCasterId = 0;
  enumSkillState menumSkillState = enumSkillState::ST_Idle;
  bool mbFreeing = false;
  Ptr<SkillDB> mSkillDB;
  Ptr<ICastSkillStage> pCastSkillStage;
  Ptr<IPrepareStage> pPrepareStage;
  Ptr<IAttackStage> pAttackStage;  // Some process types have none.
  Ptr<IOneHit> pIOneHit;
};

}  // namespace kelm
