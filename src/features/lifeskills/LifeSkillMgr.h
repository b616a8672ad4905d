// Collecting and making.
#pragma once

#include <string>
#include "protocol/Forward.h"

#include "base/List.h"
#include "core/ISingleton.h"

namespace kelm {

enum class CollectSkillType;

struct LifeSkillCount {
  std::string SkillName;
  int countNum = 0;
};

class LifeSkillMgr : public ISingleton<LifeSkillMgr> {
 public:
  void RequestCollectSkillInfo();
  void RequestMakeSkillInfo();
  void RequestFightAttrInfo();
  List<LifeSkillCount> SkillCountList();
  int GetCollectSkillLevel(CollectSkillType type) const;
  // Whether the player has unlocked the life skills.
  bool VerifyLifeSkill() const;
  void RequestCollectSkill(uint64_t collectID);
  void RequestBreakOperate(uint64_t objID);
  void ResponseCollectSkill(const CollectOperateRsp& reply);
  void NotifyCollectState(const CollectNotify& notice);
  void AddSkillCount(int type);
};

}  // namespace kelm
