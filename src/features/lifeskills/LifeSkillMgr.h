// Collecting and making.
#pragma once

#include <string>

#include "base/List.h"
#include "core/ISingleton.h"

namespace kelm {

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
};

}  // namespace kelm
