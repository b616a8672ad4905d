// Keeps each skill's data and its pool of skill objects, and plays the casts and results that the server broadcasts.
#pragma once

#include <cstdint>
#include <string>

#include "base/Dict.h"
#include "base/List.h"
#include "base/Ref.h"
#include "config/Row.h"
#include "core/IModule.h"
#include "core/ISingleton.h"
#include "protocol/Forward.h"

namespace kelm {

class ISkill;
class SkillDB;
struct SkillSkillConfig;

class SkillMgr : public ISingleton<SkillMgr>, public IModule {
 public:
  bool UnInit() override;
  // Ends every cast and empties the pools.
  void GC();

  // Blank for an id without a row.
  Ptr<SkillDB> GetSkillDB(int skillId);
  // An idle object. It stays idle until it is cast, so one that is not needed after all can simply be dropped.
  Ref<ISkill> CreateSkillPtr(int skillid);
  // The actor's running cast of that skill.
  Ref<ISkill> FindSkillPtr(uint64_t actorId, int skillid) const;
  // Tells the actor's casts of that skill that a result has come.
  void UpdateCasts(uint64_t actorId, int skillId);

  // The skill table. Times are seconds.
  Row<SkillSkillConfig> GetSkillCfg(int skillId) const;
  std::string GetSkillName(int skillId) const;
  float GetSkillPersist(int skillId) const;
  int GetSkillType(int skillId) const;
  float GetSkillCD(int skillId) const;
  // 0 where the table gives no number.
  int GetSkillCost(int skillId, int skillLv);

  void OnSkillUseBroadCast(const BroadcastSkillUse& skillUse);
  void OnSkillResultBroadCast(const UseSkillResult& skillResult);
  // Marks the ground where a skill is about to land.
  void SkillReady(const SkillReadyRsp& data);

 private:
  void EndAll(void (ISkill::*end)());

  Dict<int, List<Ptr<ISkill>>> mSkillid2Skillpool;
  Dict<int, Ptr<SkillDB>> mSkiDbDict;
  Dict<int, Dict<int, int>> SkillCostDict;  // By skill, then by level.
};

}  // namespace kelm
